// The iCalendar file: content lines (escaping, folding, line ends), clock times turned to
// UTC across a change of the clocks, each kind of entry on its own and all together,
// stable and unique UIDs, the user's events and reminders, the edges of the range and a
// write that fails.

#include "dayview/IcsClock.h"
#include "dayview/IcsExport.h"
#include "dayview/IcsLines.h"

#include "dayview/DayBuilder.h"
#include "dayview/IcsTextIds.h"
#include "dayview/tests/TestDays.h"
#include "testsupport/EnglishTexts.h"
#include "testsupport/TestFiles.h"
#include "text/TextTable.h"
#include "userdata/EventList.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace vessant {
namespace {

using testsupport::Civil;
using testsupport::Hebrew;
using testsupport::Jerusalem;
using testsupport::NewYork;

// One VEVENT: property name (parameters dropped) to value; VALARM lines under "ALARM:".
using Entry = std::map<std::string, std::string>;

std::string Utf8(std::wstring_view text) {
    std::string out;
    for (const wchar_t ch : text)
        out += static_cast<char>(ch); // ASCII texts only
    return out;
}

// Unfolds the content lines, checking that each physical line ends with CR LF and holds
// at most 75 octets.
std::vector<std::string> Unfold(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", at);
        EXPECT_NE(end, std::string::npos) << "a line without CR LF at " << at;
        if (end == std::string::npos)
            break;
        const std::string physical = bytes.substr(at, end - at);
        EXPECT_LE(physical.size(), 75u) << physical;
        EXPECT_EQ(physical.find('\n'), std::string::npos);
        if (!physical.empty() && physical[0] == ' ' && !lines.empty())
            lines.back() += physical.substr(1);
        else
            lines.push_back(physical);
        at = end + 2;
    }
    return lines;
}

std::vector<Entry> Entries(const std::string& bytes) {
    std::vector<Entry> entries;
    bool inAlarm = false;
    for (const std::string& line : Unfold(bytes)) {
        const std::size_t colon = line.find(':');
        const std::string name = line.substr(0, std::min(colon, line.find(';')));
        const std::string value = line.substr(colon + 1);
        if (line == "BEGIN:VEVENT")
            entries.emplace_back();
        else if (line == "BEGIN:VALARM")
            inAlarm = true;
        else if (line == "END:VALARM")
            inAlarm = false;
        else if (!entries.empty() && line != "END:VEVENT" && line != "END:VCALENDAR")
            entries.back()[(inAlarm ? "ALARM:" : "") + name] = value;
    }
    return entries;
}

ICS_REQUEST Request(const LOC_STRUCT& where, const DATE_STRUCT& first, const DATE_STRUCT& last, unsigned kinds) {
    ICS_REQUEST request;
    request.inputs.location = where;
    request.firstDay = first.dayNumber;
    request.lastDay = last.dayNumber;
    request.kinds = kinds;
    request.stamp = 1735689600; // 2025-01-01 00:00 UTC
    return request;
}

std::string Bytes(const ICS_REQUEST& request, int* count = nullptr) {
    std::string bytes;
    EXPECT_TRUE(IcsCalendarBytes(request, bytes, count));
    return bytes;
}

std::vector<Entry> WithSummary(const std::vector<Entry>& entries, const std::string& summary) {
    std::vector<Entry> out;
    for (const Entry& e : entries)
        if (e.at("SUMMARY") == summary)
            out.push_back(e);
    return out;
}

class IcsExport : public testsupport::EnglishTexts {};

TEST(IcsLines, EscapesTextValues) {
    struct Case {
        const wchar_t* text;
        const char* written;
    };
    constexpr Case kCases[] = {
        {L"Rosh Hashanah 1", "Rosh Hashanah 1"},
        {L"a,b;c\\d", "a\\,b\\;c\\\\d"},
        {L"two\nlines", "two\\nlines"},
        {L"two\r\nlines\rthree", "two\\nlines\\nthree"},
        {L"bell\a and tab\t", "bell and tab\t"},
        {L"Taanit BH\"B", "Taanit BH\"B"},
        {L"\x05E4\x05E1\x05D7", "\xD7\xA4\xD7\xA1\xD7\x97"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.written);
        EXPECT_EQ(IcsEscapeText(c.text), c.written);
    }
}

