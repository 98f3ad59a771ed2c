// The user's events in the real window: the add-event dialog, the events list with its
// in-place editing, Delete and jump buttons, the commands that open them, and a save
// that cannot be written.

#include "app/ui/EventAddDlg.h"
#include "app/ui/EventsListDlg.h"
#include "app/ui/MainFrame.h"
#include "app/ui/UiText.h"
#include "app/ui/UserDataTextIds.h"
#include "app/ui/tests/WindowFixture.h"

#include "calendar/CalendarTexts.h"
#include "calendar/HebrewCalendar.h"
#include "userdata/EventList.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <algorithm>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace vessant::ui {
namespace {

using testing::WindowFixture;

// The data folder made unwritable for the length of a test: its permissions for a user,
// and the immutable flag as well when the tests run as root (whom permissions do not stop).
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const std::filesystem::path& folder) : folder_(folder) {
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        if (Writable())
            immutable_ = SetImmutable(true);
    }
    // The immutable flag is cleared before the permissions are restored, because a folder with
    // that flag set refuses a change of its mode even to root; with the order reversed, the chmod
    // below would fail and the folder would stay locked.
    ~ReadOnlyFolder() {
        if (immutable_)
            SetImmutable(false);
        // This grants the owner read, write and search and nothing to group or others, whatever
        // mode the folder had before the constructor ran.
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_all);
    }
    // Writes are tested by creating a file named probe in the folder: a failed open means the
    // folder is not writable; a successful one is closed and the file removed again, so a probe
    // leaves nothing behind.
    bool Writable() const {
        const std::filesystem::path probe = folder_ / "probe";
        const int fd = ::open(probe.c_str(), O_CREAT | O_WRONLY, 0600);
        if (fd < 0)
            return false;
        ::close(fd);
        ::unlink(probe.c_str());
        return true;
    }

private:
    // Reads the folder's inode flags with FS_IOC_GETFLAGS, sets or clears FS_IMMUTABLE_FL in them
    // and writes them back with FS_IOC_SETFLAGS. The result is true only when both calls succeed;
    // setting the flag needs root's privilege and a filesystem that supports it, and otherwise
    // false comes back.
    bool SetImmutable(bool on) const {
        const int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        // The && skips the set call when reading the flags failed, so a failed read never writes
        // back the zero that flags started with.
        done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return done;
    }

    std::filesystem::path folder_;
    // True only when the constructor managed to set the flag, so the destructor clears only a flag
    // that this object set.
    bool immutable_ = false;
};

