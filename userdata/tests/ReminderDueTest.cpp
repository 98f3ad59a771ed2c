/*
 * Checks how NextDueTime picks a reminder's next due moment, how ReminderRecursOn decides whether
 * a reminder falls on a given day, and that LocalSeconds and local time fields convert both ways.
 * NextDueTime is called with the reminder, the current LocalSeconds, a zman clock function and a
 * date set to the UK transition. Results are compared as formatted text, so a failure prints two
 * readable times. Case tables carry a reason that SCOPED_TRACE prints with any failing
 * expectation.
 */
#include "userdata/Reminders.h"

#include "calendar/DateOperations.h"

#include <gtest/gtest.h>

using namespace vessant;

namespace {

// Builds a LocalSeconds from calendar fields through LocalSecondsOf. The seconds default to 0, so
// most cases name only the hour and minute.
LocalSeconds At(int year, int month, int day, int hour, int minute, int second = 0) {
    return LocalSecondsOf(platform::LOCAL_TIME{year, month, day, hour, minute, second, 0});
}

// Formats an optional time as YYYY-MM-DD HH:MM:SS, or "none" when it is empty. An expected "never
// due" and an actual value then both show in a failure message.
std::string Text(std::optional<LocalSeconds> seconds) {
    if (!seconds)
        return "none";
    const auto t = LocalTimeOf(*seconds);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day,
                  t.hour, t.minute, t.second);
    return text;
}

// Sets only the clock time and the recurrence. Every other field, such as the weekdays and the
// month days, keeps its _reminder default, and the no-defined-time test relies on this for a
// weekday reminder with no days chosen.
_reminder ClockReminder(int hour, int minute, int recurrence) {
    _reminder r;
    r.timeKind = kReminderTimeClock;
    r.hour = hour;
    r.minute = minute;
    r.recurrence = recurrence;
    return r;
}

// A zman clock that differs from day to day: 16:00 plus the day number modulo 60
// minutes, so a due time taken from the wrong day shows.
bool TestZman(int zman, const DATE_STRUCT& day, int& hour, int& minute) {
    if (zman != kZmanShkia)
        return false;
    hour = 16;
    // The day number modulo 60 keeps the minute in 0..59; day number 2460679, for one, gives
    // 16:19.
    minute = day.dayNumber % 60;
    return true;
}

// Computes the expected zman for a civil date the same way TestZman does, through a UK-transition
// DATE_STRUCT. Expectations therefore follow the clock without hand-written minutes.
LocalSeconds TestZmanOn(int year, int month, int day) {
    DATE_STRUCT date;
    SetTransition(date, kTransitionUK);
    SetCivilDate(date, year, month, day);
    return At(year, month, day, 16, date.dayNumber % 60);
}

DATE_STRUCT UK() {
    DATE_STRUCT date;
    SetTransition(date, kTransitionUK);
    SetDayNumber(date, 2460000);
    return date;
}

} // namespace