TEST(IcsLines, FoldsLongLinesAt75OctetsWithoutSplittingACharacter) {
    // Hebrew letters are two octets each: an odd start pushes every fold point onto the
    // middle of a letter unless the writer steps back.
    std::wstring text = L"x";
    for (int i = 0; i < 200; ++i)
        text += static_cast<wchar_t>(0x05D0 + i % 27);
    std::string out;
    CIcsLines lines(out);
    lines.Text("DESCRIPTION", text);
    lines.Raw("END", "VEVENT");
    const std::vector<std::string> unfolded = Unfold(out);
    ASSERT_EQ(unfolded.size(), 2u);
    EXPECT_EQ(unfolded[0], "DESCRIPTION:" + IcsEscapeText(text));
    EXPECT_EQ(unfolded[1], "END:VEVENT");
    std::size_t at = 0;
    while ((at = out.find("\r\n", at)) != std::string::npos) {
        at += 2;
        if (at < out.size() && out[at] == ' ') {
            EXPECT_NE(static_cast<unsigned char>(out[at + 1]) & 0xC0, 0x80) << "folded inside a character";
        }
    }
}

TEST(IcsClock, ClockTimesBecomeUtcWithTheOffsetOfTheirDay) {
    const CIcsClock newYork(NewYork());
    const CIcsClock jerusalem(Jerusalem());
    struct Case {
        const CIcsClock* clock;
        DATE_STRUCT clockDay;
        CLOCK_TIME time;
        DATE_STRUCT zmanimDay;
        const char* utc;
    };
    const Case kCases[] = {
        // New York: standard time (-5) before 9 March 2025, daylight time (-4) from it.
        {&newYork, Civil(2025, 3, 7), {17, 39}, Civil(2025, 3, 8), "20250307T223900Z"},
        {&newYork, Civil(2025, 3, 14), {18, 46}, Civil(2025, 3, 15), "20250314T224600Z"},
        {&newYork, Civil(2025, 3, 9), {19, 0}, Civil(2025, 3, 9), "20250309T230000Z"},
        // Past midnight UTC.
        {&newYork, Civil(2025, 12, 31), {20, 30}, Civil(2025, 12, 31), "20260101T013000Z"},
        // Jerusalem (+2, +3 in summer): an early time falls on the UTC day before.
        {&jerusalem, Civil(2025, 1, 10), {1, 15}, Civil(2025, 1, 10), "20250109T231500Z"},
        {&jerusalem, Civil(2025, 7, 4), {19, 25}, Civil(2025, 7, 5), "20250704T162500Z"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.utc);
        EXPECT_EQ(c.clock->UtcDateTime(c.clockDay.dayNumber, c.time, c.zmanimDay.dayNumber), c.utc);
    }
    EXPECT_EQ(IcsDate(Civil(1752, 9, 14).dayNumber), "17520914");
    EXPECT_EQ(IcsFloatingDateTime(Civil(2025, 2, 3).dayNumber, {7, 5}), "20250203T070500");
    EXPECT_EQ(IcsUtcStamp(1735689600 + 3661), "20250101T010101Z");
}

