// The reminders sheet in the real window: a reminder saved from the add page is listed,
// armed and, under a simulated clock, fires once at its minute; the list's texts and its
// Delete.

#include "app/ui/MainFrame.h"
#include "app/ui/ReminderPages.h"
#include "app/ui/ReminderTexts.h"
#include "app/ui/RemindersSheet.h"
#include "app/ui/UserDataTextIds.h"
#include "app/ui/tests/WindowFixture.h"

#include "dayview/DayBuilder.h"
#include "userdata/ReminderFile.h"
#include "userdata/Reminders.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimeEdit>

#include <atomic>

namespace vessant::ui {
namespace {

using testing::WindowFixture;
using namespace std::chrono_literals;

// Fixture for the reminder tests: on top of the running window it adds a clock the test moves by
// hand, a way to step the alarm scheduler thread one scan at a time, and counts of the reminder
// pop-ups on screen.
class RemindersSheetTest : public WindowFixture {
protected:
    // The pop-ups are top-level windows of their own, so they are closed before the base teardown,
    // which would otherwise leave them open after the window they belong to is gone.
    void TearDown() override {
        CloseReminderWindows();
        WindowFixture::TearDown();
    }

    // The platform clock at a time the test moves; the scheduler thread reads it too.
    void UseSimulatedClock(LocalSeconds start) {
        // The time is stored before the provider is installed, so the provider's first read
        // already returns the start time. Because the scheduler thread reads it too, the value
        // lives in an atomic.
        now_.store(start);
        // The lambda reads now_ on each call, so a later store moves the program's clock without
        // installing a new provider.
        platform::SetNowProvider([this] { return LocalTimeOf(now_.load()); });
    }

    // Lets the scheduler thread scan at the clock's present time, then delivers what it
    // posted to this thread.
    static void LetTheSchedulerScan() {
        // The count is read before waiting, so only a scan counted after this point satisfies the
        // wait. If none comes within five seconds, a fatal failure is recorded and this helper
        // returns.
        const std::uint64_t scans = Alarms().ThreadScans();
        ASSERT_TRUE(Alarms().WaitForScansAfter(scans + 1, 5s));
        // Until the posted events are processed, a reminder the scan fired has no window yet, and
        // the count that follows would miss it.
        QCoreApplication::processEvents();
    }

    // Counts every visible top-level "reminder" window whose first label shows the text. A
    // reminder that fired twice therefore counts 2, which is how the tests check that it fires
    // only once.
    static int ShownReminders(const QString& text) {
        int shown = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == QStringLiteral("reminder") && widget->isVisible() &&
                widget->findChild<QLabel*>()->text() == text)
                ++shown;
        return shown;
    }
    // Closes pop-ups whether they are visible or not, then processes events so the close events
    // are handled before the next step.
    static void CloseReminderWindows() {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == QStringLiteral("reminder"))
                widget->close();
        QCoreApplication::processEvents();
    }

    // The reminders sheet opened from the File menu's command, handled by `work`.
    void WithSheet(const std::function<void(CRemindersSheet&)>& work) {
        // The answer captures work by reference. It is set only for the length of RunCommand and
        // cleared afterwards, so a later modal dialog never calls a work that no longer exists.
        // Returning Accepted ends the dialog as if OK was pressed.
        modalAnswer_ = [&](QDialog& dialog) {
            dialog.show(); // laid out, so clicks land where a user's would
            work(static_cast<CRemindersSheet&>(dialog));
            return int(QDialog::Accepted);
        };
        app_->Frame()->RunCommand(kCmdReminders);
        modalAnswer_ = nullptr;
    }

    // Texts of the first three columns: message, time, recurrence. It expects each of these cells
    // to have an item.
    static QStringList Row(QTableWidget* table, int row) {
        return {table->item(row, 0)->text(), table->item(row, 1)->text(), table->item(row, 2)->text()};
    }

    // Seconds of local time, 0 until UseSimulatedClock sets it.
    std::atomic<LocalSeconds> now_{0};
};