// The user-event list is emptied after the base set-up and again after the base tear-down, so
// events added in one test never reach the next one.
class UserEventsWindowTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        UserEvents().Clear();
    }
    void TearDown() override {
        WindowFixture::TearDown();
        UserEvents().Clear();
    }

    // Puts the view into the wanted mode, civil or Hebrew, only when it is not already in it, then
    // selects the date; both helpers below look up days through this.
    void Go(const DATE_STRUCT& date, int mode) {
        if (View()->Mode() != mode)
            View()->SetMode(mode);
        View()->GoToDate(date);
    }

    // Adds an event through the toolbar's "Add event" on the day selected in a view.
    void AddThroughDialog(const DATE_STRUCT& day, int mode, const QString& title, int type, int cal) {
        Go(day, mode);
        QString shownHebrew, shownCivil;
        bool okBefore = true;
        // The answer captures the locals by reference, so it must be reset to nullptr once the
        // command returns, before they go out of scope. Its return value becomes the dialog's
        // result.
        modalAnswer_ = [&](QDialog& dialog) {
            auto& add = static_cast<CUserEventAdd&>(dialog);
            shownHebrew = add.HebrewDateField()->text();
            shownCivil = add.CivilDateField()->text();
            // The calendar of the view is ticked; the user sets what this event needs.
            EXPECT_EQ(add.HebrewBox()->isChecked(), mode == kModeHebrew);
            EXPECT_EQ(add.CivilBox()->isChecked(), mode == kModeCivil);
            // cal is a set of bits: with kEventCalendarHebrew alone only the Hebrew box ends
            // ticked, and with both bits set both boxes do.
            add.HebrewBox()->setChecked((cal & kEventCalendarHebrew) != 0);
            add.CivilBox()->setChecked((cal & kEventCalendarCivil) != 0);
            QTest::keyClicks(add.TitleEdit(), title);
            // Sampled after the title is typed but before a type is chosen; the check after the
            // command expects OK to be still disabled at this point.
            okBefore = add.OkButton()->isEnabled();
            QTest::mouseClick(add.TypeButton(type), Qt::LeftButton);
            EXPECT_TRUE(add.OkButton()->isEnabled());
            QTest::mouseClick(add.OkButton(), Qt::LeftButton);
            return dialog.result();
        };
        // The command opens the add-event dialog as a modal and returns once the answer above has
        // pressed OK, which is why the captured fields can be checked right after it.
        app_->Frame()->RunCommand(kCmdAddEvent);
        modalAnswer_ = nullptr;
        EXPECT_FALSE(okBefore) << "OK waits for a type";
        EXPECT_EQ(modals_.back(), QStringLiteral("addUserEvent"));
        // The Hebrew field must read day, month name and year in that order: for 14 Adar I 5784
        // that is "14", then the month's name, then "5784".
        EXPECT_EQ(shownHebrew, QStringLiteral("%1 %2 %3").arg(day.hebDay).arg(Q(HebrewMonthName(day.hebMonth))).arg(day.hebYear));
        EXPECT_FALSE(shownCivil.isEmpty());
    }

    // The month's lines of the user's events on a day, with the day shown in a view.
    QStringList EventLines(const DATE_STRUCT& day, int mode) {
        Go(day, mode);
        QStringList lines;
        const CMonthScreen& table = View()->Table();
        for (int n = 1; n <= kGridCells; ++n) {
            const MONTH_CELL& cell = table.Cell(n);
            // Cells with civilDay 0 are passed over before their date is compared.
            if (cell.civilDay == 0 || cell.date.dayNumber != day.dayNumber)
                continue;
            for (const CELL_LINE& line : cell.lines)
                if (line.colour == kColourEvents)
                    lines << line.text;
        }
        return lines;
    }
    // A line counts as the event when it is the title or starts with the title and a space. So
    // "Zeide" matches both "Zeide" and "Zeide" followed by more text, but it does not match
    // "Zeidel".
    bool Shows(const DATE_STRUCT& day, int mode, const QString& title) {
        for (const QString& line : EventLines(day, mode))
            if (line.startsWith(title + QLatin1Char(' ')) || line == title)
                return true;
        return false;
    }

    // The first Hebrew year from `from` whose month has `days` days.
    static int YearWithMonthLength(int from, int month, int days) {
        for (int year = from; year < from + 20; ++year)
            if (HebrewMonthLength(month, year) == days)
                return year;
        ADD_FAILURE() << "no year";
        return from;
    }

    // The events list opened by its toolbar button, handled by `work`; returns the result.
    int WithEventsList(const std::function<int(CUserEventsList&)>& work) {
        int result = -1;
        modalAnswer_ = [&](QDialog& dialog) {
            if (dialog.objectName() == QStringLiteral("deleteEventQuestion"))
                return questionAnswer_;
            result = work(static_cast<CUserEventsList&>(dialog));
            return result;
        };
        app_->Frame()->RunCommand(kCmdEvents);
        modalAnswer_ = nullptr;
        return result;
    }

    // A void static function, so the ASSERT below can end it early when no editor appears; gtest
    // allows ASSERT only in functions that return void.
    static void EditCell(QTableWidget* table, int row, int column, const QString& text) {
        // Editors closed before are deleted first, so the one found is the new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTableWidgetItem* item = table->item(row, column);
        table->setCurrentItem(item);
        table->editItem(item);
        // The delegate's editor is a child of the viewport; the flush above leaves it as the only
        // QLineEdit there.
        auto* editor = table->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        // Selecting all first makes the typed text replace the cell's old text instead of being
        // added to it.
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();   // the delegate commits in a queued call
    }

    // The reply to the delete question; Yes unless a test changes it, as the delete test does with
    // No.
    int questionAnswer_ = QMessageBox::Yes;
};