// A place that names an IANA zone is turned to UTC by that zone's clock, whatever rule
// its row still carries: Sydney is +10 in winter and +11 from 4 October 2026, and Kathmandu
// is +5:45 all year.
TEST(IcsClock, AZoneOfTheSystemDatabaseGivesTheOffsetOfItsDay) {
    LOC_STRUCT sydney = NewYork(); // New York's zone number and rule, which the zone overrides
    sydney.zoneName = L"Australia/Sydney";
    LOC_STRUCT kathmandu = sydney;
    kathmandu.zoneName = L"Asia/Kathmandu";
    const CIcsClock sydneyClock(sydney);
    const CIcsClock kathmanduClock(kathmandu);
    if (sydneyClock.OffsetMinutes(Civil(2026, 7, 1).dayNumber) == 0)
        GTEST_SKIP() << "no time-zone database on this machine";
    EXPECT_EQ(sydneyClock.OffsetMinutes(Civil(2026, 7, 1).dayNumber), 600);
    EXPECT_EQ(sydneyClock.OffsetMinutes(Civil(2026, 10, 10).dayNumber), 660);
    EXPECT_EQ(sydneyClock.UtcDateTime(Civil(2026, 10, 10).dayNumber, {6, 20}, Civil(2026, 10, 10).dayNumber),
              "20261009T192000Z");
    EXPECT_EQ(kathmanduClock.OffsetMinutes(Civil(2026, 1, 1).dayNumber), 345);
}

// The candle lighting of each Friday of March 2025 in New York is the Shabbat's own
// time of the day model, on the Friday, one hour less ahead of UTC after the change.
TEST_F(IcsExport, CandleLightingAcrossTheChangeOfTheClocks) {
    const ICS_REQUEST request = Request(NewYork(), Civil(2025, 3, 1), Civil(2025, 3, 31), kIcsShabbatTimes);
    const std::vector<Entry> candles = WithSummary(Entries(Bytes(request)), "Candle lighting");
    ASSERT_EQ(candles.size(), 4u); // 7, 14, 21, 28 March
    CDayBuilder builder(request.inputs, TimesView::WholeDay);
    DAY_FACTS shabbat;
    for (int i = 0; i < 4; ++i) {
        const DATE_STRUCT friday = Civil(2025, 3, 7 + 7 * i);
        SCOPED_TRACE(friday.civDay);
        builder.Build(Civil(2025, 3, 8 + 7 * i), kDayShabbatTimes, shabbat);
        const int local = shabbat.candleLighting.hour * 60 + shabbat.candleLighting.minute;
        const int utc = local + (i == 0 ? 300 : 240);
        char expected[32];
        std::snprintf(expected, sizeof expected, "202503%02dT%02d%02d00Z", friday.civDay, utc / 60, utc % 60);
        EXPECT_EQ(candles[static_cast<std::size_t>(i)].at("DTSTART"), expected);
        EXPECT_EQ(candles[static_cast<std::size_t>(i)].at("LOCATION"), "New York");
    }
    // The clocks moving an hour shows as about 53 minutes later in local time, about 7 minutes in UTC.
    EXPECT_LT(candles[1].at("DTSTART").substr(9, 4), "2300");
}

// Every kind alone writes only its own entries, and all kinds together write exactly
// their sum: nothing falls between two kinds and nothing is counted twice.
TEST_F(IcsExport, EachKindAloneAndAllTogether) {
    const DATE_STRUCT first = Hebrew(5785, 1, 1);
    const DATE_STRUCT last = Hebrew(5785, 13, 29);
    for (const LOC_STRUCT& where : {Jerusalem(), NewYork()}) {
        SCOPED_TRACE(Utf8(where.city));
        int sum = 0;
        for (const ICS_KIND_ROW& row : kIcsKindRows) {
            if (row.kind == kIcsEvents || row.kind == kIcsReminders)
                continue; // none given
            SCOPED_TRACE(row.key);
            int count = 0;
            const std::vector<Entry> entries = Entries(Bytes(Request(where, first, last, row.kind), &count));
            EXPECT_EQ(static_cast<int>(entries.size()), count);
            EXPECT_GT(count, 0);
            sum += count;
            const bool study = (row.kind & kIcsStudy) != 0;
            for (const Entry& e : entries) {
                if (study)
                    EXPECT_EQ(e.count("CATEGORIES"), 0u);
                else
                    EXPECT_EQ(e.at("CATEGORIES"), IcsEscapeText(TextOfResource(row.labelId)));
            }
        }
        int all = 0;
        Bytes(Request(where, first, last, kIcsEverything), &all);
        EXPECT_EQ(all, sum);
    }
}

