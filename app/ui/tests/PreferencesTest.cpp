// The preferences sheet on the offscreen platform: every page bound to the settings, OK and
// Cancel, the location pages, the shita editor, the language list and the shortcuts.

#include "app/ui/MainFrame.h"
#include "app/ui/MonthScreen.h"
#include "app/ui/DayDetailsBar.h"
#include "app/ui/PrefsColors.h"
#include "app/ui/PrefsLanguages.h"
#include "app/ui/PrefsOptionPages.h"
#include "app/ui/PrefsSession.h"
#include "app/ui/PrefsSheet.h"
#include "app/ui/PrefsShitaSheet.h"
#include "app/ui/PrefsShortcuts.h"
#include "app/ui/PrefsTextIds.h"
#include "app/ui/UiText.h"
#include "app/ui/tests/WindowFixture.h"

#include "locations/LocationCoordinates.h"
#include "locations/LocationList.h"
#include "locations/LocationRow.h"
#include "platform/ProfileFile.h"
#include "text/Language.h"
#include "userdata/Reminders.h"
#include "zmanim/ShitotStore.h"
#include "zmanim/ZoneClock.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QDesktopServices>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <QUrl>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>

namespace vessant::ui {
namespace {

using testing::WindowFixture;

// Looks a child up by object name under `parent` only, so a name used on several pages (c1002,
// c1126, c1008) resolves to the control on the page given. A missing widget records a failure that
// names it but still returns null, because an ASSERT cannot be used in a function that returns a
// value.
template <typename T>
T* Find(QWidget* parent, const QString& name) {
    T* widget = parent->findChild<T*>(name);
    EXPECT_NE(widget, nullptr) << name.toStdString();
    return widget;
}

// Chooses a drop list's item by its text, as a user would (the activated signal).
void Choose(QComboBox* combo, const QString& text) {
    ASSERT_NE(combo, nullptr);
    // findText gives -1 when no item has the text, and the next assert turns that into a failure
    // naming the text. An ASSERT inside a void helper returns only from this helper, and the test
    // then goes on.
    const int index = combo->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    combo->setCurrentIndex(index);
    // In Qt, setCurrentIndex does not emit activated. The pages react to activated, so the signal
    // is raised by hand to reach their handlers.
    Q_EMIT combo->activated(index);
}

// Does the same as Choose, but by position, for lists whose item texts the test does not spell
// out. The index is not checked against the count.
void ChooseIndex(QComboBox* combo, int index) {
    ASSERT_NE(combo, nullptr);
    combo->setCurrentIndex(index);
    Q_EMIT combo->activated(index);
}

void Click(QAbstractButton* button) {
    ASSERT_NE(button, nullptr);
    // QAbstractButton::click does nothing on a disabled button, so without this check a greyed-out
    // button would let the test pass silently.
    ASSERT_TRUE(button->isEnabled()) << button->objectName().toStdString();
    button->click();
}

// A missing or unreadable file gives an empty array, so a before-and-after comparison also holds
// when the file never existed.
QByteArray FileBytes(const std::filesystem::path& file) {
    QFile f(QString::fromStdString(file.string()));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Takes the addresses the page asks the desktop to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Holds a reference to the caller's list, so the list must outlive the catcher.
    explicit UrlCatcher(QList<QUrl>& opened) : opened_(opened) {}
public Q_SLOTS:
    // QDesktopServices calls this by its name, which is why it must be a slot. It records the
    // address instead of starting a file browser.
    void Open(const QUrl& url) { opened_ << url; }

private:
    QList<QUrl>& opened_;
};

class PreferencesTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // Each modal dialog is answered by the entry in answers_ under the dialog's object name. A
        // dialog with no entry gets Rejected, as if it were closed without a choice.
        modalAnswer_ = [this](QDialog& dialog) {
            const auto it = answers_.find(dialog.objectName());
            return it == answers_.end() ? int(QDialog::Rejected) : it->second(dialog);
        };
    }
    void TearDown() override {
        WindowFixture::TearDown();
        // A load without a "default" marker keeps the list's previous default: the next
        // test starts from the state of a fresh program.
        ProgramLocations() = LOCATION_LIST{};
        // Drops any Hebrew-support override a test installed, so the next test runs with the
        // default check.
        SetHebrewSupportCheck({});
    }
    // Opens the sheet through the Options command; `drive` works its pages and gives the
    // button that closes it.
    void RunSheet(const std::function<int(CPreferencesSheet&)>& drive) {
        // Replaces any earlier driver, so when a test calls RunSheet twice, the second opening
        // runs the second lambda. The value `drive` returns becomes the sheet's result and so
        // decides between OK and Cancel.
        answers_[QStringLiteral("preferencesSheet")] = [drive](QDialog& dialog) {
            // The cast relies on the dialog named preferencesSheet being a CPreferencesSheet.
            auto& sheet = static_cast<CPreferencesSheet&>(dialog);
            return drive(sheet);
        };
        // The sheet is answered while this call runs, so when it returns the driver has worked the
        // pages and the result is known.
        app_->Frame()->RunCommand(kCmdOptions);
    }
    static QWidget* Show(CPreferencesSheet& sheet, int page) {
        // Shows the page first, as picking it in the tree would. It then returns the page's
        // widget, so Find searches only that page's controls.
        sheet.ShowPage(page);
        return sheet.Page(page);
    }
    // Opened afresh on each call, so the reads see what is on disk at that moment, after OK or
    // Cancel.
    platform::ProfileFile Options() const { return platform::ProfileFile::Open(Folder() / "options.ini"); }

    // Tests may add entries here before opening the sheet, for dialogs raised from inside it: the
    // colour dialog, the shita sheet and the delete questions.
    std::map<QString, std::function<int(QDialog&)>> answers_;
};