TEST_F(RemindersSheetTest, TenMinutesBeforeSunsetOnFridaysIsArmedAndFiresOnceAtItsMinute) {
    // The clock is set before Start, so the program arms its reminders at this time.
    UseSimulatedClock(LocalSecondsOf({2024, 4, 15, 12, 0, 0, 0})); // a Monday, in Jerusalem
    Start();
    WithSheet([&](CRemindersSheet& sheet) {
        EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Reminders"));
        EXPECT_EQ(sheet.Pages()->tabText(0), QStringLiteral("Add new reminder"));
        EXPECT_EQ(sheet.Pages()->tabText(1), QStringLiteral("List reminders"));
        CSetReminderPage* page = sheet.AddPage();
        QPushButton* save = page->SaveButton();
        QTest::keyClicks(page->Message(), QStringLiteral("Shabbat is coming"));
        EXPECT_FALSE(save->isEnabled()) << "no time yet";
        QTest::mouseClick(page->Control(kCtlHalachic), Qt::LeftButton);
        EXPECT_FALSE(page->TimePicker()->isEnabled());
        EXPECT_TRUE(page->Zman()->isEnabled());
        // The minute list holds 61 entries, 0 to 60, so index 10 is 10 minutes, as the row text
        // "10 min before" confirms.
        EXPECT_EQ(page->Zman()->count(), 11);
        EXPECT_EQ(page->Minutes()->count(), 61);
        EXPECT_FALSE(page->Control(kCtlBefore)->isEnabled()) << "no minutes yet";
        page->Zman()->setCurrentIndex(page->Zman()->findText(QStringLiteral("Shkiat Hachama")));
        page->Minutes()->setCurrentIndex(10);
        EXPECT_TRUE(page->Control(kCtlBefore)->isEnabled());
        QTest::mouseClick(page->Control(kCtlBefore), Qt::LeftButton);
        QTest::mouseClick(page->Control(kCtlWeekdays), Qt::LeftButton);
        EXPECT_TRUE(page->Weekday(5)->isEnabled());
        EXPECT_FALSE(page->HebrewDayList()->isEnabled());
        EXPECT_FALSE(save->isEnabled()) << "no weekday set yet";
        // Weekday 5 is Friday: the row shows "Fr " and the stored weekdays have a 1 at index 5.
        QTest::mouseClick(page->Weekday(5), Qt::LeftButton);
        EXPECT_TRUE(save->isEnabled());
        QTest::mouseClick(save, Qt::LeftButton);
        EXPECT_TRUE(page->Message()->text().isEmpty()) << "the page is cleared";
        EXPECT_FALSE(save->isEnabled());
        QTableWidget* list = sheet.ListPage()->Table();
        ASSERT_EQ(list->rowCount(), 1);
        EXPECT_EQ(Row(list, 0), (QStringList{QStringLiteral("Shabbat is coming"),
                                             QStringLiteral("10 min before Shkiat Hachama"), QStringLiteral("Fr ")}));
    });
    EXPECT_TRUE(messages_.empty());

    // Saved as the file wants it.
    const std::vector<_reminder> stored = ReadReminders(Folder() / "reminders.ini");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].timeKind, kReminderTimeZman);
    EXPECT_EQ(stored[0].zman, kZmanShkia);
    // "Before" is stored as a negative offset: 10 minutes before gives -10.
    EXPECT_EQ(stored[0].offset, -10);
    EXPECT_EQ(stored[0].recurrence, kReminderWeekdays);
    EXPECT_EQ(stored[0].weekdays, (std::array<int, 7>{0, 0, 0, 0, 0, 1, 0}));

    // Armed for Friday's sunset in Jerusalem, as the month's own day model gives it.
    const int id = ProgramReminders().Count();
    // Expected sunset comes from the same table inputs and location the view uses, so the test
    // does not depend on a separately computed time. The check only bounds it to 19:00–19:29.
    auto sunsetOn = [this](const DATE_STRUCT& day) {
        DAY_INPUTS inputs = View()->Table().DayInputs();
        inputs.location = View()->Location();
        DAY_FACTS facts;
        CDayBuilder(inputs, TimesView::WholeDay).Build(day, kDayZmanim, facts);
        const CLOCK_TIME time = ZmanOf(facts.zmanim, DayZman::Shkia).time;
        EXPECT_TRUE(time.hour == 19 && time.minute < 30) << time.hour << ":" << time.minute;
        return LocalSecondsOfDay(day.dayNumber, time.hour, time.minute, 0);
    };
    // April 19 2024 is the Friday after Monday April 15. 600 s is the 10-minute offset.
    const LocalSeconds due = sunsetOn(Civil(2024, 4, 19)) - 600;
    ASSERT_EQ(Alarms().DueTime(id), due);

    // A second before: nothing. At the minute: one message. Still that minute: no other.
    now_.store(due - 1);
    LetTheSchedulerScan();
    EXPECT_EQ(ShownReminders(QStringLiteral("Shabbat is coming")), 0);
    now_.store(due);
    LetTheSchedulerScan();
    EXPECT_EQ(ShownReminders(QStringLiteral("Shabbat is coming")), 1);
    now_.store(due + 30);
    LetTheSchedulerScan();
    LetTheSchedulerScan();
    EXPECT_EQ(ShownReminders(QStringLiteral("Shabbat is coming")), 1);
    // And it waits for next Friday's sunset.
    EXPECT_EQ(Alarms().DueTime(id), sunsetOn(Civil(2024, 4, 26)) - 600);
}

