/*
 * Tests MoladOfMonth against a few known molads, and against a running count of whole lunations
 * from Tishrei of year 1 through year 6999. Also tests the lines of MoladText, both as plain text
 * and with the right-to-left marks of the Hebrew interface. The EnglishTexts fixture supplies the
 * English texts the expected lines are written in.
 */
#include "calendar/Molad.h"

#include "calendar/HebrewCalendar.h"
#include "testsupport/EnglishTexts.h"

#include <cstdint>
#include <vector>

using namespace vessant;

using Molad = testsupport::EnglishTexts;

// Each case gives the weekday, the hour from 6 PM and the parts. Tishrei of year 1, {2, 5, 204},
// is also the starting point of the lunation test below.
TEST_F(Molad, KnownMolads) {
    struct Case { int year, month; int weekday, hour, parts; };
    constexpr Case cases[] = {
        {5784, kTishrei, 6, 11, 882}, {5784, kNisan, 3, 4, 1033}, {5785, kTishrei, 5, 9, 391},
        {1, kTishrei, 2, 5, 204},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.month << "/" << c.year);
        const MOLAD m = MoladOfMonth(c.year, c.month);
        EXPECT_EQ(m.weekday, c.weekday);
        EXPECT_EQ(m.hour, c.hour);
        EXPECT_EQ(m.parts, c.parts);
    }
    DATE_STRUCT date;
    date.hebYear = 5784;
    date.hebMonth = kNisan;
    // The record overload reads only hebYear and hebMonth, so the rest of the record can stay
    // unset.
    EXPECT_EQ(MoladOfMonth(date).parts, 1033);
}

// Every month of years 1 to 6999, in calendar order, is one lunation (29 days 12 hours
// 793 parts) after the one before, counted from the molad of Tishrei of year 1.
TEST_F(Molad, EveryMonthAdvancesByOneLunation) {
    constexpr std::int64_t kPartsPerHour = 1080;
    constexpr std::int64_t kPartsPerDay = 24 * kPartsPerHour;
    constexpr std::int64_t kLunation = 29 * kPartsPerDay + 12 * kPartsPerHour + 793;
    // Time is counted in parts from the epoch. Day 2, hour 5, part 204 gives weekday 2, matching
    // the first molad.
    std::int64_t molad = 2 * kPartsPerDay + 5 * kPartsPerHour + 204;
    // Month numbers in calendar order as MoladOfMonth takes them. A common year's sixth month is
    // number 14, and 6 and 7 are skipped; a leap year runs 1 to 13.
    const int common[] = {1, 2, 3, 4, 5, 14, 8, 9, 10, 11, 12, 13};
    const int full[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    for (int year = 1; year <= 6999; ++year) {
        const bool leap = IsHebrewLeapYear(year);
        const int* months = leap ? full : common;
        const int count = leap ? 13 : 12;
        for (int i = 0; i < count; ++i) {
            const MOLAD m = MoladOfMonth(year, months[i]);
            // Whole days mod 7 give the weekday, with 0 written as 7, the same rule MoladOfMonth
            // uses.
            const int weekday = static_cast<int>((molad / kPartsPerDay) % 7);
            ASSERT_EQ(m.weekday, weekday == 0 ? 7 : weekday) << months[i] << "/" << year;
            ASSERT_EQ(m.hour, static_cast<int>((molad / kPartsPerHour) % 24)) << months[i] << "/" << year;
            ASSERT_EQ(m.parts, static_cast<int>(molad % kPartsPerHour)) << months[i] << "/" << year;
            // A lunation is 765433 parts. About 86,500 months of them run past 6e10, which is why
            // the count is 64-bit.
            molad += kLunation;
        }
    }
}

// The cases show the clock hour counted from 6 PM. Hour 0 gives "18 hours", 6 gives "24", and 7
// gives "1". Hour 11 or less takes the night name, and 12 takes the day name. For 5784 Tishrei,
// 882 parts is 49 minutes with no parts left over, so there is no parts line. Zero minutes or zero
// parts leave out that line.
TEST_F(Molad, BoxLines) {
    struct Case { MOLAD molad; std::vector<std::wstring> lines; };
    const Case cases[] = {
        {MoladOfMonth(5784, kTishrei), {L"The molad is on:", L"Thursday night", L"5 hours", L"49 minutes"}},
        {MoladOfMonth(5784, kNisan), {L"The molad is on:", L"Monday night", L"22 hours", L"57 minutes", L"7 parts"}},
        {MoladOfMonth(5785, kTishrei),
         {L"The molad is on:", L"Wednesday night", L"3 hours", L"21 minutes", L"13 parts"}},
        {MOLAD{3, 0, 0}, {L"The molad is on:", L"Monday night", L"18 hours"}},
        {MOLAD{3, 6, 5}, {L"The molad is on:", L"Monday night", L"24 hours", L"5 parts"}},
        {MOLAD{3, 7, 18}, {L"The molad is on:", L"Monday night", L"1 hours", L"1 minutes"}},
        {MOLAD{7, 12, 0}, {L"The molad is on:", L"Shabbat", L"6 hours"}},
        {MOLAD{1, 23, 1079}, {L"The molad is on:", L"Sunday", L"17 hours", L"59 minutes", L"17 parts"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.molad.weekday << " " << c.molad.hour << " " << c.molad.parts);
        EXPECT_EQ(MoladText(c.molad, false), c.lines);
        // Without the flag, the interface the fixture loads must give the same lines as the plain
        // ones.
        EXPECT_EQ(MoladText(c.molad), c.lines);
    }
}

// With the flag set, each number is followed by U+200F while the words stay English.
// UseHebrewInterface then makes the one-argument overload choose the same form.
TEST_F(Molad, HebrewInterfaceLines) {
    const std::vector<std::wstring> expected = {L"The molad is on:", L"Monday night", L"22\u200F hours",
                                                L"57\u200F minutes", L"7\u200F parts"};
    EXPECT_EQ(MoladText(MoladOfMonth(5784, kNisan), true), expected);
    UseHebrewInterface();
    EXPECT_EQ(MoladText(MoladOfMonth(5784, kNisan)), expected);
}