TEST_F(IcsExport, HolidaysAreWholeDaysOfTheirScope) {
    const std::vector<Entry> jerusalem =
        Entries(Bytes(Request(Jerusalem(), Civil(2025, 4, 12), Civil(2025, 4, 21), kIcsFestivals)));
    const std::vector<Entry> newYork =
        Entries(Bytes(Request(NewYork(), Civil(2025, 4, 12), Civil(2025, 4, 21), kIcsFestivals)));
    std::vector<std::string> inIsrael, inDiaspora;
    for (const Entry& e : jerusalem)
        inIsrael.push_back(e.at("DTSTART") + " " + e.at("SUMMARY"));
    for (const Entry& e : newYork)
        inDiaspora.push_back(e.at("DTSTART") + " " + e.at("SUMMARY"));
    EXPECT_EQ(inIsrael, (std::vector<std::string>{"20250412 Erev Pesach", "20250413 Pesach", "20250419 Shvii Pesach"}));
    EXPECT_EQ(inDiaspora, (std::vector<std::string>{"20250412 Erev Pesach", "20250413 Pesach 1", "20250414 Pesach 2",
                                                    "20250419 Shvii shel Pesach", "20250420 Shmini shel Pesach"}));
    EXPECT_EQ(jerusalem[1].at("DTEND"), "20250414");
    EXPECT_EQ(jerusalem[1].at("UID"), "20250413-h52-il@vessant3");
    EXPECT_EQ(newYork[1].at("UID"), "20250413-h53-da@vessant3");
}

TEST_F(IcsExport, ExportedAgainTheUidsStayAndNoTwoEntriesShareOne) {
    ICS_REQUEST request = Request(NewYork(), Civil(2024, 10, 1), Civil(2025, 9, 30), kIcsEverything);
    const std::string first = Bytes(request);
    request.stamp += 86400 * 30;
    const std::string second = Bytes(request);
    EXPECT_NE(first, second); // the stamp
    std::vector<std::string> uids;
    std::set<std::string> distinct;
    for (const Entry& e : Entries(first)) {
        uids.push_back(e.at("UID"));
        distinct.insert(e.at("UID"));
    }
    EXPECT_EQ(distinct.size(), uids.size());
    std::vector<std::string> again;
    for (const Entry& e : Entries(second))
        again.push_back(e.at("UID"));
    EXPECT_EQ(again, uids);
    // A range that overlaps gives its common days the same UIDs.
    request.firstDay = Civil(2025, 3, 1).dayNumber;
    for (const Entry& e : Entries(Bytes(request)))
        EXPECT_TRUE(distinct.count(e.at("UID"))) << e.at("UID");
}

class IcsWithUserData : public testsupport::EnglishTexts {
protected:
    void SetUp() override {
        EnglishTexts::SetUp();
        events_.SetFolder(testsupport::FreshFolderForThisTest());
    }
    CEventList events_;
    std::vector<_reminder> reminders_;
};

