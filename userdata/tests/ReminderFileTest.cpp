/*
 * Checks the reminders.ini reader and writer, and the CReminders table that saves through them
 * while keeping a CAlarmTable in step. Reading uses fixtures from TestFiles. Writing is compared
 * byte for byte with UTF-16LE text behind a byte-order mark, with CRLF line ends and keys in a set
 * order. The table tests follow one folder through add, delete, save, a size-capped write and a
 * reload, then check that a reminders.ini that cannot be read is left as it is.
 */
#include "userdata/ReminderFile.h"
#include "userdata/Reminders.h"

#include "platform/TextCodec.h"
#include "userdata/tests/TestFiles.h"

#include <gtest/gtest.h>

using namespace vessant;
using namespace vessant::testing_files;

namespace {

// FF FE is the UTF-16 little-endian byte-order mark that the written files begin with.
std::string Utf16File(std::wstring_view text) {
    return "\xFF\xFE" + platform::Utf16LeFromWide(text);
}

// Recurrence keeps its default. The bare fixture reminder reads back as kReminderDaily, and a
// daily reminder serializes with no repeat key.
_reminder Clock(std::wstring msg, int hour, int minute) {
    _reminder r;
    r.msg = std::move(msg);
    r.timeKind = kReminderTimeClock;
    r.hour = hour;
    r.minute = minute;
    return r;
}

} // namespace

TEST(ReminderFile, LoadsWithTheLaterRuleOverridingTheEarlier) {
    const auto reminders = ReadReminders(Fixture("reminders.ini"));
    ASSERT_EQ(reminders.size(), 4u);

    const _reminder& both = reminders[0];
    EXPECT_EQ(both.id, 1);
    EXPECT_EQ(both.msg, L"Pay the rent");
    EXPECT_EQ(both.recurrence, kReminderCivilDay) << "repeat cdom overrides repeat hdom";
    EXPECT_EQ(both.civilDay, 7);
    // When a section repeats a setting, the key read last decides the recurrence, but the value
    // from the overridden key is still stored: hebrewDay stays 5 even though the recurrence is the
    // civil day.
    EXPECT_EQ(both.hebrewDay, 5);
    EXPECT_EQ(both.timeKind, kReminderTimeClock);
    EXPECT_EQ(both.hour, 7);
    EXPECT_EQ(both.minute, 30);

    const _reminder& candles = reminders[1];
    EXPECT_EQ(candles.id, 2);
    EXPECT_EQ(candles.timeKind, kReminderTimeZman) << "time zman overrides time clock";
    EXPECT_EQ(candles.zman, kZmanShkia);
    EXPECT_EQ(candles.offset, -18);
    EXPECT_EQ(candles.recurrence, kReminderWeekdays);
    EXPECT_EQ(candles.weekdays, (std::array<int, 7>{0, 0, 0, 0, 0, 1, 0}));
    EXPECT_EQ(candles.autoClose, 1);

    const _reminder& bare = reminders[2];
    EXPECT_EQ(bare.msg, L"Only a message");
    EXPECT_EQ(bare.timeKind, kReminderTimeNone);
    EXPECT_EQ(bare.recurrence, kReminderDaily);
    EXPECT_EQ(bare.popup, 1);
    EXPECT_EQ(bare.enabled, 1);
    EXPECT_EQ(bare.autoClose, 0);
    EXPECT_EQ(bare.deleted, 0);

    const _reminder& old = reminders[3];
    EXPECT_EQ(old.recurrence, kReminderHebrewDay);
    EXPECT_EQ(old.hebrewDay, 30);
    EXPECT_EQ(old.hour, 21);
    EXPECT_EQ(old.minute, 5);
    EXPECT_EQ(old.popup, 0);
    EXPECT_EQ(old.alarm, L"chime.wav");
    EXPECT_EQ(old.deleted, 1);
    EXPECT_EQ(old.enabled, 0);

    // A missing file reads as an empty list, not as an error.
    EXPECT_TRUE(ReadReminders(FreshFolder("none") / "reminders.ini").empty());
}