TEST_F(UserEventsWindowTest, EventsAddedThroughTheDialogAreSavedAndRecurByTheirRules) {
    Start();
    // A birthday on 30 Cheshvan of a year whose Cheshvan is long.
    const int born = YearWithMonthLength(5770, kCheshvan, 30);
    AddThroughDialog(Hebrew(born, kCheshvan, 30), kModeHebrew, QStringLiteral("Reuven"), kEventBirthdayMale,
                     kEventCalendarHebrew);
    // A yahrzeit on 14 Adar I, and deaths in the Adar of a common year and on 30 Adar I
    // by either custom.
    AddThroughDialog(Hebrew(5784, kAdarI, 14), kModeHebrew, QStringLiteral("Zeide"), kEventYahrzeitAshkenazi,
                     kEventCalendarHebrew);
    AddThroughDialog(Hebrew(5783, kAdar, 14), kModeHebrew, QStringLiteral("Ashk Adar"), kEventYahrzeitAshkenazi,
                     kEventCalendarHebrew);
    AddThroughDialog(Hebrew(5783, kAdar, 14), kModeHebrew, QStringLiteral("Mizrach Adar"), kEventYahrzeitMizrach,
                     kEventCalendarHebrew);
    AddThroughDialog(Hebrew(5784, kAdarI, 30), kModeHebrew, QStringLiteral("Ashk 30"), kEventYahrzeitAshkenazi,
                     kEventCalendarHebrew);
    AddThroughDialog(Hebrew(5784, kAdarI, 30), kModeHebrew, QStringLiteral("Mizrach 30"), kEventYahrzeitMizrach,
                     kEventCalendarHebrew);
    // A civil anniversary on 29 February.
    AddThroughDialog(Civil(2008, 2, 29), kModeCivil, QStringLiteral("Wedding"), kEventAnniversary, kEventCalendarCivil);
    // No message recorded means every save of the seven events succeeded.
    EXPECT_TRUE(messages_.empty());

    // events.ini read back holds every event, sorted by title.
    CEventList reread;
    reread.SetFolder(Folder());
    // False from Load is success here, as the count check after it shows; AddUserEvent and Save
    // follow the same rule in this file.
    ASSERT_FALSE(reread.Load());
    ASSERT_EQ(reread.Count(), 7);
    struct Stored {
        const wchar_t* title;
        int jdn, type, cal;
    };
    // The expected order is plain character order, so "Ashk 30" comes before "Ashk Adar" because
    // '3' sorts before 'A', and "Mizrach 30" comes before "Mizrach Adar" for the same reason.
    const Stored stored[] = {
        {L"Ashk 30", Hebrew(5784, kAdarI, 30).dayNumber, kEventYahrzeitAshkenazi, kEventCalendarHebrew},
        {L"Ashk Adar", Hebrew(5783, kAdar, 14).dayNumber, kEventYahrzeitAshkenazi, kEventCalendarHebrew},
        {L"Mizrach 30", Hebrew(5784, kAdarI, 30).dayNumber, kEventYahrzeitMizrach, kEventCalendarHebrew},
        {L"Mizrach Adar", Hebrew(5783, kAdar, 14).dayNumber, kEventYahrzeitMizrach, kEventCalendarHebrew},
        {L"Reuven", Hebrew(born, kCheshvan, 30).dayNumber, kEventBirthdayMale, kEventCalendarHebrew},
        {L"Wedding", Civil(2008, 2, 29).dayNumber, kEventAnniversary, kEventCalendarCivil},
        {L"Zeide", Hebrew(5784, kAdarI, 14).dayNumber, kEventYahrzeitAshkenazi, kEventCalendarHebrew},
    };
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(reread.At(i).title, stored[i].title);
        EXPECT_EQ(reread.At(i).jdn, stored[i].jdn);
        EXPECT_EQ(reread.At(i).type, stored[i].type);
        EXPECT_EQ(reread.At(i).cal, stored[i].cal);
    }

    // Later years are used for the recurrence checks of the birthday on 30 Cheshvan. In a year
    // whose Cheshvan has 29 days it must fall on 1 Kislev and not on 29 Cheshvan; in a year with
    // 30 days it stays on 30 Cheshvan.
    const int shortCheshvan = YearWithMonthLength(born + 1, kCheshvan, 29);
    const int longCheshvan = YearWithMonthLength(born + 1, kCheshvan, 30);
    struct Case {
        const char* title;
        DATE_STRUCT day;
        int mode;
        bool shown;
    };
    const Case cases[] = {
        {"Reuven", Hebrew(shortCheshvan, kKislev, 1), kModeHebrew, true},
        {"Reuven", Hebrew(shortCheshvan, kCheshvan, 29), kModeHebrew, false},
        {"Reuven", Hebrew(longCheshvan, kCheshvan, 30), kModeHebrew, true},
        {"Reuven", Hebrew(longCheshvan, kKislev, 1), kModeHebrew, false},
        {"Zeide", Hebrew(5785, kAdar, 14), kModeHebrew, true},       // a common year
        {"Zeide", Hebrew(5787, kAdarI, 14), kModeHebrew, true},      // a leap year
        {"Zeide", Hebrew(5787, kAdarII, 14), kModeHebrew, false},
        {"Ashk Adar", Hebrew(5784, kAdarI, 14), kModeHebrew, true},
        {"Ashk Adar", Hebrew(5784, kAdarII, 14), kModeHebrew, false},
        {"Mizrach Adar", Hebrew(5784, kAdarII, 14), kModeHebrew, true},
        {"Mizrach Adar", Hebrew(5784, kAdarI, 14), kModeHebrew, false},
        {"Ashk 30", Hebrew(5785, kShevat, 30), kModeHebrew, true},
        {"Mizrach 30", Hebrew(5785, kNisan, 1), kModeHebrew, true},
        {"Mizrach 30", Hebrew(5785, kShevat, 30), kModeHebrew, false},
        {"Wedding", Civil(2009, 2, 28), kModeCivil, true},
        {"Wedding", Civil(2012, 2, 29), kModeCivil, true},
        {"Wedding", Civil(2012, 2, 28), kModeCivil, false},
        {"Wedding", Civil(2007, 2, 28), kModeCivil, false},          // before the wedding
        {"Wedding", Civil(2012, 2, 29), kModeHebrew, true},          // either view shows it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 on day %2 in mode %3").arg(QLatin1String(c.title)).arg(c.day.dayNumber).arg(c.mode).toStdString());
        // On a mismatch the day's event lines are printed, joined by " | ", to show what the cell
        // did hold.
        EXPECT_EQ(Shows(c.day, c.mode, QLatin1String(c.title)), c.shown) << EventLines(c.day, c.mode).join(QStringLiteral(" | ")).toStdString();
    }
}