TEST_F(RemindersSheetTest, ListShowsEachKindAndDeleteRemovesFromListFileAndAlarms) {
    Start();
    // Every reminder gets the same weekdays (Su, Fr, Sa), Hebrew day 30 and civil day 31. The list
    // then shows only the field its recurrence uses.
    auto make = [](const wchar_t* msg, int kind, int hour, int minute, int zman, int offset, int recurrence) {
        _reminder r;
        r.msg = msg;
        r.timeKind = kind;
        r.hour = hour;
        r.minute = minute;
        r.zman = zman;
        r.offset = offset;
        r.recurrence = recurrence;
        r.weekdays = {1, 0, 0, 0, 0, 1, 1};
        r.hebrewDay = 30;
        r.civilDay = 31;
        return r;
    };
    for (const _reminder& r : {make(L"Noon", kReminderTimeClock, 12, 5, 0, 0, kReminderDaily),
                               make(L"Late", kReminderTimeClock, 13, 5, 0, 0, kReminderWeekdays),
                               make(L"Dawn", kReminderTimeZman, 0, 0, kZmanAlot, 25, kReminderHebrewDay),
                               make(L"Plag", kReminderTimeZman, 0, 0, kZmanPlagHamincha, 0, kReminderCivilDay)})
        AddReminder(r);
    WithSheet([&](CRemindersSheet& sheet) {
        QTableWidget* list = sheet.ListPage()->Table();
        ASSERT_EQ(list->rowCount(), 4);
        // The 12-hour clock of a fresh start.
        EXPECT_EQ(Row(list, 0), (QStringList{"Noon", "12:05 PM", "daily"}));
        // Each weekday abbreviation is followed by a space, trailing one included.
        EXPECT_EQ(Row(list, 1), (QStringList{"Late", "1:05 PM", "Su Fr Sa "}));
        // A positive offset reads "after". An offset of 0 shows the zman name alone.
        EXPECT_EQ(Row(list, 2), (QStringList{"Dawn", "25 min after Alot Hashachar", "day 30 of every Hebrew month"}));
        EXPECT_EQ(Row(list, 3), (QStringList{"Plag", "Plag Hamincha", "day 31 of every civil month"}));
        QPushButton* remove = sheet.ListPage()->DeleteButton();
        // Delete stays disabled until a row is selected.
        EXPECT_FALSE(remove->isEnabled());
        list->selectRow(1);
        EXPECT_TRUE(remove->isEnabled());
        QTest::mouseClick(remove, Qt::LeftButton);
        ASSERT_EQ(list->rowCount(), 3);
        EXPECT_EQ(list->item(1, 0)->text(), QStringLiteral("Dawn"));
    });
    // The deleted "Late" was id 2. "Noon", id 1, keeps its alarm, so deleting does not move the
    // other reminders' ids onto the removed one.
    EXPECT_FALSE(Alarms().DueTime(2).has_value()) << "a deleted reminder is not waiting";
    EXPECT_TRUE(Alarms().DueTime(1).has_value());
    const std::vector<_reminder> stored = ReadReminders(Folder() / "reminders.ini");
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored[1].msg, L"Dawn");
    EXPECT_TRUE(std::filesystem::exists(Folder() / "reminders.ini.txt"));
}

// 12 selects the 12-hour form and 24 the 24-hour form. Hours are never zero-padded.
TEST(ReminderTexts, ClockTimesFollowTheClockPreference) {
    struct Case {
        int hour, minute, clock;
        const char* text;
    };
    // Noon is 12 PM, midnight 12 AM; minutes keep two digits.
    constexpr Case kCases[] = {
        {12, 5, 12, "12:05 PM"}, {13, 5, 12, "1:05 PM"}, {0, 5, 12, "12:05 AM"},
        {7, 0, 12, "7:00 AM"},   {23, 59, 12, "11:59 PM"}, {7, 5, 24, "7:05"}, {0, 0, 24, "0:00"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        // Only the time kind and clock fields are set; the text depends on no other field for a
        // clock reminder.
        _reminder r;
        r.timeKind = kReminderTimeClock;
        r.hour = c.hour;
        r.minute = c.minute;
        EXPECT_EQ(ReminderTimeText(r, c.clock), QString::fromLatin1(c.text));
    }
}

} // namespace
} // namespace vessant::ui