TEST(ReminderFile, WritesTheKeysInOrderAndSkipsDeletedReminders) {
    _reminder daily = Clock(L"Daf yomi", 7, 5);
    _reminder weekly;
    weekly.msg = L"Candles";
    weekly.timeKind = kReminderTimeZman;
    weekly.zman = kZmanShkia;
    weekly.offset = -10;
    weekly.recurrence = kReminderWeekdays;
    weekly.weekdays = {0, 1, 0, 1, 0, 1, 0};
    weekly.autoClose = 1;
    _reminder gone = Clock(L"gone", 1, 1);
    gone.deleted = 1;
    _reminder hebrew = Clock(L"Rosh Chodesh\r\nmsg=forged", 20, 0);
    hebrew.recurrence = kReminderHebrewDay;
    hebrew.hebrewDay = 30;
    hebrew.popup = 0;        // never written
    hebrew.alarm = L"x";     // never written
    _reminder civil;
    civil.msg = L"Rent";
    civil.timeKind = kReminderTimeZman;
    civil.zman = kZmanAlot;
    civil.offset = 15;
    civil.recurrence = kReminderCivilDay;
    civil.civilDay = 31;

    const std::string bytes = SerializeReminders({&daily, &weekly, &gone, &hebrew, &civil});
    // Sections are renumbered 1 to 4 in the order given, skipping the deleted reminder. Popup and
    // alarm are not written, a daily recurrence writes no repeat key, and a zman time is written
    // as the zman number followed by the offset. Each CR and LF in a message becomes a space, so
    // "\r\nmsg=forged" stays inside the msg value instead of starting a line of its own.
    EXPECT_EQ(bytes, Utf16File(L"[1]\r\nmsg=Daf yomi\r\ntime clock=7:5\r\nenabled=1\r\nauto close=0\r\n"
                               L"[2]\r\nmsg=Candles\r\ntime zman=10,-10\r\n"
                               L"repeat weekdays=0,1,0,1,0,1,0\r\nenabled=1\r\nauto close=1\r\n"
                               L"[3]\r\nmsg=Rosh Chodesh  msg=forged\r\ntime clock=20:0\r\n"
                               L"repeat hdom=30\r\nenabled=1\r\nauto close=0\r\n"
                               L"[4]\r\nmsg=Rent\r\ntime zman=1,15\r\nrepeat cdom=31\r\n"
                               L"enabled=1\r\nauto close=0\r\n"));

    const auto folder = FreshFolder("roundtrip");
    // WriteReminders returns an error code, which is empty on success.
    ASSERT_FALSE(WriteReminders(folder / "reminders.ini", {&daily, &weekly, &gone, &hebrew, &civil}));
    const auto back = ReadReminders(folder / "reminders.ini");
    ASSERT_EQ(back.size(), 4u);
    EXPECT_EQ(back[1].weekdays, weekly.weekdays);
    EXPECT_EQ(back[1].offset, -10);
    EXPECT_EQ(back[2].msg, L"Rosh Chodesh  msg=forged");
    EXPECT_EQ(back[2].recurrence, kReminderHebrewDay);
    EXPECT_EQ(back[3].civilDay, 31);
    EXPECT_EQ(back[3].recurrence, kReminderCivilDay);
    // Serializing what was read back gives the same bytes as the originals, so every written field
    // survives the round trip.
    EXPECT_EQ(SerializeReminders({&back[0], &back[1], &back[2], &back[3]}),
              SerializeReminders({&daily, &weekly, &hebrew, &civil}));
}

TEST(ReminderFile, DeleteLeavesTheNextFileAndThePreviousGenerationSurvives) {
    const auto folder = FreshFolder("table");
    CAlarmTable alarms;
    CReminders reminders(alarms);
    reminders.SetFolder(folder);
    std::error_code saved;
    const int first = reminders.Add(Clock(L"first\nline", 7, 0), &saved);
    EXPECT_FALSE(saved);
    const int second = reminders.Add(Clock(L"second", 8, 0), &saved);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    // Add turns the newline in "first\nline" into a space before storing the message.
    EXPECT_EQ(reminders.Find(first)->msg, L"first line");
    EXPECT_TRUE(alarms.DueTime(first)) << "an added reminder is armed";
    const std::string withBoth = ReadBytes(folder / "reminders.ini");

    EXPECT_TRUE(reminders.Delete(first));
    EXPECT_FALSE(alarms.DueTime(first)) << "a waiting alarm is cancelled at once";
    EXPECT_FALSE(reminders.Arm(first)) << "a deleted reminder is never armed again";
    ASSERT_FALSE(reminders.Save());
    // Save keeps what reminders.ini held before, here the file with both reminders, as
    // reminders.ini.txt.
    EXPECT_EQ(ReadBytes(folder / "reminders.ini.txt"), withBoth);
    const auto left = ReadReminders(folder / "reminders.ini");
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].msg, L"second");
    EXPECT_FALSE(reminders.Delete(99));

    // A new reminder continues the count, even past a deleted one.
    EXPECT_EQ(reminders.Add(Clock(L"third", 9, 0)), 3);

    // A write that fails half-way is reported and the file survives.
    const std::string before = ReadBytes(folder / "reminders.ini");
    {
        // FileSizeLimit caps file writes at the current size plus 64 bytes until the block ends.
        // Each Add reports file_too_large through saved, and reminders.ini keeps its previous
        // bytes.
        FileSizeLimit limit(before.size() + 64);
        for (int i = 0; i < 3; ++i) {
            reminders.Add(Clock(L"one of many reminders that no longer fit on the disk", 9, i),
                          &saved);
            EXPECT_EQ(saved, std::errc::file_too_large);
        }
    }
    EXPECT_EQ(ReadBytes(folder / "reminders.ini"), before);
    // The six rows are the deleted first, second, third, and the three that did not fit.
    EXPECT_EQ(reminders.Table().size(), 6u) << "the reminders stay in the table";

    // Loading gives fresh ids and drops alarms armed under the old ones.
    reminders.Load();
    EXPECT_EQ(reminders.Count(), 2);
    EXPECT_EQ(reminders.Find(2)->msg, L"third");
    EXPECT_EQ(alarms.Count(), 0);
    reminders.Shutdown();
}

// A reminders.ini that cannot be read still holds the user's reminders: a new one must not
// replace them with a file of that one reminder.
TEST(ReminderFile, AFileThatCannotBeReadIsNeverSavedOver) {
    const auto folder = FreshFolder("unreadable");
    std::filesystem::create_directory(folder / "reminders.ini");
    CAlarmTable alarms;
    CReminders reminders(alarms);
    reminders.SetFolder(folder);
    // With a directory standing where the file should be, Load returns is_a_directory. Add then
    // reports the same error and writes nothing, and no reminders.ini.txt is made from the
    // directory.
    EXPECT_EQ(reminders.Load(), std::errc::is_a_directory);
    std::error_code saved;
    reminders.Add(Clock(L"new", 7, 0), &saved);
    EXPECT_EQ(saved, std::errc::is_a_directory);
    EXPECT_EQ(reminders.Count(), 1) << "the reminder stays in the table";
    EXPECT_TRUE(std::filesystem::is_directory(folder / "reminders.ini"));
    EXPECT_FALSE(std::filesystem::exists(folder / "reminders.ini.txt"));
    reminders.Shutdown();
}