TEST_F(UserEventsWindowTest, CommandsOpenTheDialogsFromToolbarMenusPopupAndDoubleClick) {
    CMainFrame* frame = Start();
    modals_.clear(); // "New features!" of a first start
    // Toolbar: ... Civil, Hebrew | Add event, Events | Location ...
    QStringList order;
    // Separators are recorded as "|", so the check below also fixes where the groups of actions
    // are split.
    for (QAction* action : frame->ToolBar()->actions())
        order << (action->isSeparator() ? QStringLiteral("|") : action->objectName());
    const QString joined = order.join(QLatin1Char(' '));
    // The object names are matched as they stand, as one run of names and separators anywhere in
    // the toolbar.
    EXPECT_NE(joined.indexOf(QStringLiteral("command32805 | command32775 command32782 | command32786")), -1)
        << joined.toStdString();
    EXPECT_EQ(frame->Action(kCmdAddEvent)->text(), QStringLiteral("Add event"));
    EXPECT_EQ(frame->Action(kCmdAddEvent)->toolTip(), QStringLiteral("Add a user defined event"));
    EXPECT_EQ(frame->Action(kCmdEvents)->toolTip(), QStringLiteral("List of user defined events"));

    // Menu bar: "User events" with Add... and List...; File with Reminders...
    QStringList menus;
    // Each menu becomes one string, "text: entry, entry", with separators left out.
    for (QAction* menu : frame->menuBar()->actions()) {
        QStringList entries;
        if (menu->menu())
            for (QAction* entry : menu->menu()->actions())
                if (!entry->isSeparator())
                    entries << entry->text();
        menus << menu->text() + QStringLiteral(": ") + entries.join(QStringLiteral(", "));
    }
    EXPECT_TRUE(menus.contains(QStringLiteral("User events: Add..., List..."))) << menus.join(QStringLiteral(" / ")).toStdString();
    // filter matches substrings, so the File menu only has to begin with Reminders..., and exactly
    // one menu string may match.
    EXPECT_TRUE(menus.filter(QStringLiteral("&File: Reminders...")).size() == 1) << menus.join(QStringLiteral(" / ")).toStdString();

    // Each of the five commands opens one modal, in order, so the toolbar commands and the menu
    // commands must open the same two dialogs.
    for (int command : {kCmdAddEvent, kCmdAddEventMenu, kCmdEvents, kCmdEventsMenu, kCmdReminders})
        frame->Action(command)->trigger();
    EXPECT_EQ(modals_, (std::vector<QString>{QStringLiteral("addUserEvent"), QStringLiteral("addUserEvent"),
                                             QStringLiteral("userEventsList"), QStringLiteral("userEventsList"),
                                             QStringLiteral("remindersSheet")}));

    // The cell's popup: Day details, Add event, a separator, the two jumps.
    modals_.clear();
    Go(Civil(2024, 4, 15), kModeCivil);
    QStringList popup;
    // Queued before the right click: the popup runs its own event loop inside the click, where
    // this zero-delay timer fires. It reads the popup's entries, triggers its second one, Add
    // event, and closes it.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions())
            popup << (action->isSeparator() ? QStringLiteral("|") : action->text());
        menu->actions().at(1)->trigger();
        menu->close();
    });
    const MONTH_CELL* cell = nullptr;
    // Finds the cell showing day 20 of April 2024; the right click at its centre must also select
    // that day, as the last check of this part shows.
    for (int n = 1; n <= kGridCells; ++n)
        if (View()->Table().Cell(n).civilDay == 20)
            cell = &View()->Table().Cell(n);
    ASSERT_NE(cell, nullptr);
    const QPoint centre((cell->left + cell->right) / 2, (cell->top + cell->bottom) / 2);
    QTest::mouseClick(View(), Qt::RightButton, Qt::NoModifier, centre);
    EXPECT_EQ(popup.join(QStringLiteral(", ")),
              QStringLiteral("Day details, Add event, |, Jump to Bar Mitzvah from today, Jump to Bat Mitzvah from today"));
    EXPECT_EQ(modals_, std::vector<QString>{QStringLiteral("addUserEvent")});
    EXPECT_EQ(View()->Selected().dayNumber, Civil(2024, 4, 20).dayNumber);

    // A double click adds an event when "Day double click" is 1, and not when it is 0.
    modals_.clear();
    // Of the two double clicks, only the first one, made while the option is 1, may open the add
    // dialog.
    OptionsStore().options().dayDoubleClick = 1;
    QTest::mouseDClick(View(), Qt::LeftButton, Qt::NoModifier, centre);
    OptionsStore().options().dayDoubleClick = 0;
    QTest::mouseDClick(View(), Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_EQ(modals_, std::vector<QString>{QStringLiteral("addUserEvent")});
}