// Death on 30 Cheshvan 5785 (a 30-day Cheshvan); 5786 has a 29-day Cheshvan. The
// Ashkenazi custom keeps the yahrzeit on 29 Cheshvan, the general rule on 1 Kislev; a
// birthday kept by both calendars shows on both days with its years.
TEST_F(IcsWithUserData, EventsLandOnTheDaysOfTheirRules) {
    const DATE_STRUCT death = Hebrew(5785, 2, 30);
    ASSERT_FALSE(events_.Add(L"Reb Chaim, z\"l", L"Father; Shul at 7", death.dayNumber, kEventCalendarHebrew,
                             kEventYahrzeitAshkenazi));
    ASSERT_FALSE(events_.Add(L"Savta", L"", death.dayNumber, kEventCalendarHebrew, kEventYahrzeitMizrach));
    ASSERT_FALSE(events_.Add(L"Dan", L"", Civil(2012, 11, 20).dayNumber, kEventCalendarBoth, kEventBirthdayMale));
    ICS_REQUEST request = Request(Jerusalem(), Civil(2025, 11, 1), Civil(2025, 12, 31), kIcsEvents);
    request.inputs.events = &events_;
    const std::vector<Entry> entries = Entries(Bytes(request));
    std::vector<std::string> seen;
    for (const Entry& e : entries)
        seen.push_back(e.at("DTSTART") + " " + e.at("SUMMARY"));
    // Dan was born on 6 Kislev 5773: his Hebrew birthday of 5786, his Bar Mitzvah, is 26 November.
    const std::string yahrzeit = Utf8(TextOfResource(409));
    EXPECT_EQ(seen, (std::vector<std::string>{"20251120 Dan (13 Civil)", "20251120 Reb Chaim\\, z\"l " + yahrzeit,
                                              "20251121 Savta " + yahrzeit,
                                              "20251126 Dan " + Utf8(TextOfResource(408))}));
    EXPECT_EQ(entries[1].at("DESCRIPTION"), "Yahrzeit (Ashkenazim)\\nFather\\; Shul at 7");
}

TEST_F(IcsWithUserData, RemindersBecomeAlarms) {
    _reminder morning;
    morning.msg = L"Shacharit";
    morning.timeKind = kReminderTimeClock;
    morning.hour = 7;
    morning.minute = 5;
    _reminder beforeSunset;
    beforeSunset.msg = L"Mincha";
    beforeSunset.timeKind = kReminderTimeZman;
    beforeSunset.zman = kZmanShkia;
    beforeSunset.offset = -10;
    beforeSunset.recurrence = kReminderWeekdays;
    beforeSunset.weekdays = {0, 0, 0, 0, 0, 1, 0}; // Fridays
    _reminder monthEnd;
    monthEnd.msg = L"Rosh Chodesh soon";
    monthEnd.timeKind = kReminderTimeClock;
    monthEnd.hour = 20;
    monthEnd.recurrence = kReminderHebrewDay;
    monthEnd.hebrewDay = 30;
    _reminder deleted = morning;
    deleted.msg = L"deleted";
    deleted.deleted = 1;
    _reminder untimed = morning;
    untimed.msg = L"no time";
    untimed.timeKind = kReminderTimeNone;
    reminders_ = {morning, beforeSunset, monthEnd, deleted, untimed};

    // 1 to 30 Nisan 5785 (30 days), then 1 to 29 Iyar (29 days).
    ICS_REQUEST request = Request(NewYork(), Hebrew(5785, 8, 1), Hebrew(5785, 9, 29), kIcsReminders);
    request.inputs.reminders = &reminders_;
    const std::vector<Entry> entries = Entries(Bytes(request));
    EXPECT_EQ(WithSummary(entries, "Shacharit").size(), 59u);
    EXPECT_TRUE(WithSummary(entries, "deleted").empty());
    EXPECT_TRUE(WithSummary(entries, "no time").empty());
    const Entry shacharit = WithSummary(entries, "Shacharit").at(0);
    EXPECT_EQ(shacharit.at("DTSTART"), "20250330T070500"); // the clock of wherever the user is
    EXPECT_EQ(shacharit.at("ALARM:TRIGGER"), "PT0S");
    EXPECT_EQ(shacharit.at("ALARM:ACTION"), "DISPLAY");
    EXPECT_EQ(shacharit.at("ALARM:DESCRIPTION"), "Shacharit");

    const std::vector<Entry> mincha = WithSummary(entries, "Mincha");
    ASSERT_EQ(mincha.size(), 8u);
    CDayBuilder builder(request.inputs, TimesView::WholeDay);
    DAY_FACTS friday;
    builder.Build(Civil(2025, 4, 4), kDayZmanim, friday);
    const CLOCK_TIME sunset = ZmanOf(friday.zmanim, DayZman::Shkia).time;
    const int utc = sunset.hour * 60 + sunset.minute + 240;
    char expected[32];
    std::snprintf(expected, sizeof expected, "20250404T%02d%02d00Z", utc / 60, utc % 60);
    EXPECT_EQ(mincha[0].at("DTSTART"), expected) << "the event is the sunset itself";
    EXPECT_EQ(mincha[0].at("ALARM:TRIGGER"), "-PT10M") << "the alarm rings ten minutes before it";
    EXPECT_EQ(mincha[0].at("DESCRIPTION"), Utf8(TextOfResource(145)));

    std::vector<std::string> monthEnds;
    for (const Entry& e : WithSummary(entries, "Rosh Chodesh soon"))
        monthEnds.push_back(e.at("DTSTART"));
    // 30 Nisan, and 29 Iyar standing for the 30th Iyar lacks.
    EXPECT_EQ(monthEnds, (std::vector<std::string>{"20250428T200000", "20250527T200000"}));
}