TEST_F(PreferencesTest, OneSettingOnEveryPageIsSavedOnOk) {
    Start();
    ASSERT_NE(app_->Frame()->Action(kCmdOptions), nullptr);
    RunSheet([](CPreferencesSheet& sheet) {
        EXPECT_EQ(sheet.PageCount(), kPrefsPageCount);
        QWidget* page = Show(sheet, kPageDisplay);
        Click(Find<QRadioButton>(page, QStringLiteral("c1096")));     // 24 hour
        ChooseIndex(Find<QComboBox>(page, QStringLiteral("c1002")), 2); // Italian haftarot
        page = Show(sheet, kPageMonth);
        Click(Find<QCheckBox>(page, QStringLiteral("c1008")));      // daf yomi
        page = Show(sheet, kPageColors);
        ChooseIndex(Find<QComboBox>(page, QStringLiteral("c1002")), 1); // Russian steel
        // The slider value is stored negated: 30 on the slider is read back below as a Hover
        // Offset of -30.
        Find<QSlider>(page, QStringLiteral("c1120"))->setValue(30);
        page = Show(sheet, kPageInterface);
        Click(Find<QCheckBox>(page, QStringLiteral("c1036")));      // minimize on startup
        page = Show(sheet, kPagePrintMonth);
        Click(Find<QCheckBox>(page, QStringLiteral("c1126")));      // weekly zmanim off
        page = Show(sheet, kPageLocations);
        Choose(Find<QComboBox>(page, QStringLiteral("defaultLocation")), QStringLiteral("Pittsburgh, PA"));
        page = Show(sheet, kPageGregorian);
        ChooseIndex(Find<QComboBox>(page, QStringLiteral("c1005")), 1); // Papal
        // Returning Accepted stands for OK, and the file checks below rely on OK writing every
        // page's change.
        return int(QDialog::Accepted);
    });

    const platform::ProfileFile file = Options();
    // Each default passed to GetInt differs from the expected value, so a key that was never
    // written fails the check.
    EXPECT_EQ(file.GetInt(L"Display", L"Clock Format", 0), 24);
    EXPECT_EQ(file.GetInt(L"Display", L"Shita haftarah", 0), 2);
    EXPECT_EQ(file.GetInt(L"Limudim", L"Daf Yomi", 0), 1);
    EXPECT_EQ(file.GetInt(L"Colors", L"Hebrew", 0), 9175040);
    EXPECT_EQ(file.GetInt(L"Colors", L"Zmanim BG", 0), 16300668);
    EXPECT_EQ(file.GetInt(L"Colors", L"Hover Offset", 0), -30);
    EXPECT_EQ(file.GetInt(L"Interface", L"Minimize Startup", 0), 1);
    EXPECT_EQ(file.GetInt(L"Print", L"Weekly Zmanim", 1), 0);
    // Index 1 of the calendar list is stored as 2, one more than its position, as the font size
    // below stores index 0 as 1.
    EXPECT_EQ(file.GetInt(L"Calendar", L"Gregorian Transition", 0), 2);
    EXPECT_EQ(ParseLocationRow(file.GetString(L"locations", L"1")).location.city, L"Pittsburgh");
    // Only the chosen row carries the default marker. Row 0, the former default, has lost it.
    EXPECT_TRUE(ParseLocationRow(file.GetString(L"locations", L"1")).isDefault);
    EXPECT_FALSE(ParseLocationRow(file.GetString(L"locations", L"0")).isDefault);
    // The window took them over: the view shows Pittsburgh with the 24-hour clock.
    EXPECT_EQ(View()->Location().city, L"Pittsburgh");
    EXPECT_EQ(OptionsStore().options().clockFormat, 24);
    // The frame's pane numbered 106 also shows the new place's name.
    EXPECT_NE(app_->Frame()->Pane(106)->text().indexOf(QStringLiteral("Pittsburgh")), -1);
}

TEST_F(PreferencesTest, OptionsSitsAfterLocationOnTheToolbarAndInTheFileMenu) {
    CMainFrame* frame = Start();
    const QList<QAction*> buttons = frame->ToolBar()->actions();
    // std::find gives end() when the action is missing. The first assert guards that case, and the
    // second keeps location + 1 from being read past the toolbar's last action.
    const auto location = std::find(buttons.begin(), buttons.end(), frame->Action(kCmdLocation));
    ASSERT_NE(location, buttons.end());
    ASSERT_NE(location + 1, buttons.end());
    EXPECT_EQ(*(location + 1), frame->Action(kCmdOptions));
    EXPECT_EQ(frame->Action(kCmdOptions)->text(), QStringLiteral("Options"));
    EXPECT_EQ(frame->Action(kCmdOptions)->toolTip(), QStringLiteral("Settings and options"));
    auto* menuItem = frame->findChild<QAction*>(QStringLiteral("menuOptions"));
    ASSERT_NE(menuItem, nullptr);
    EXPECT_EQ(menuItem->text(), QStringLiteral("Options..."));
    menuItem->trigger();
    // modals_ lists the object names of the dialogs the fixture answered, in order, so its last
    // entry shows the menu item opened the sheet.
    EXPECT_EQ(modals_.back(), QStringLiteral("preferencesSheet"));
}

TEST_F(PreferencesTest, ANewDefaultLocationRetimesZmanReminders) {
    Start();
    _reminder reminder;
    reminder.msg = L"Mincha";
    reminder.timeKind = kReminderTimeZman;
    reminder.zman = kZmanShkia;
    std::error_code saved;
    // The error code reports a failure to save the reminder. The returned id is what Alarms keys
    // its due times by.
    const int id = AddReminder(reminder, &saved);
    ASSERT_FALSE(saved);
    // The reminder is first timed at the default place, Jerusalem.
    const auto atJerusalem = Alarms().DueTime(id);
    ASSERT_TRUE(atJerusalem.has_value());
    RunSheet([](CPreferencesSheet& sheet) {
        Choose(Find<QComboBox>(Show(sheet, kPageLocations), QStringLiteral("defaultLocation")),
               QStringLiteral("Pittsburgh, PA"));
        return int(QDialog::Accepted);
    });
    const auto atPittsburgh = Alarms().DueTime(id);
    ASSERT_TRUE(atPittsburgh.has_value());
    // Sunset on 15 April 2024: 7:08 PM in Jerusalem, about 8:00 PM (daylight time) in
    // Pittsburgh.
    auto minutes = [](LocalSeconds due) {
        const platform::LOCAL_TIME t = LocalTimeOf(due);
        return t.hour * 60 + t.minute;
    };
    EXPECT_EQ(minutes(*atJerusalem), 19 * 60 + 8);
    // Pittsburgh is allowed ten minutes either side of 20 * 60 = 1200.
    EXPECT_NEAR(minutes(*atPittsburgh), 20 * 60, 10);
}

