// Every dialog the window opens, in the Hebrew interface: laid out right to left, and no
// English word left in a label, button, group, tab, tree or list entry, apart from the names
// that stay in Latin letters. VESSANT_SCREENSHOT_DIR, when set, receives a picture of each.

#include "app/ui/IcsTextIds.h"
#include "app/ui/MainFrame.h"
#include "app/ui/UserDataTextIds.h"
#include "app/ui/tests/WindowFixture.h"

#include "platform/ProfileFile.h"
#include "text/Language.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimeEdit>
#include <QTreeWidget>

#include <cstdlib>

namespace vessant::ui {
namespace {

using testing::WindowFixture;

// Names written in Latin letters in Hebrew too: the program, file names, formats, systems
// and the data sources the dialogs credit.
const QStringList kLatinNames = {
    QStringLiteral("Vessant"), QStringLiteral("options.ini"), QStringLiteral("locations.ini"),
    QStringLiteral("events.ini"), QStringLiteral("reminders.ini"), QStringLiteral("shitot.ini"),
    QStringLiteral("iCalendar"), QStringLiteral("ics"), QStringLiteral("ini"), QStringLiteral("PDF"),
    QStringLiteral("GMT"), QStringLiteral("AM"), QStringLiteral("PM"), QStringLiteral("UTC"),
    QStringLiteral("Culmus"),
};

// The Latin words of a text that are not names allowed to stay so. A path (the data
// folder, the proposed backup folder) is the user's own and stays as it is.
QStringList EnglishWords(QString text) {
    static const QRegularExpression kPath(QStringLiteral("\\S*/\\S*"));
    text.remove(kPath);
    for (const QString& name : kLatinNames)
        text.replace(name, QString());
    QStringList words;
    static const QRegularExpression kWord(QStringLiteral("[A-Za-z]{2,}"));
    for (auto it = kWord.globalMatch(text); it.hasNext();)
        words << it.next().captured();
    return words;
}

// The texts a user reads in a dialog's fixed parts (not the data it lists, such as the
// names of places, shitot and time zones).
QStringList FixedTexts(QWidget& dialog) {
    QStringList texts;
    for (auto* label : dialog.findChildren<QLabel*>())
        texts << label->text();
    for (auto* button : dialog.findChildren<QAbstractButton*>())
        texts << button->text();
    for (auto* group : dialog.findChildren<QGroupBox*>())
        texts << group->title();
    for (auto* tabs : dialog.findChildren<QTabWidget*>())
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
    for (auto* tree : dialog.findChildren<QTreeWidget*>()) {
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            texts << (*it)->text(0);
        if (!tree->isHeaderHidden())
            for (int c = 0; c < tree->columnCount(); ++c)
                texts << tree->headerItem()->text(c);
    }
    texts << dialog.windowTitle();
    return texts;
}

class HebrewDialogsTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // The backup dialogs propose a folder in the documents folder and make it.
        ::setenv("XDG_DOCUMENTS_DIR", (Folder() / "documents").c_str(), 1);
    }
    void TearDown() override {
        ::unsetenv("XDG_DOCUMENTS_DIR");
        WindowFixture::TearDown();
        LoadLanguage(kLanguageEnglish);
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }
};

TEST_F(HebrewDialogsTest, EachDialogIsMirroredAndSpeaksHebrew) {
    {
        platform::ProfileFile file = platform::ProfileFile::Open(Folder() / "options.ini");
        file.WriteString(L"Display", L"Language", std::to_wstring(kLanguageHebrew));
        ASSERT_FALSE(file.Save());
    }
    CMainFrame* frame = Start();
    ASSERT_TRUE(IsHebrewInterface());
    const char* shots = std::getenv("VESSANT_SCREENSHOT_DIR");

    struct Opened {
        int command;
        const char* name;
    };
    const Opened kDialogs[] = {
        {kCmdOptions, "preferences"}, {kCmdAddEvent, "add-event"}, {kCmdEvents, "events-list"},
        {kCmdReminders, "reminders"}, {kCmdBackup, "backup"},      {kCmdRestore, "restore"},
        {kCmdIcsExport, "ics-export"},
    };
    for (const Opened& opened : kDialogs) {
        SCOPED_TRACE(opened.name);
        bool seen = false;
        modalAnswer_ = [&](QDialog& dialog) {
            seen = true;
            dialog.resize(dialog.sizeHint().expandedTo(QSize(640, 420)));
            dialog.show();
            QApplication::processEvents();
            EXPECT_EQ(dialog.layoutDirection(), Qt::RightToLeft);
            // Every page of a sheet, not only the first one shown.
            QStringList texts = FixedTexts(dialog);
            for (const QString& text : texts) {
                const QStringList english = EnglishWords(text);
                EXPECT_TRUE(english.isEmpty()) << text.toStdString();
            }
            // A clock keeps its hours before its minutes.
            static const QRegularExpression kClock(QStringLiteral("^\\d{2}:\\d{2}"));
            for (auto* clock : dialog.findChildren<QTimeEdit*>())
                EXPECT_TRUE(kClock.match(clock->text()).hasMatch()) << clock->text().toStdString();
            if (shots)
                dialog.grab().save(QStringLiteral("%1/%2.png").arg(QString::fromLocal8Bit(shots),
                                                                 QString::fromLatin1(opened.name)));
            return int(QDialog::Rejected);
        };
        frame->RunCommand(opened.command);
        EXPECT_TRUE(seen);
    }

    // The toolkit's standard buttons, which questions and some dialogs use, in Hebrew too.
    QDialogButtonBox standard(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Ok |
                              QDialogButtonBox::Cancel);
    for (QAbstractButton* button : standard.buttons())
        EXPECT_TRUE(EnglishWords(button->text()).isEmpty()) << button->text().toStdString();
}

} // namespace
} // namespace vessant::ui