TEST_F(UserEventsWindowTest, ListEditsInPlaceSavesAndDeletesAfterItsQuestion) {
    Start();
    // Three events on the same date, so the only difference between the rows is their title.
    for (const wchar_t* title : {L"Alpha", L"Bravo", L"Charlie"})
        ASSERT_FALSE(AddUserEvent(title, L"", Civil(2000, 5, 10).dayNumber, kEventCalendarCivil, kEventAnniversary));

    // A title edited in place, a type changed with its drop-down, then "Save changes".
    int result = WithEventsList([&](CUserEventsList& list) {
        QTableWidget* table = list.Table();
        EXPECT_EQ(table->rowCount(), 3);
        EXPECT_EQ(table->item(0, kEventColumnCivil)->text(), QStringLiteral("10 May 2000"));
        EXPECT_EQ(table->item(0, kEventColumnCivil)->checkState(), Qt::Checked);
        EXPECT_EQ(table->item(0, kEventColumnHebrew)->checkState(), Qt::Unchecked);
        EXPECT_EQ(table->item(0, kEventColumnType)->text(), QStringLiteral("Anniversary"));
        // Save is disabled until something in the list is edited.
        EXPECT_FALSE(list.SaveButton()->isEnabled()) << "nothing edited yet";
        EditCell(table, 1, kEventColumnTitle, QStringLiteral("Zulu"));
        EXPECT_TRUE(list.SaveButton()->isEnabled());

        // A row without a calendar or a title cannot be saved.
        table->item(2, kEventColumnCivil)->setCheckState(Qt::Unchecked);
        EXPECT_FALSE(list.SaveButton()->isEnabled());
        table->item(2, kEventColumnHebrew)->setCheckState(Qt::Checked);
        EXPECT_TRUE(list.SaveButton()->isEnabled());
        EditCell(table, 0, kEventColumnTitle, QStringLiteral(" "));
        EXPECT_FALSE(list.SaveButton()->isEnabled());
        EditCell(table, 0, kEventColumnTitle, QStringLiteral("Alpha"));

        // Flushes deleted editors so the combo found next is the one this edit opens, as in
        // EditCell.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTableWidgetItem* type = table->item(0, kEventColumnType);
        table->setCurrentItem(type);
        table->editItem(type);
        auto* combo = table->viewport()->findChild<QComboBox*>();
        EXPECT_NE(combo, nullptr);
        if (combo) {
            // The combo offers six types; setting its index to kEventOneTime relies on the combo's
            // order matching the type values.
            EXPECT_EQ(combo->count(), 6);
            combo->setCurrentIndex(kEventOneTime);
            QTest::keyClick(combo, Qt::Key_Return);
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(type->text(), QStringLiteral("One-time"));
        QTest::mouseClick(list.SaveButton(), Qt::LeftButton);
        return list.result();
    });
    // Save closes the list as accepted. The reread below is sorted by title, so Bravo, renamed
    // Zulu, now comes last, and Charlie keeps only the Hebrew calendar.
    EXPECT_EQ(result, int(QDialog::Accepted));
    EXPECT_TRUE(messages_.empty());
    {
        CEventList reread;
        reread.SetFolder(Folder());
        ASSERT_FALSE(reread.Load());
        ASSERT_EQ(reread.Count(), 3);
        EXPECT_EQ(reread.At(0).title, L"Alpha");
        EXPECT_EQ(reread.At(0).type, kEventOneTime);
        EXPECT_EQ(reread.At(1).title, L"Charlie");
        EXPECT_EQ(reread.At(1).cal, kEventCalendarHebrew);
        EXPECT_EQ(reread.At(2).title, L"Zulu");
    }
    // The month follows at once.
    EXPECT_TRUE(Shows(Civil(2024, 5, 10), kModeCivil, QStringLiteral("Zulu")));
    EXPECT_FALSE(Shows(Civil(2024, 5, 10), kModeCivil, QStringLiteral("Bravo")));

    // Delete asks first; "No" keeps the event, "Yes" removes it and keeps the position.
    result = WithEventsList([&](CUserEventsList& list) {
        QTableWidget* table = list.Table();
        EXPECT_FALSE(list.DeleteButton()->isEnabled());
        table->selectRow(1);
        questionAnswer_ = QMessageBox::No;
        QTest::mouseClick(list.DeleteButton(), Qt::LeftButton);
        EXPECT_EQ(table->rowCount(), 3);
        questionAnswer_ = QMessageBox::Yes;
        QTest::mouseClick(list.DeleteButton(), Qt::LeftButton);
        EXPECT_EQ(table->rowCount(), 2);
        EXPECT_EQ(table->currentRow(), 1);
        EXPECT_EQ(table->item(1, kEventColumnTitle)->text(), QStringLiteral("Zulu"));
        table->selectRow(1);
        QTest::mouseClick(list.DeleteButton(), Qt::LeftButton);
        EXPECT_EQ(table->rowCount(), 1);
        EXPECT_EQ(table->currentRow(), 0) << "the last row is selected";
        // The list is closed as rejected, yet the reread shows only Alpha left, so each confirmed
        // delete is written at once rather than waiting for Save.
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(std::count(modals_.begin(), modals_.end(), QStringLiteral("deleteEventQuestion")), 3);
    CEventList reread;
    reread.SetFolder(Folder());
    ASSERT_FALSE(reread.Load());
    ASSERT_EQ(reread.Count(), 1);
    EXPECT_EQ(reread.At(0).title, L"Alpha");
    EXPECT_TRUE(std::filesystem::exists(Folder() / "events.ini.txt"));
    EXPECT_FALSE(Shows(Civil(2024, 5, 10), kModeCivil, QStringLiteral("Zulu")));
}

// A 60-character title loaded from the file must reach its editor whole and survive a save made
// after editing another column, so any limit the editor puts on typed titles must not shorten a
// stored one.
TEST_F(UserEventsWindowTest, ALongTitleFromTheFileIsNotCutByOpeningItsEditor) {
    Start();
    const std::wstring title(60, L'T');
    ASSERT_FALSE(AddUserEvent(title, L"", Civil(2000, 5, 10).dayNumber, kEventCalendarCivil, kEventAnniversary));
    WithEventsList([&](CUserEventsList& list) {
        QTableWidget* table = list.Table();
        QTableWidgetItem* item = table->item(0, kEventColumnTitle);
        table->setCurrentItem(item);
        table->editItem(item);
        auto* editor = table->viewport()->findChild<QLineEdit*>();
        EXPECT_NE(editor, nullptr);
        if (editor) {
            EXPECT_EQ(editor->text().size(), 60);
            // Return commits the editor's text unchanged.
            QTest::keyClick(editor, Qt::Key_Return);
            QCoreApplication::processEvents();
        }
        // Editing the description enables Save, so the save below really writes the file.
        EditCell(table, 0, kEventColumnDescription, QStringLiteral("edited"));
        QTest::mouseClick(list.SaveButton(), Qt::LeftButton);
        return list.result();
    });
    CEventList reread;
    reread.SetFolder(Folder());
    ASSERT_FALSE(reread.Load());
    ASSERT_EQ(reread.Count(), 1);
    EXPECT_EQ(reread.At(0).title, title);
    EXPECT_EQ(reread.At(0).desc, L"edited");
}

TEST_F(UserEventsWindowTest, JumpButtonsNameTheEventsDatesAndMoveTheView) {
    Start(); // today is 15 April 2024, 7 Nisan 5784
    const DATE_STRUCT birth = Hebrew(5771, kIyyar, 10);
    ASSERT_FALSE(AddUserEvent(L"A boy", L"", birth.dayNumber, kEventCalendarBoth, kEventBirthdayMale));
    ASSERT_FALSE(AddUserEvent(L"B girl", L"", birth.dayNumber, kEventCalendarBoth, kEventBirthdayFemale));
    ASSERT_FALSE(AddUserEvent(L"C wedding", L"", Civil(2001, 3, 1).dayNumber, kEventCalendarBoth, kEventAnniversary));
    ASSERT_FALSE(AddUserEvent(L"D yahrzeit", L"", Hebrew(5770, kAdar, 14).dayNumber, kEventCalendarHebrew, kEventYahrzeitAshkenazi));
    ASSERT_FALSE(AddUserEvent(L"E once", L"", Civil(2024, 6, 1).dayNumber, kEventCalendarCivil, kEventOneTime));

    // The texts of the four jump buttons in order, with "-" for a hidden one.
    auto texts = [](CUserEventsList& list) {
        QStringList shown;
        for (int n = 1; n <= 4; ++n)
            shown << (list.JumpButton(n)->isHidden() ? QStringLiteral("-") : list.JumpButton(n)->text());
        return shown.join(QStringLiteral(" / "));
    };
    // The titles begin with A to E so the rows of the sorted list come in this order.
    const QString expected[] = {
        QStringLiteral("Date of birth / Upcoming Hebrew birthday / Upcoming civil birthday / Bar Mitzvah"),
        QStringLiteral("Date of birth / Upcoming Hebrew birthday / Upcoming civil birthday / Bat Mitzvah"),
        QStringLiteral("- / Date of event / Upcoming Hebrew anniversary / Upcoming civil anniversary"),
        QStringLiteral("- / Date of passing away / Upcoming Yahrzeit / Upcoming civil anniversary of death"),
        QStringLiteral("- / - / - / One-Time event"),
    };
    WithEventsList([&](CUserEventsList& list) {
        EXPECT_EQ(texts(list), QStringLiteral("- / - / - / -")) << "no selection, no buttons";
        for (int row = 0; row < 5; ++row) {
            list.Table()->selectRow(row);
            EXPECT_EQ(texts(list), expected[row]) << row;
        }
        return int(QDialog::Rejected);
    });

    const DATE_STRUCT wedding = Civil(2001, 3, 1);
    // Guards the wedding case: 1 March 2001 must fall in Adar of a common year.
    ASSERT_EQ(wedding.hebMonth, kAdar);
    struct Case {
        int row, button;
        DATE_STRUCT target;
    };
    // From 7 Nisan 5784, 10 Iyyar 5784 is still ahead, so the birthday jumps stay in this year.
    // The Bar Mitzvah comes at 5771 plus 13, which is 5784, and the Bat Mitzvah at 5771 plus 12,
    // which is 5783, though that date is past. The Adar dates of 5784 and 1 March 2024 are past,
    // so those jumps go to 5785 and 2025.
    const Case cases[] = {
        {0, 1, birth},
        {0, 2, Hebrew(5784, kIyyar, 10)},
        {0, 3, Civil(2024, CivilDateForDisplay(birth).month, CivilDateForDisplay(birth).day)},
        {0, 4, Hebrew(5784, kIyyar, 10)},          // born 5771: Bar Mitzvah in 5784
        {1, 4, Hebrew(5783, kIyyar, 10)},          // Bat Mitzvah at twelve
        {2, 3, Hebrew(5785, kAdar, wedding.hebDay)}, // Adar II 5784 is past
        {2, 4, Civil(2025, 3, 1)},                 // this year's is past
        {3, 3, Hebrew(5785, kAdar, 14)},           // 14 Adar II 5784 is past; a common year's Adar
        {4, 4, Civil(2024, 6, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("row %1 button %2").arg(c.row).arg(c.button).toStdString());
        // Each case starts from 15 April 2024 in the civil view again, since the previous jump
        // moved the view.
        Go(Civil(2024, 4, 15), kModeCivil);
        const int result = WithEventsList([&](CUserEventsList& list) {
            list.Table()->selectRow(c.row);
            QTest::mouseClick(list.JumpButton(c.button), Qt::LeftButton);
            return list.result();
        });
        // kEventsListJumped is the result of a list closed by a jump button, as opposed to Save or
        // closing it.
        EXPECT_EQ(result, kEventsListJumped);
        EXPECT_EQ(View()->Selected().dayNumber, c.target.dayNumber);
        // The month shown is the one holding the date, with the date selected.
        EXPECT_EQ(View()->Table().SelectedDate().dayNumber, c.target.dayNumber);
    }
}

TEST_F(UserEventsWindowTest, ASaveIntoAReadOnlyFolderIsShownAndTheListKept) {
    Start();
    // The folder is locked after Start, so only the saves below meet it. The destructor unlocks it
    // at the end of the test body, before TearDown runs.
    ReadOnlyFolder readOnly(Folder());
    // Skips when neither the permissions nor the immutable flag stop this process from writing.
    if (readOnly.Writable())
        GTEST_SKIP() << "this system cannot make a folder read-only for this user";
    AddThroughDialog(Civil(2024, 4, 20), kModeCivil, QStringLiteral("Kept"), kEventAnniversary, kEventCalendarCivil);
    // A failed save yields exactly one message, which names the full path of events.ini and says
    // it could not be saved.
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_NE(messages_[0].indexOf(Q((Folder() / "events.ini").wstring())), -1) << messages_[0].toStdString();
    EXPECT_NE(messages_[0].indexOf(QStringLiteral("could not be saved")), -1) << messages_[0].toStdString();
    // The event stays in memory and in the month view even though events.ini was never written.
    ASSERT_EQ(UserEvents().Count(), 1);
    EXPECT_EQ(UserEvents().At(0).title, L"Kept");
    EXPECT_TRUE(Shows(Civil(2024, 4, 20), kModeCivil, QStringLiteral("Kept")));
    EXPECT_FALSE(std::filesystem::exists(Folder() / "events.ini"));

    // A delete that cannot be written is shown too, and done in memory.
    WithEventsList([&](CUserEventsList& list) {
        list.Table()->selectRow(0);
        QTest::mouseClick(list.DeleteButton(), Qt::LeftButton);
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(messages_.size(), 2u);
    EXPECT_EQ(UserEvents().Count(), 0);
}

} // namespace
} // namespace vessant::ui