TEST_F(PreferencesTest, FontSizeRebuildsTheMonthFontsOnOk) {
    Start();
    // The pixel size before the change, which the Big setting must exceed after OK.
    const int medium = View()->Table().Font(kFontLines).pixelSize();
    RunSheet([](CPreferencesSheet& sheet) {
        ChooseIndex(Find<QComboBox>(Show(sheet, kPageDisplay), QStringLiteral("c1005")), 0); // Big
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(Options().GetInt(L"Fonts", L"Size", 0), 1);
    EXPECT_GT(View()->Table().Font(kFontLines).pixelSize(), medium);
}

// A file beside the test program for one test, where the program looks for its language
// modules and locations.ini; taken away afterwards.
// A read-only file of the program's (locations.ini) in a folder searched before the
// program's own, so the copies the build put beside the program stay as they are for the
// tests that run beside this one.
class FileInProgramData {
public:
    // file_ is built from folder_.path(). This works only because folder_ is declared before file_
    // and so is constructed first.
    FileInProgramData(const char* name, const std::string& text)
        : file_(std::filesystem::path(folder_.path().toStdString()) / name) {
        // Binary mode writes the \r\n line ends exactly as given.
        std::ofstream(file_, std::ios::binary) << text;
        ::setenv("VESSANT_PROGRAM_DATA_DIR", folder_.path().toUtf8().constData(), 1);
    }
    // The destructor body runs before the members are destroyed, so the variable is unset before
    // the temporary folder goes away.
    ~FileInProgramData() { ::unsetenv("VESSANT_PROGRAM_DATA_DIR"); }
    // Lets the test confirm the file exists before starting the program.
    bool Written() const { return std::filesystem::exists(file_); }

private:
    QTemporaryDir folder_;
    std::filesystem::path file_;
};

TEST_F(PreferencesTest, LocationsIniSectionsAreSourcesWithTheirOwnChoices) {
    // The section name, Kehillot, becomes a source of its own, and its two rows become its places.
    FileInProgramData ini("locations.ini",
                          "[Kehillot]\r\n"
                          "0=Antwerp\tBelgium\t4\t24\t1\t51\t13\t1\t17\t10\t1\t4\t3\t\r\n"
                          "1=Bnei Brak\tisrael\t34\t50\t1\t32\t5\t1\t18\t15\t0\t2\t5\t\r\n");
    ASSERT_TRUE(ini.Written());
    Start();
    RunSheet([](CPreferencesSheet& sheet) {
        QWidget* page = Show(sheet, kPageAddLocation);
        auto* sources = Find<QComboBox>(page, QStringLiteral("source"));
        // Israel and Diaspora plus the one section give three sources.
        EXPECT_EQ(sources->count(), 3);
        Choose(sources, QStringLiteral("Kehillot"));
        auto* places = Find<QComboBox>(page, QStringLiteral("places"));
        // Two rows give three entries, one more than the section holds.
        EXPECT_EQ(places->count(), 3);
        Choose(places, QStringLiteral("Bnei Brak, israel"));
        EXPECT_EQ(Find<QComboBox>(page, QStringLiteral("shita"))->currentText(), QStringLiteral("Eretz Yisrael (M\"A)"));
        EXPECT_EQ(Find<QComboBox>(page, QStringLiteral("candles"))->currentText(), QStringLiteral("30"));
        Click(Find<QPushButton>(page, QStringLiteral("add")));
        // The sheet is cancelled, yet the place stays in ProgramLocations below. Add changes the
        // program's list at once and does not wait for OK.
        return int(QDialog::Rejected);
    });
    const auto& list = ProgramLocations().locations;
    // The two starting places plus the added one.
    ASSERT_EQ(list.size(), 3u);
    // The new place sits first. The expected order in these tests follows the city names
    // alphabetically: Bnei Brak, Jerusalem, Pittsburgh.
    EXPECT_EQ(list[0].city, L"Bnei Brak");
    EXPECT_EQ(list[0].diaspora, 0); // "israel" in any letter case
    EXPECT_EQ(list[0].dstRule, 15);
    EXPECT_EQ(list[0].shita, 2);
    EXPECT_EQ(list[0].candleLighting, 5);
}

TEST_F(PreferencesTest, ANewLanguageIsLoadedAndItsTextsPutOnTheWindow) {
    // The Hebrew module the build puts beside the program.
    SetHebrewSupportCheck([] { return true; });
    CMainFrame* frame = Start();
    RunSheet([](CPreferencesSheet& sheet) {
        auto* languages = Find<QComboBox>(Show(sheet, kPageDisplay), QStringLiteral("c1009"));
        // FindData gives the index of the item whose data is 13, or -1 if there is none.
        const int hebrew = FindData(languages, 13);
        EXPECT_GE(hebrew, 0);
        ChooseIndex(languages, hebrew);
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(LanguageState().loadedLanguage, 13);
    EXPECT_EQ(Options().GetInt(L"Display", L"Language", 0), 13);
    // The frame is mirrored for Hebrew, while the month view keeps its left-to-right layout.
    EXPECT_EQ(frame->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(View()->layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(frame->Action(kCmdOptions)->text(), QString::fromUtf8("אפשרויות"));
    EXPECT_EQ(frame->DayBar()->windowTitle(), QString::fromUtf8("פרטי היום"));
    EXPECT_EQ(frame->menuBar()->actions().value(0)->text(), QString::fromUtf8("&קובץ"));
    // U+202A is the Unicode left-to-right embedding mark, put at the start of the title.
    EXPECT_TRUE(frame->windowTitle().startsWith(QChar(0x202A)));

    // Back to English: the texts and the layout return.
    RunSheet([](CPreferencesSheet& sheet) {
        // English is item 0, since it is always listed first.
        ChooseIndex(Find<QComboBox>(Show(sheet, kPageDisplay), QStringLiteral("c1009")), 0);
        return int(QDialog::Accepted);
    });
    SetHebrewSupportCheck({});
    // English is language 9, as the language-list tests also expect.
    EXPECT_EQ(LanguageState().loadedLanguage, 9);
    EXPECT_EQ(frame->layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(frame->Action(kCmdOptions)->text(), QStringLiteral("Options"));
    EXPECT_EQ(frame->menuBar()->actions().value(0)->text(), QStringLiteral("&File"));
}

TEST_F(PreferencesTest, CancelLeavesTheSettingsAndTheFileAsTheyWere) {
    Start();
    // Captured before the sheet opens, so the whole file can be compared after Cancel.
    const QByteArray before = FileBytes(Folder() / "options.ini");
    // A copy of the options, kept to compare the in-memory values after Cancel.
    const OPTIONS_STRUCT options = OptionsStore().options();
    ASSERT_EQ(View()->Location().city, L"Jerusalem");
    RunSheet([](CPreferencesSheet& sheet) {
        QWidget* page = Show(sheet, kPageDisplay);
        Click(Find<QRadioButton>(page, QStringLiteral("c1098")));
        page = Show(sheet, kPageColors);
        ChooseIndex(Find<QComboBox>(page, QStringLiteral("c1002")), 1);
        page = Show(sheet, kPageLocations);
        Choose(Find<QComboBox>(page, QStringLiteral("defaultLocation")), QStringLiteral("Pittsburgh, PA"));
        page = Show(sheet, kPageInterface);
        Click(Find<QCheckBox>(page, QStringLiteral("c1008")));
        return int(QDialog::Rejected);
    });
    // The file is unchanged byte for byte, including the default-location marker.
    EXPECT_EQ(FileBytes(Folder() / "options.ini"), before);
    EXPECT_EQ(OptionsStore().options().colorHebrew, options.colorHebrew);
    EXPECT_EQ(OptionsStore().options().view, options.view);
    EXPECT_EQ(View()->Location().city, L"Jerusalem");
}

TEST_F(PreferencesTest, TreeStartsExpandedOnlyWithExpandOptions) {
    // The same checks run with the option off and then on. SCOPED_TRACE tags each failure with the
    // value.
    for (const int expand : {0, 1}) {
        SCOPED_TRACE(expand);
        // The sheet is built straight from a session, not through the Options command, so its tree
        // can be read without a modal run.
        PREFS_SESSION session(OptionsStore(), ProgramLocations(), ProgramShitot());
        session.options.expandOptions = expand;
        CPreferencesSheet sheet(session);
        QTreeWidget* tree = sheet.Tree();
        // Seven top-level entries. Entries 0 and 3 each hold two child pages.
        ASSERT_EQ(tree->topLevelItemCount(), 7);
        EXPECT_EQ(tree->topLevelItem(0)->childCount(), 2); // Month view, Colors
        EXPECT_EQ(tree->topLevelItem(0)->isExpanded(), expand == 1);
        EXPECT_EQ(tree->topLevelItem(3)->childCount(), 2); // Add to list, Edit or delete
        EXPECT_EQ(tree->topLevelItem(3)->isExpanded(), expand == 1);
        EXPECT_EQ(tree->topLevelItem(3)->child(1)->text(0), QStringLiteral("Edit or delete"));
    }
}

TEST_F(PreferencesTest, TrayChoicesFollowTheTrayBoxAndKeepTheirValue) {
    Start();
    PREFS_SESSION session(OptionsStore(), ProgramLocations(), ProgramShitot());
    // A minimize value of 3 is shown at index 2, one less than the stored value.
    session.options.systrayMinimize = 1;
    session.options.minimize = 3;
    CPreferencesSheet sheet(session);
    QWidget* page = Show(sheet, kPageInterface);
    auto* when = Find<QComboBox>(page, QStringLiteral("c1002"));
    EXPECT_EQ(when->currentIndex(), 2);
    // Unticking the tray box greys out both tray lists.
    Click(Find<QCheckBox>(page, QStringLiteral("c1008")));
    EXPECT_FALSE(when->isEnabled());
    EXPECT_FALSE(Find<QComboBox>(page, QStringLiteral("c1005"))->isEnabled());
    // The page writes straight into session.options. The tray flag drops to 0 while minimize keeps
    // 3, so ticking the box again brings the old choice back.
    EXPECT_EQ(session.options.systrayMinimize, 0);
    EXPECT_EQ(session.options.minimize, 3);
    Click(Find<QCheckBox>(page, QStringLiteral("c1008")));
    EXPECT_TRUE(when->isEnabled());
}

TEST_F(PreferencesTest, SchemeSetsElevenColoursAndTheSliderButNotTheTrayColour) {
    Start();
    PREFS_SESSION session(OptionsStore(), ProgramLocations(), ProgramShitot());
    // The slider shows the offset negated, so -5 appears as 5.
    session.options.hoverOffset = -5;
    session.options.colorSystrayDate = 12345;
    CPreferencesSheet sheet(session);
    QWidget* page = Show(sheet, kPageColors);
    auto* slider = Find<QSlider>(page, QStringLiteral("c1120"));
    EXPECT_EQ(slider->value(), 5);
    // Scheme 1 sets its colours and moves the slider to 15, which is stored as -15. The tray date
    // colour is not part of any scheme and keeps 12345.
    ChooseIndex(Find<QComboBox>(page, QStringLiteral("c1002")), 1);
    EXPECT_EQ(session.options.colorCivil, 10917);
    EXPECT_EQ(session.options.colorEvents, 255);
    EXPECT_EQ(session.options.colorSystrayDate, 12345);
    EXPECT_EQ(slider->value(), 15);
    EXPECT_EQ(session.options.hoverOffset, -15);
    ChooseIndex(Find<QComboBox>(page, QStringLiteral("c1002")), 0);
    // Choosing scheme 0 again puts its own value back.
    EXPECT_EQ(session.options.colorCivil, 12940);
    // A colour picked in the dialog is stored as 0x00BBGGRR.
    answers_[QStringLiteral("colorDialog")] = [](QDialog& dialog) {
        // Red 0x12, green 0x34 and blue 0x56 give 0x563412 in the stored form.
        static_cast<QColorDialog&>(dialog).setCurrentColor(QColor(0x12, 0x34, 0x56));
        return int(QDialog::Accepted);
    };
    // This button opens the colour dialog, which the entry above answers.
    Click(Find<QPushButton>(page, QStringLiteral("c1146")));
    EXPECT_EQ(session.options.colorSystrayDate, 0x563412);
}

TEST_F(PreferencesTest, LocationsAddedEditedAndDeletedSurviveARestart) {
    Start();
    // Answering Yes lets the delete go ahead inside the sheet.
    answers_[QStringLiteral("deleteLocationQuestion")] = [](QDialog&) { return int(QMessageBox::Yes); };
    RunSheet([](CPreferencesSheet& sheet) {
        QWidget* page = Show(sheet, kPageAddLocation);
        auto* add = Find<QPushButton>(page, QStringLiteral("add"));
        ChooseIndex(Find<QComboBox>(page, QStringLiteral("source")), 0);      // Israel
        auto* places = Find<QComboBox>(page, QStringLiteral("places"));
        // The Israel source lists 233 places before any filter is applied.
        EXPECT_EQ(places->count(), 233);
        // The filter narrows the list as the user types.
        QTest::keyClicks(Find<QLineEdit>(page, QStringLiteral("filter")), QStringLiteral("tel av"));
        EXPECT_LT(places->count(), 6);
        Choose(places, QStringLiteral("Tel Aviv, Israel"));
        EXPECT_EQ(Find<QLineEdit>(page, QStringLiteral("latitude"))->text(), QStringLiteral("32° 5' N"));
        EXPECT_EQ(Find<QLineEdit>(page, QStringLiteral("longitude"))->text(), QStringLiteral("34° 46' E"));
        EXPECT_EQ(Find<QComboBox>(page, QStringLiteral("candles"))->currentText(), QStringLiteral("21"));
        Click(add);
        // After adding, Add is greyed out until another place is chosen.
        EXPECT_FALSE(add->isEnabled());

        // Clearing the filter keeps it from narrowing the Diaspora list, so the full count shows.
        Find<QLineEdit>(page, QStringLiteral("filter"))->clear();
        ChooseIndex(Find<QComboBox>(page, QStringLiteral("source")), 1);      // Diaspora
        EXPECT_EQ(places->count(), 162);
        Choose(places, QStringLiteral("Melbourne, Australia"));
        EXPECT_EQ(Find<QLineEdit>(page, QStringLiteral("latitude"))->text(), QStringLiteral("37° 49' S"));
        EXPECT_FALSE(add->isEnabled()); // the DST rule is the user's to choose
        Choose(Find<QComboBox>(page, QStringLiteral("dst")), QStringLiteral("Australia"));
        Click(add);

        page = Show(sheet, kPageLocations);
        Choose(Find<QComboBox>(page, QStringLiteral("defaultLocation")), QStringLiteral("Melbourne, Australia"));

        page = Show(sheet, kPageEditLocation);
        Choose(Find<QComboBox>(page, QStringLiteral("editList")), QStringLiteral("Pittsburgh, PA"));
        Click(Find<QPushButton>(page, QStringLiteral("delete")));
        // OK is needed to save the default choice. The add and delete already took effect on the
        // program's list.
        return int(QDialog::Accepted);
    });

    // Starting again reruns the program from the files just written, so the checks below test what
    // was read back.
    Start();
    const auto& list = ProgramLocations().locations;
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].city, L"Jerusalem");
    EXPECT_EQ(list[1].city, L"Melbourne");
    EXPECT_EQ(list[2].city, L"Tel Aviv");
    // Tel Aviv's values come from the built-in Israel source row.
    EXPECT_EQ(list[2].dstRule, 15);
    EXPECT_EQ(list[2].shita, 1);
    EXPECT_EQ(list[2].candleLighting, 3);
    EXPECT_EQ(list[2].diaspora, 0);
    EXPECT_EQ(View()->Location().city, L"Melbourne");
    // Melbourne is a diaspora place with a southern latitude, taken from its source row.
    EXPECT_EQ(View()->Location().diaspora, 1);
    EXPECT_EQ(View()->Location().latitudeDirection, kDirectionSouth);
    // Diaspora holidays: the eighth day of Pesach, 30 April 2024, which Israel does not keep.
    View()->GoToDate(Civil(2024, 4, 30));
    const CMonthScreen& table = View()->Table();
    bool found = false;
    // Cells are numbered from 1 to kGridCells inclusive. Cells from neighbouring months may also
    // show a 30, and one match is enough.
    for (int n = 1; n <= kGridCells; ++n) {
        const MONTH_CELL& cell = table.Cell(n);
        if (cell.civilDay != 30)
            continue;
        for (const CELL_LINE& line : cell.lines)
            found = found || line.text.contains(QStringLiteral("Shmini shel Pesach"));
    }
    EXPECT_TRUE(found);
    EXPECT_NE(app_->Frame()->Pane(106)->text().indexOf(QStringLiteral("Melbourne")), -1);
    // Melbourne's times: sunset on 30 April is about 5:37 PM there (7:17 PM in Jerusalem).
    const ZMANIM_BOX& box = table.ZmanimBox();
    bool sunset = false;
    // labels and times are parallel lists, so the same index gives a zman's name and its time.
    for (std::size_t i = 0; i < box.labels.size(); ++i) {
        if (box.labels[i].contains(QStringLiteral("Shkia"), Qt::CaseInsensitive)) {
            sunset = true;
            // "5:3" accepts any time from 5:30 to 5:39.
            EXPECT_TRUE(box.times[i].startsWith(QStringLiteral("5:3"))) << box.times[i].toStdString();
        }
    }
    EXPECT_TRUE(sunset);
}

TEST_F(PreferencesTest, EditedNamesWithTabsAndLineBreaksKeepTheRowWhole) {
    Start();
    RunSheet([](CPreferencesSheet& sheet) {
        QWidget* page = Show(sheet, kPageEditLocation);
        Choose(Find<QComboBox>(page, QStringLiteral("editList")), QStringLiteral("Jerusalem, Israel"));
        // Rows are stored tab-separated, as the locations.ini rows above show, so a tab or a line
        // break is the kind of character that could split a row.
        Find<QLineEdit>(page, QStringLiteral("city"))->setText(QStringLiteral("Old\tCity"));
        Find<QLineEdit>(page, QStringLiteral("country"))->setText(QStringLiteral("Israel\nEast"));
        Click(Find<QPushButton>(page, QStringLiteral("save")));
        // Cancelled, yet the file changes: Save writes the list at once.
        return int(QDialog::Rejected);
    });
    LOCATION_LIST reread;
    // Reads options.ini into a fresh list, apart from the program's own, to see exactly what was
    // written.
    LoadLocations(reread, Options(), {false, false, [](std::int32_t) { return false; }});
    ASSERT_EQ(reread.locations.size(), 2u);
    const LOC_STRUCT& edited = reread.locations[0];
    // Each tab or line break becomes a single space.
    EXPECT_EQ(edited.city, L"Old City");
    EXPECT_EQ(edited.country, L"Israel East");
    // The other fields keep the values of Jerusalem's row.
    EXPECT_EQ(edited.longitudeDegrees, 35);
    EXPECT_EQ(edited.latitudeMinutes, 46);
    EXPECT_EQ(edited.timeZone, 18);
    EXPECT_EQ(edited.candleLighting, 6);
    EXPECT_EQ(edited.diaspora, 1); // the country no longer names Israel
}

// A place may keep its clock by a zone of the system's database. A misspelt zone is refused
// with its message and nothing is stored; a real one is stored after the row's marker and
// drives the place's times from then on.
TEST_F(PreferencesTest, APlaceTakesItsClockFromAZoneOfTheSystemDatabase) {
    // Without any zone names there is nothing to choose or check, so the test is skipped rather
    // than failed.
    if (ZoneClockNames().empty())
        GTEST_SKIP() << "no time-zone database on this machine";
    Start();
    RunSheet([](CPreferencesSheet& sheet) {
        QWidget* page = Show(sheet, kPageEditLocation);
        Choose(Find<QComboBox>(page, QStringLiteral("editList")), QStringLiteral("Pittsburgh, PA"));
        auto* clock = Find<QComboBox>(page, QStringLiteral("clockZone"));
        // Index 0 means no zone is stored for the place.
        EXPECT_EQ(clock->currentIndex(), 0); // none stored
        EXPECT_NE(clock->findText(QStringLiteral("Australia/Sydney")), -1);
        // setEditText puts text in the editable list without picking an item, so Save checks the
        // typed name.
        clock->setEditText(QStringLiteral("Australia/Sidney"));
        Click(Find<QPushButton>(page, QStringLiteral("save")));
        clock->setEditText(QStringLiteral("America/Detroit"));
        // The second Save, with a real zone, succeeds.
        Click(Find<QPushButton>(page, QStringLiteral("save")));
        return int(QDialog::Rejected);
    });
    // Only the misspelt name raised a message. The real one was stored without one.
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_NE(messages_[0].indexOf(QStringLiteral("\"Australia/Sidney\" is not a time zone")), -1)
        << messages_[0].toStdString();
    LOCATION_LIST reread;
    LoadLocations(reread, Options(), {false, false, [](std::int32_t) { return false; }});
    ASSERT_EQ(reread.locations.size(), 2u);
    // Pittsburgh is the second row read back, and only it gained a zone.
    EXPECT_EQ(reread.locations[1].zoneName, L"America/Detroit");
    EXPECT_EQ(reread.locations[0].zoneName, L"");
    // The stored zone name makes the place's clock rule a zone clock.
    EXPECT_TRUE(IsZoneClock(LocationClockRule(reread.locations[1])));
}

// The System Information page names the data folder, read-only, and opens it in the
// desktop's file browser.
TEST_F(PreferencesTest, SystemInformationShowsTheDataFolderAndOpensIt) {
    Start();
    QList<QUrl> opened;
    UrlCatcher catcher(opened);
    // File addresses go to the catcher's Open slot instead of the desktop, so no file browser
    // starts.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "Open");
    const QString folder = QString::fromStdString(Folder().string());
    // Captures by reference, so the lambda sees `folder` without copying it.
    RunSheet([&](CPreferencesSheet& sheet) {
        QWidget* page = Show(sheet, kPageSystemInfo);
        auto* field = Find<QLineEdit>(page, QStringLiteral("dataFolder"));
        EXPECT_EQ(field->text(), folder);
        EXPECT_TRUE(field->isReadOnly());
        Click(Find<QPushButton>(page, QStringLiteral("openLocation")));
        return int(QDialog::Rejected);
    });
    // Removed before the asserts, so a failing assert cannot leave the handler in place for later
    // tests.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(folder));
}

TEST_F(PreferencesTest, DeleteNeedsAChoiceAndTwoLocations) {
    Start();
    RunSheet([](CPreferencesSheet& sheet) {
        QWidget* page = Show(sheet, kPageEditLocation);
        auto* remove = Find<QPushButton>(page, QStringLiteral("delete"));
        auto* save = Find<QPushButton>(page, QStringLiteral("save"));
        // Both buttons stay disabled until a place is chosen from the list.
        EXPECT_FALSE(remove->isEnabled());
        EXPECT_FALSE(save->isEnabled());
        Choose(Find<QComboBox>(page, QStringLiteral("editList")), QStringLiteral("Pittsburgh, PA"));
        EXPECT_TRUE(remove->isEnabled());
        EXPECT_TRUE(save->isEnabled());
        Find<QLineEdit>(page, QStringLiteral("city"))->clear();
        // An empty city name disables Save again.
        EXPECT_FALSE(save->isEnabled());
        return int(QDialog::Rejected);
    });
}

TEST_F(PreferencesTest, CustomShitaInUseIsRefusedAndItsDegreesAreStoredInHundredths) {
    Start();
    // New: a shita with dawn at 19.8 degrees.
    answers_[QStringLiteral("shitaSheet")] = [](QDialog& dialog) {
        auto& sheet = static_cast<CShitaSheet&>(dialog);
        QWidget* name = sheet.Page(0);
        // keyClicks appends " Mine" to the name page's existing text, giving the "New Mine"
        // checked below.
        QTest::keyClicks(Find<QLineEdit>(name, QStringLiteral("name")), QStringLiteral(" Mine"));
        sheet.ShowPage(1);
        // This choice enables the degrees field and disables the minutes box, as the next checks
        // confirm.
        Click(Find<QRadioButton>(sheet.Page(1), QStringLiteral("c106")));
        auto* degrees = Find<QLineEdit>(sheet.Page(1), QStringLiteral("degrees"));
        EXPECT_TRUE(degrees->isEnabled());
        // Clearing first leaves only the typed digits in the field.
        degrees->clear();
        QTest::keyClicks(degrees, QStringLiteral("19.8"));
        EXPECT_FALSE(Find<QSpinBox>(sheet.Page(1), QStringLiteral("minutes"))->isEnabled());
        // accept runs the sheet's own checks. result() reports whether the sheet really closed
        // with OK, and that becomes this dialog's answer.
        sheet.accept();
        return sheet.result();
    };
    answers_[QStringLiteral("deleteShitaQuestion")] = [](QDialog&) { return int(QMessageBox::Yes); };
    RunSheet([](CPreferencesSheet& sheet) {
        QWidget* page = Show(sheet, kPageShitot);
        auto* list = Find<QListWidget>(page, QStringLiteral("shitot"));
        // Six entries at first, with none selected, so Modify is disabled. The new shita is
        // appended as entry 7.
        EXPECT_EQ(list->count(), 6);
        EXPECT_FALSE(Find<QPushButton>(page, QStringLiteral("modify"))->isEnabled());
        Click(Find<QPushButton>(page, QStringLiteral("new")));
        EXPECT_EQ(list->count(), 7);
        EXPECT_EQ(list->item(6)->text(), QStringLiteral("New Mine"));
        // Use it at Pittsburgh.
        page = Show(sheet, kPageEditLocation);
        Choose(Find<QComboBox>(page, QStringLiteral("editList")), QStringLiteral("Pittsburgh, PA"));
        Choose(Find<QComboBox>(page, QStringLiteral("shita")), QStringLiteral("New Mine"));
        // Saving links the new shita to Pittsburgh, which is what makes the delete below refused.
        Click(Find<QPushButton>(page, QStringLiteral("save")));
        // Deleting it is refused.
        page = Show(sheet, kPageShitot);
        list->setCurrentRow(6);
        Click(Find<QPushButton>(page, QStringLiteral("delete")));
        // Still seven entries: the delete was refused and reported.
        EXPECT_EQ(list->count(), 7);
        return int(QDialog::Accepted);
    });
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0], QStringLiteral("Unable to delete shita: Unable to delete this shita. It is being used by "
                                           "at least one user defined location."));
    platform::ProfileFile shitot = platform::ProfileFile::Open(Folder() / "shitot.ini");
    // The first user shita gets id 100. Its dawn of 19.8 degrees is stored as 1980 hundredths, and
    // the mincha gedolah value comes from the new-shita defaults.
    EXPECT_EQ(shitot.GetInt(L"New Mine", L"id", 0), 100);
    EXPECT_EQ(shitot.GetInt(L"New Mine", L"alot shita", 0), 6);
    EXPECT_EQ(shitot.GetInt(L"New Mine", L"alot val", 0), 1980);
    EXPECT_EQ(shitot.GetInt(L"New Mine", L"mincha gedolah shita", 0), 3);
    // Pittsburgh, the second row, now refers to id 100.
    EXPECT_EQ(ProgramLocations().locations[1].shita, 100);

    // Modify: the degrees become 16.1, stored as 1610 and shown again as 16.10.
    answers_[QStringLiteral("shitaSheet")] = [](QDialog& dialog) {
        auto& sheet = static_cast<CShitaSheet&>(dialog);
        sheet.ShowPage(1);
        auto* degrees = Find<QLineEdit>(sheet.Page(1), QStringLiteral("degrees"));
        // The stored 1980 is shown back with two decimals, as 19.80.
        EXPECT_EQ(degrees->text(), QStringLiteral("19.80"));
        // Selecting everything first makes the typed text replace the old value.
        degrees->selectAll();
        QTest::keyClicks(degrees, QStringLiteral("16.1"));
        sheet.accept();
        return sheet.result();
    };
    RunSheet([](CPreferencesSheet& sheet) {
        QWidget* page = Show(sheet, kPageShitot);
        Find<QListWidget>(page, QStringLiteral("shitot"))->setCurrentRow(6);
        Click(Find<QPushButton>(page, QStringLiteral("modify")));
        // Cancelled, yet shitot.ini changes below: Modify writes the file at once.
        return int(QDialog::Rejected);
    });
    shitot = platform::ProfileFile::Open(Folder() / "shitot.ini");
    EXPECT_EQ(shitot.GetInt(L"New Mine", L"alot val", 0), 1610);
    // A default of -1 makes a value of 0 prove the key was written.
    EXPECT_EQ(shitot.GetInt(L"New Mine", L"misheyakir val", -1), 0);
}

TEST_F(PreferencesTest, CopyOfABuiltInShitaTakesItsTemplate) {
    Start();
    RunSheet([](CPreferencesSheet& sheet) {
        QWidget* page = Show(sheet, kPageShitot);
        auto* list = Find<QListWidget>(page, QStringLiteral("shitot"));
        // Row 2 is a built-in shita, so Delete is disabled for it.
        list->setCurrentRow(2); // Diaspora (GR"A)
        EXPECT_FALSE(Find<QPushButton>(page, QStringLiteral("delete"))->isEnabled());
        // The copy is appended as row 6, named with a "Copy " prefix.
        Click(Find<QPushButton>(page, QStringLiteral("copy")));
        EXPECT_EQ(list->item(6)->text(), QStringLiteral("Copy Diaspora (GR\"A)"));
        return int(QDialog::Rejected);
    });
    const SHITA_STRUCT* copy = ProgramShitot().FindShita(100);
    ASSERT_NE(copy, nullptr);
    // List row 2 holds built-in template 3. The copy matches that template in every field except
    // its id and name.
    SHITA_STRUCT expected = BuiltinShitaTemplate(3);
    expected.id = 100;
    expected.name = L"Copy Diaspora (GR\"A)";
    EXPECT_EQ(*copy, expected);
}

TEST_F(PreferencesTest, DegreesAreReadAndRoundedUpToHundredths) {
    struct Case {
        const char* typed;
        bool reads;
        std::int32_t hundredths;
    };
    constexpr Case kCases[] = {
        {"16.1", true, 1610}, {"19.8", true, 1980}, {"8.5", true, 850}, {"0.1", true, 10},
        {"16.111", true, 1612}, {" 16,1 ", true, 1610}, {"abc", false, 0}, {"", false, 0},
        {"91", false, 0}, {"-1", false, 0},
    };
    // Worked cases: 16.111 gives 1611.1 hundredths, rounded up to 1612. " 16,1 " with spaces and a
    // comma reads as 16.1. Empty text, letters, 91 and -1 are not read.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.typed);
        double degrees = 0;
        ASSERT_EQ(ReadDegrees(QString::fromUtf8(c.typed), degrees), c.reads);
        if (c.reads) {
            // Only text that was read has hundredths to compare.
            EXPECT_EQ(DegreesToHundredths(degrees), c.hundredths);
        }
    }
}

TEST_F(PreferencesTest, UnreadableDegreesKeepTheShitaSheetOpen) {
    Start();
    SHITA_STRUCT shita = NewShitaDefaults();
    // These stored values open page 6 with 850 shown as 8.50 and the minutes box disabled.
    shita.tzeitShabbatShita = 5;
    shita.tzeitShabbatVal = 850;
    CShitaSheet sheet(kIdNewShitaTitle, shita, false);
    sheet.ShowPage(6); // Tzeit Shabbat
    auto* degrees = Find<QLineEdit>(sheet.Page(6), QStringLiteral("degrees"));
    EXPECT_EQ(degrees->text(), QStringLiteral("8.50"));
    EXPECT_FALSE(Find<QSpinBox>(sheet.Page(6), QStringLiteral("minutes"))->isEnabled());
    degrees->setText(QStringLiteral("eight"));
    // Leaves the page before accepting, to show that the sheet goes back to the page holding the
    // bad value.
    sheet.ShowPage(0);
    sheet.accept();
    // The sheet stays open, so its result remains Rejected.
    EXPECT_EQ(sheet.result(), int(QDialog::Rejected));
    EXPECT_EQ(sheet.CurrentPage(), 6);
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_NE(messages_[0].indexOf(QStringLiteral("\"eight\"")), -1);
    // The stored value is not touched by the text that could not be read.
    EXPECT_EQ(sheet.Shita().tzeitShabbatVal, 850);
}

// Every page lays out its controls inside the sheet. With VESSANT_SHOT_DIR set, the pages
// are also written there as PNG pictures (prefs-00.png ...), the shita sheet's as shita-*.
TEST_F(PreferencesTest, EveryPageFitsItsControlsInTheSheet) {
    Start();
    // getenv gives null when the variable is unset, and then no pictures are written.
    const char* shots = std::getenv("VESSANT_SHOT_DIR");
    // Takes the CTreeSheet base, so the preferences sheet and the shita sheet are checked the same
    // way.
    auto check = [shots](CTreeSheet& sheet, const char* prefix) {
        // The sheet is shown so that layouts give real sizes. processEvents lets pending layout
        // and show events run before anything is measured.
        sheet.show();
        for (int i = 0; i < sheet.PageCount(); ++i) {
            SCOPED_TRACE(i);
            sheet.ShowPage(i);
            QApplication::processEvents();
            QWidget* page = sheet.Page(i);
            const QRect inside = page->rect();
            for (QWidget* child : page->findChildren<QWidget*>()) {
                // Hidden children are skipped. QComboBoxPrivateContainer is a list's popup, a
                // separate window whose position is not inside the page.
                if (!child->isVisibleTo(page) || child->inherits("QComboBoxPrivateContainer"))
                    continue;
                // The child's rectangle in page coordinates, found by mapping its top-left corner
                // through any parents in between.
                const QRect where(child->mapTo(page, QPoint(0, 0)), child->size());
                EXPECT_TRUE(inside.contains(where)) << child->objectName().toStdString() << " "
                                                    << child->metaObject()->className();
            }
            if (shots)
                sheet.grab().save(QStringLiteral("%1/%2-%3.png").arg(QString::fromUtf8(shots), QString::fromUtf8(prefix))
                                      .arg(i, 2, 10, QLatin1Char('0')));
        }
        sheet.hide();
    };
    PREFS_SESSION session(OptionsStore(), ProgramLocations(), ProgramShitot());
    CPreferencesSheet sheet(session);
    // A place chosen, so the Add page shows what it fills in.
    QWidget* add = sheet.Page(kPageAddLocation);
    EXPECT_EQ(Find<QComboBox>(add, QStringLiteral("source"))->currentIndex(), 0); // Israel at first
    // Choosing a place fills the Add page's fields before the pages are measured.
    Choose(Find<QComboBox>(add, QStringLiteral("places")), QStringLiteral("Haifa, Israel"));
    check(sheet, "prefs");
    SHITA_STRUCT shita = NewShitaDefaults();
    // These values are set so the shita sheet opens with them filled in before its pages are
    // measured.
    shita.tzeitShabbatShita = 6;
    shita.tzeitShabbatVal = 40;
    shita.tosefetFrom = 1;
    shita.tosefetType = 2;
    CShitaSheet shitaSheet(kIdNewShitaTitle, shita, false);
    check(shitaSheet, "shita");
}

class LanguageListTest : public PreferencesTest {
protected:
    void TearDown() override {
        SetHebrewSupportCheck({});
        // Clears the override before the base teardown, which clears it as well.
        PreferencesTest::TearDown();
    }
    // A folder holding a Hebrew module.
    std::filesystem::path ModuleFolder() {
        // The module folder is made inside the test's own folder, so it is removed with it.
        const std::filesystem::path folder = Folder() / "modules";
        std::filesystem::create_directories(folder);
        // A one-line module is enough for it to be listed, as the tests below show.
        std::ofstream(folder / "Vessant3_0d.lng") << "401=\n";
        return folder;
    }
};

TEST_F(LanguageListTest, EnglishComesFirstEvenWithoutModules) {
    // The folder does not exist, yet English is still listed, as the only entry.
    const std::vector<LANGUAGE_CHOICE> choices = LanguageChoices({Folder() / "nothing"});
    ASSERT_EQ(choices.size(), 1u);
    EXPECT_EQ(choices[0].id, 9);
    EXPECT_EQ(choices[0].name, QStringLiteral("English"));
}

TEST_F(LanguageListTest, HebrewWithoutSupportExplainsAndStaysEnglish) {
    Start();
    SetHebrewSupportCheck([] { return false; });
    PREFS_SESSION session(OptionsStore(), ProgramLocations(), ProgramShitot());
    session.languageFolders = {ModuleFolder()};
    // Language 0 to begin with, so the test can see the page set 9 after refusing Hebrew.
    session.options.language = 0;
    CPreferencesSheet sheet(session);
    QWidget* page = Show(sheet, kPageDisplay);
    auto* languages = Find<QComboBox>(page, QStringLiteral("c1009"));
    ASSERT_EQ(languages->count(), 2);
    EXPECT_TRUE(languages->itemText(1).endsWith(QStringLiteral(" (not installed on this system)")));
    // The item data carries 13 with kLanguageNotInstalledFlag set, which marks an entry that
    // cannot be loaded.
    EXPECT_EQ(languages->itemData(1).toInt(), 13 | kLanguageNotInstalledFlag);
    EXPECT_TRUE(Find<QPushButton>(page, QStringLiteral("c1029"))->isHidden());
    // Choosing it shows the explanation button and label, then returns the list to English at
    // index 0 with language 9.
    ChooseIndex(languages, 1);
    EXPECT_FALSE(Find<QPushButton>(page, QStringLiteral("c1029"))->isHidden());
    EXPECT_FALSE(Find<QLabel>(page, QStringLiteral("c1026"))->isHidden());
    EXPECT_EQ(languages->currentIndex(), 0);
    EXPECT_EQ(session.options.language, 9);
    // Shown again, the page hides the message.
    sheet.ShowPage(kPageMonth);
    sheet.ShowPage(kPageDisplay);
    EXPECT_TRUE(Find<QPushButton>(page, QStringLiteral("c1029"))->isHidden());
}

TEST_F(LanguageListTest, HebrewWithSupportIsChosenByItsOwnName) {
    Start();
    SetHebrewSupportCheck([] { return true; });
    PREFS_SESSION session(OptionsStore(), ProgramLocations(), ProgramShitot());
    session.languageFolders = {ModuleFolder()};
    CPreferencesSheet sheet(session);
    auto* languages = Find<QComboBox>(Show(sheet, kPageDisplay), QStringLiteral("c1009"));
    ASSERT_EQ(languages->count(), 2);
    // With support present, the module is listed under its own Hebrew name, without the "not
    // installed" note.
    EXPECT_EQ(languages->itemText(1), QString::fromUtf8("עברית"));
    ChooseIndex(languages, 1);
    EXPECT_EQ(session.options.language, 13);
}

class ShortcutTest : public PreferencesTest {
protected:
    void SetUp() override {
        PreferencesTest::SetUp();
        // The temporary folder must exist before XDG_CONFIG_HOME points at it, so the autostart
        // entry is written there and not in the user's own settings.
        ASSERT_TRUE(config_.isValid());
        ::setenv("XDG_CONFIG_HOME", config_.path().toUtf8().constData(), 1);
    }
    void TearDown() override {
        ::unsetenv("XDG_CONFIG_HOME");
        // The variable is unset before the base teardown, so later tests see the normal settings
        // location.
        PreferencesTest::TearDown();
    }
    QTemporaryDir config_;
};

TEST_F(ShortcutTest, AutostartEntryIsWrittenOnOkAndRemovedAgain) {
    Start();
    const std::filesystem::path entry = ShortcutFile(ShortcutPlace::Autostart);
    // The entry's path follows XDG_CONFIG_HOME, into its autostart folder.
    EXPECT_EQ(entry, std::filesystem::path(config_.path().toStdString()) / "autostart" / "Vessant3.desktop");
    // Opens the sheet, clicks the autostart box on the Interface page, and closes the sheet with
    // `answer`.
    auto tick = [this](int answer) {
        RunSheet([answer](CPreferencesSheet& sheet) {
            Click(Find<QCheckBox>(Show(sheet, kPageInterface), QStringLiteral("c1126")));
            return answer;
        });
    };
    tick(QDialog::Rejected);
    // Cancel writes no entry.
    EXPECT_FALSE(std::filesystem::exists(entry));
    tick(QDialog::Accepted);
    ASSERT_TRUE(std::filesystem::exists(entry));
    const QByteArray text = FileBytes(entry);
    EXPECT_TRUE(text.startsWith("[Desktop Entry]\n"));
    EXPECT_TRUE(text.contains("\nExec=\""));
    EXPECT_TRUE(text.contains("\nComment=Hebrew/Civil calendar\n"));
    tick(QDialog::Accepted); // the box shows the entry, so a click clears it
    EXPECT_FALSE(std::filesystem::exists(entry));
}

TEST(ShortcutEntryTest, ProgramPathIsQuotedForExec) {
    const std::string text = ShortcutEntryText("/opt/my apps/a\"b$c/Vessant3", "Hebrew/Civil calendar");
    // In the C++ source, "\\\\\"" stands for \\" in the file. Exec quotes the path and puts a
    // backslash before " and $, and the desktop-entry string rules then double that backslash. The
    // Path line holds the folder as it is, without quotes.
    EXPECT_NE(text.find("\nExec=\"/opt/my apps/a\\\\\"b\\\\$c/Vessant3\"\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nPath=/opt/my apps/a\"b$c\n"), std::string::npos) << text;
}

} // namespace
} // namespace vessant::ui

#include "PreferencesTest.moc"