TEST_F(IcsExport, TheRangeTakesTheTimesOfItsOwnEveningsOnly) {
    // Friday 7 March to Shabbat 15 March 2025: the candles of 7 and 14 March, the
    // havdalah of 8 and 15; not the candles of Friday 28 February lit for 1 March.
    const std::vector<Entry> entries =
        Entries(Bytes(Request(NewYork(), Civil(2025, 3, 1), Civil(2025, 3, 14), kIcsShabbatTimes)));
    std::vector<std::string> days;
    for (const Entry& e : entries)
        days.push_back(e.at("DTSTART").substr(0, 8) + " " + e.at("SUMMARY"));
    EXPECT_EQ(days, (std::vector<std::string>{"20250301 Havdalah", "20250307 Candle lighting", "20250308 Havdalah",
                                              "20250314 Candle lighting"}));
}

TEST_F(IcsExport, RefusesABadRangeAndAFailedWriteLeavesNoFile) {
    std::string bytes = "old";
    EXPECT_FALSE(IcsCalendarBytes(Request(Jerusalem(), Civil(2025, 3, 2), Civil(2025, 3, 1), kIcsDefault), bytes));
    EXPECT_TRUE(bytes.empty());
    EXPECT_FALSE(IcsRangeValid(Civil(9999, 12, 1).dayNumber, Civil(9999, 12, 31).dayNumber));
    EXPECT_TRUE(IcsRangeValid(Civil(9999, 12, 1).dayNumber, Civil(9999, 12, 30).dayNumber));

    const std::filesystem::path folder = testsupport::FreshFolderForThisTest();
    const ICS_REQUEST request = Request(Jerusalem(), Civil(2025, 1, 1), Civil(2025, 1, 31), kIcsDefault);
    EXPECT_TRUE(WriteIcsCalendar(folder / "missing" / "a.ics", request));
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
    const std::filesystem::path file = folder / "a.ics";
    testsupport::WriteBytes(file, "earlier");
    ICS_REQUEST backwards = request;
    backwards.lastDay = backwards.firstDay - 1;
    EXPECT_EQ(WriteIcsCalendar(file, backwards), std::make_error_code(std::errc::invalid_argument));
    EXPECT_EQ(testsupport::ReadBytes(file), "earlier");
    ASSERT_FALSE(WriteIcsCalendar(file, request));
    const std::string written = testsupport::ReadBytes(file);
    EXPECT_EQ(written.rfind("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n", 0), 0u);
    EXPECT_EQ(written.substr(written.size() - 15), "END:VCALENDAR\r\n");
}

} // namespace
} // namespace vessant