TEST(ReminderDue, NextDueTimeForEachRecurrence) {
    _reminder fridays = ClockReminder(9, 0, kReminderWeekdays);
    fridays.weekdays = {0, 0, 0, 0, 0, 1, 0};
    _reminder monThu = ClockReminder(9, 0, kReminderWeekdays);
    monThu.weekdays = {0, 1, 0, 0, 1, 0, 0};
    _reminder hebrew30 = ClockReminder(12, 0, kReminderHebrewDay);
    hebrew30.hebrewDay = 30;
    _reminder hebrew5 = ClockReminder(12, 0, kReminderHebrewDay);
    hebrew5.hebrewDay = 5;
    _reminder civil31 = ClockReminder(6, 30, kReminderCivilDay);
    civil31.civilDay = 31;
    _reminder sunset = {};
    sunset.timeKind = kReminderTimeZman;
    sunset.zman = kZmanShkia;
    sunset.offset = -10;

    struct Case {
        const char* why;
        _reminder reminder;
        LocalSeconds now;
        std::optional<LocalSeconds> due;
    };
    // Each row gives the reminder, "now" and the expected due time. A due time equal to now is not
    // returned, so 07:00 armed at 07:00:00 moves to the next day while 06:59:59 keeps today. A
    // month day past the month's end falls on its last day: Hebrew 30 in a 29-day Tevet gives the
    // 29th, and civil 31 gives 28 or 29 February or 30 April. A zman offset of -10 is applied as
    // 600 seconds before the clock's time.
    const Case cases[] = {
        {"07:00 daily created at 08:00: tomorrow", ClockReminder(7, 0, kReminderDaily),
         At(2025, 1, 3, 8, 0), At(2025, 1, 4, 7, 0)},
        {"09:00 daily created at 08:00: today", ClockReminder(9, 0, kReminderDaily),
         At(2025, 1, 3, 8, 0), At(2025, 1, 3, 9, 0)},
        {"armed again in the second it fired: tomorrow", ClockReminder(7, 0, kReminderDaily),
         At(2025, 1, 3, 7, 0, 0), At(2025, 1, 4, 7, 0)},
        {"one second before: today", ClockReminder(7, 0, kReminderDaily),
         At(2025, 1, 3, 6, 59, 59), At(2025, 1, 3, 7, 0)},
        {"daily across the year's end", ClockReminder(7, 0, kReminderDaily),
         At(2024, 12, 31, 23, 0), At(2025, 1, 1, 7, 0)},
        // 3 January 2025 is a Friday.
        {"Friday only, created on a Friday after its time: a week later", fridays,
         At(2025, 1, 3, 10, 0), At(2025, 1, 10, 9, 0)},
        {"Friday only, on a Friday before its time: today", fridays, At(2025, 1, 3, 8, 0),
         At(2025, 1, 3, 9, 0)},
        {"Monday and Thursday from a Tuesday: Thursday", monThu, At(2024, 12, 31, 8, 0),
         At(2025, 1, 2, 9, 0)},
        {"Monday and Thursday from Thursday evening: Monday", monThu, At(2025, 1, 2, 20, 0),
         At(2025, 1, 6, 9, 0)},
        // Tevet 5785 (1-29 January 2025) has 29 days; Shevat 30 (ends 28 February).
        {"day 30 of a 29-day Hebrew month: the 29th", hebrew30, At(2025, 1, 10, 8, 0),
         At(2025, 1, 29, 12, 0)},
        {"after it: day 30 of the next month", hebrew30, At(2025, 1, 29, 12, 0, 1),
         At(2025, 2, 28, 12, 0)},
        {"on 30 Kislev itself before its time", hebrew30, At(2024, 12, 31, 11, 0),
         At(2024, 12, 31, 12, 0)},
        {"day 5 already past: next month's 5th", hebrew5, At(2025, 1, 10, 8, 0),
         At(2025, 2, 3, 12, 0)},
        {"day 31 of April: the 30th", civil31, At(2025, 4, 2, 8, 0), At(2025, 4, 30, 6, 30)},
        {"day 31 in a common February: the 28th", civil31, At(2025, 2, 1, 0, 0),
         At(2025, 2, 28, 6, 30)},
        {"day 31 in a leap February: the 29th", civil31, At(2024, 2, 29, 6, 0),
         At(2024, 2, 29, 6, 30)},
        {"day 31 after January's: the end of February", civil31, At(2025, 1, 31, 7, 0),
         At(2025, 2, 28, 6, 30)},
        {"10 minutes before the zman: 600 seconds before it", sunset, At(2025, 1, 3, 8, 0),
         TestZmanOn(2025, 1, 3) - 600},
        {"after today's: tomorrow's zman, less 600 seconds", sunset,
         TestZmanOn(2025, 1, 3) - 600, TestZmanOn(2025, 1, 4) - 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // TestZman answers only kZmanShkia, so a zman reminder of any other kind gets no time from
        // it.
        EXPECT_EQ(Text(NextDueTime(c.reminder, c.now, TestZman, UK())), Text(c.due));
    }
}

// Each reminder here lacks something NextDueTime needs: a weekday recurrence with no day marked,
// no time kind, zman 13, a zman the test clock refuses, recurrence 7, and a Hebrew-day recurrence
// with hebrewDay left at its default. Every one must give no due time.
TEST(ReminderDue, RemindersWithoutADefinedTimeAreNeverDue) {
    const LocalSeconds now = At(2025, 1, 3, 8, 0);
    _reminder noDays = ClockReminder(9, 0, kReminderWeekdays);
    _reminder noTime = ClockReminder(9, 0, kReminderDaily);
    noTime.timeKind = kReminderTimeNone;
    _reminder badZman;
    badZman.timeKind = kReminderTimeZman;
    badZman.zman = 13;
    _reminder otherZman = badZman;
    otherZman.zman = kZmanAlot;   // the test clock has no dawn
    _reminder badRecurrence = ClockReminder(9, 0, 7);
    _reminder noHebrewDay = ClockReminder(9, 0, kReminderHebrewDay);
    for (const _reminder& r : {noDays, noTime, badZman, otherZman, badRecurrence, noHebrewDay})
        EXPECT_FALSE(NextDueTime(r, now, TestZman, UK()));
    // The same dawn reminder must also give no due time when a default-constructed
    // ZmanClockFunction is passed.
    EXPECT_FALSE(NextDueTime(otherZman, now, ZmanClockFunction(), UK())) << "no location";

}

// The round trips cover the epoch, the last second of a leap day, a time before the epoch, and 1
// March 2100, which follows a 28-day February. Since 2 January 1970 is 86400, 31 December 1969 at
// 12:00 is -43200.
TEST(ReminderDue, LocalSecondsRoundTrip) {
    for (LocalSeconds s : {At(1970, 1, 1, 0, 0), At(2024, 2, 29, 23, 59, 59), At(1969, 12, 31, 12, 0),
                           At(2100, 3, 1, 0, 0, 1)}) {
        const auto t = LocalTimeOf(s);
        EXPECT_EQ(LocalSecondsOf(t), s);
    }
    EXPECT_EQ(At(1970, 1, 2, 0, 0), 86400);
    // Pins DayNumberOf's numbering with one known day: 16 September 2023 is 2460204.
    EXPECT_EQ(DayNumberOf(platform::LOCAL_TIME{2023, 9, 16, 0, 0, 0, 0}), 2460204);
}

// The days a reminder comes up on, for a calendar file: a day of the month past the
// month's end stands on its last day; a deleted reminder comes up on none.
TEST(ReminderDue, DaysAReminderComesUpOn) {
    _reminder weekdays = ClockReminder(7, 0, kReminderWeekdays);
    weekdays.weekdays = {0, 1, 0, 0, 0, 1, 0}; // Monday and Friday
    _reminder civil31 = ClockReminder(7, 0, kReminderCivilDay);
    civil31.civilDay = 31;
    _reminder hebrew30 = ClockReminder(7, 0, kReminderHebrewDay);
    hebrew30.hebrewDay = 30;
    _reminder deleted = ClockReminder(7, 0, kReminderDaily);
    deleted.deleted = 1;
    // Both builders fail the test through EXPECT_TRUE if the date is rejected, so a mistyped
    // fixture date is reported.
    const auto civil = [](int y, int m, int d) {
        DATE_STRUCT date;
        SetTransition(date, kTransitionUK);
        EXPECT_TRUE(SetCivilDate(date, y, m, d));
        return date;
    };
    const auto hebrew = [](int y, int m, int d) {
        DATE_STRUCT date;
        SetTransition(date, kTransitionUK);
        EXPECT_TRUE(SetHebrewDate(date, y, m, d));
        return date;
    };
    struct Case {
        const _reminder* reminder;
        DATE_STRUCT day;
        bool comesUp;
    };
    // A month day past the month's end comes up only on the month's last day. Civil 31 comes up on
    // 28 February 2025, but not on 28 February 2024, whose month runs to the 29th. It also does
    // not come up on 30 March, which is not March's last day.
    const Case kCases[] = {
        {&weekdays, civil(2025, 3, 3), true},   // Monday
        {&weekdays, civil(2025, 3, 4), false},  // Tuesday
        {&weekdays, civil(2025, 3, 7), true},   // Friday
        {&civil31, civil(2025, 1, 31), true},
        {&civil31, civil(2025, 4, 30), true},
        {&civil31, civil(2025, 2, 28), true},
        {&civil31, civil(2024, 2, 28), false},  // 2024 has 29 February
        {&civil31, civil(2024, 2, 29), true},
        {&civil31, civil(2025, 3, 30), false},
        {&hebrew30, hebrew(5785, 8, 30), true}, // Nisan has 30 days
        {&hebrew30, hebrew(5785, 8, 29), false},
        {&hebrew30, hebrew(5785, 9, 29), true}, // Iyar has 29
        {&deleted, civil(2025, 3, 3), false},
    };
    for (const Case& c : kCases) {
        // Case has no reason text, so the trace is built from the row's civil date fields and its
        // recurrence number.
        SCOPED_TRACE(std::to_string(c.day.civYear) + "-" + std::to_string(c.day.civMonth) + "-" +
                     std::to_string(c.day.civDay) + " recurrence " + std::to_string(c.reminder->recurrence));
        EXPECT_EQ(ReminderRecursOn(*c.reminder, c.day), c.comesUp);
    }
}
