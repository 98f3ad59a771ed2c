// The rules' eras against the system's time-zone database: every day of 1970-2037 for the
// zone each rule stands for, and the zone clocks themselves on days whose clocks are known.
#include "zmanim/DstRules.h"
#include "zmanim/TimeZones.h"
#include "zmanim/ZoneClock.h"
#include "zmanim/detail/DstEraTable.h"

#include "calendar/HebrewCalendar.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace vessant {
namespace {

std::int32_t Jd(int y, int m, int d) { return CivilToDayNumber(y, m, d, false); }

std::string DateText(std::int32_t jd) {
    const auto c = DayNumberToCivil(jd, false);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", c.year, c.month, c.day);
    return text;
}

// The zone's full offset of a day, in tenths of an hour.
double ZoneTenths(std::int32_t clock, std::int32_t jd) {
    const ZONE_DAY day = ZoneClockDay(clock, jd);
    return day.standardTenths + (day.dstStatus > kDstEnds ? 10 : 0);
}

// A year in which the zone's clock changes between the rule's standard offset and an
// hour more than twice: more than one period, which one yearly rule cannot express.
bool HasSeveralPeriods(std::int32_t clock, int base, int year) {
    int changes = 0;
    bool before = ZoneTenths(clock, Jd(year, 1, 1) - 1) == base + 10;
    for (std::int32_t jd = Jd(year, 1, 1); jd < Jd(year + 1, 1, 1); ++jd) {
        const bool daylight = ZoneTenths(clock, jd) == base + 10;
        changes += daylight != before ? 1 : 0;
        before = daylight;
    }
    return changes > 2;
}

TEST(DstEras, EveryRuleAgreesWithItsZoneFrom1970To2037) {
    ASSERT_EQ(kDstRuleZones.size(), 23u);
    int rulesChecked = 0;
    for (const DST_RULE_ZONE& rz : kDstRuleZones) {
        const std::int32_t clock = ZoneClockRule(rz.zone);
        ASSERT_NE(clock, 0) << rz.zone << " is not in the system's time-zone database";
        const int base = ZoneOffsetTenths(rz.zoneNumber);
        int agree = 0, differ = 0, unexplained = 0;
        std::ostringstream listing;
        for (int year = 1970; year <= 2037; ++year) {
            bool several = false, severalKnown = false;
            for (std::int32_t jd = Jd(year, 1, 1); jd < Jd(year + 1, 1, 1); ++jd) {
                const int status = DstStatus(rz.rule, jd);
                const double ruleTenths = base + (status > kDstEnds ? 10 : 0);
                const double zoneTenths = ZoneTenths(clock, jd);
                const double zoneTenthsBefore = ZoneTenths(clock, jd - 1);
                // The status the zone's clock gives against the rule's standard offset.
                const bool daylight = zoneTenths == base + 10;
                const bool daylightBefore = zoneTenthsBefore == base + 10;
                const int zoneStatus = daylight ? (daylightBefore ? kDstInForce : kDstBegins)
                                                : (daylightBefore ? kDstEnds : kDstStandard);
                if (ruleTenths == zoneTenths && status == zoneStatus) {
                    ++agree;
                    continue;
                }
                ++differ;
                listing << "  " << DateText(jd) << " rule " << ruleTenths / 10 << "h status " << status
                        << ", zone " << zoneTenths / 10 << "h status " << zoneStatus << "\n";
                // Only the inexpressible may differ: an offset that is neither the standard
                // one nor an hour more (that day or the day before, whose clock decides
                // whether this one begins or ends a period), or a year of more than one
                // period.
                const auto known = [base](double tenths) { return tenths == base || tenths == base + 10; };
                const bool expressible = known(zoneTenths) && known(zoneTenthsBefore);
                if (!severalKnown) {
                    several = HasSeveralPeriods(clock, base, year);
                    severalKnown = true;
                }
                if (expressible && !several) ++unexplained;
            }
        }
        std::cout << "rule " << rz.rule << " " << rz.zone << " (zone " << rz.zoneNumber << "): " << agree
                  << " of " << agree + differ << " days agree\n";
        if (differ > 0) std::cout << listing.str();
        EXPECT_EQ(unexplained, 0) << rz.zone << "\n" << listing.str();
        ++rulesChecked;
    }
    EXPECT_EQ(rulesChecked, 23);
}

// Days whose clocks are known without the database: the eras' changeovers.
TEST(DstEras, ChangeoversOfTodaysWorld) {
    struct Case {
        int rule, year, month, day, status;
    };
    constexpr Case kCases[] = {
        // Australia: first Sunday of October to first Sunday of April since 2008.
        {3, 2026, 10, 4, 2}, {3, 2026, 10, 10, 3}, {3, 2026, 4, 5, 1}, {3, 2026, 4, 4, 3},
        {3, 2024, 10, 6, 2}, {3, 2024, 4, 7, 1}, {3, 2007, 10, 28, 2}, {3, 2007, 3, 25, 1},
        // Brazil: none since 2019; the last period ended on 17 February 2019.
        {5, 2019, 2, 16, 3}, {5, 2019, 2, 17, 1}, {5, 2019, 11, 10, 0}, {5, 2026, 1, 15, 0},
        // Mexico: none since 2023.
        {17, 2022, 10, 30, 1}, {17, 2023, 7, 1, 0},
        // Russia: an hour ahead all year 2011-2014, then none.
        {22, 2011, 3, 27, 2}, {22, 2012, 12, 31, 3}, {22, 2014, 10, 26, 1}, {22, 2026, 7, 1, 0},
        // Egypt since 2023: the last Friday of April to the day after the last Thursday
        // of October (its clocks go back at midnight).
        {9, 2023, 4, 28, 2}, {9, 2024, 10, 31, 3}, {9, 2024, 11, 1, 1},
        // Chile since 2023: first Sunday on or after 2 September to the first Sunday on or
        // after 2 April.
        {7, 2026, 9, 6, 2}, {7, 2026, 4, 5, 1},
        // Israel keeps its computed years and follows the database before them.
        {15, 1993, 4, 2, 2}, {15, 1993, 9, 5, 1}, {15, 2010, 3, 26, 2}, {15, 2026, 3, 27, 2},
        // USA and Europe as they were.
        {25, 2026, 3, 8, 2}, {25, 2026, 11, 1, 1}, {10, 2026, 3, 29, 2}, {10, 2026, 10, 25, 1},
        // The last era reaches forward: 2050 as the rule stands.
        {25, 2050, 3, 13, 2}, {3, 2050, 10, 2, 2},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE("rule " + std::to_string(c.rule) + " " + DateText(Jd(c.year, c.month, c.day)));
        EXPECT_EQ(DstStatus(c.rule, Jd(c.year, c.month, c.day)), c.status);
    }
}

TEST(ZoneClock, OffsetsAndStatusOfIanaZones) {
    struct Case {
        const char* zone;
        int year, month, day;
        double tenths; // full offset
        int status;
    };
    const Case kCases[] = {
        {"Australia/Sydney", 2026, 10, 4, 110, kDstBegins},
        {"Australia/Sydney", 2026, 10, 10, 110, kDstInForce},
        {"Australia/Sydney", 2026, 7, 1, 100, kDstStandard},
        {"Australia/Sydney", 2026, 4, 5, 100, kDstEnds},
        {"America/New_York", 2026, 3, 8, -40, kDstBegins},
        {"Asia/Kathmandu", 2026, 6, 1, 57.5, kDstStandard},   // +5:45
        {"Australia/Lord_Howe", 2026, 1, 1, 110, kDstInForce}, // half an hour saved
        {"Australia/Lord_Howe", 2026, 7, 1, 105, kDstStandard},
        // Dublin's database entry saves negatively in winter: summer is the daylight time.
        {"Europe/Dublin", 2026, 1, 15, 0, kDstStandard},
        {"Europe/Dublin", 2026, 7, 15, 10, kDstInForce},
        {"Europe/Dublin", 2026, 3, 29, 10, kDstBegins},
        // Fiji, east of the date line: the day is its own, not Universal Time's.
        {"Pacific/Auckland", 2026, 9, 27, 130, kDstBegins},
        // After the tabulated years the rule goes on: 2050 is not stuck in summer.
        {"Australia/Sydney", 2050, 7, 1, 100, kDstStandard},
        {"Australia/Sydney", 2050, 10, 2, 110, kDstBegins},
        {"America/New_York", 2045, 11, 5, -50, kDstEnds},
        {"Asia/Jerusalem", 2060, 3, 26, 30, kDstBegins},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.zone) + " " + DateText(Jd(c.year, c.month, c.day)));
        const std::int32_t clock = ZoneClockRule(c.zone);
        ASSERT_TRUE(IsZoneClock(clock));
        EXPECT_EQ(ZoneClockName(clock), c.zone);
        const std::int32_t jd = Jd(c.year, c.month, c.day);
        EXPECT_DOUBLE_EQ(ZoneTenths(clock, jd), c.tenths);
        EXPECT_EQ(DstStatus(clock, jd), c.status);
        const DAY_CLOCK day = DayClock(0, clock, jd);
        EXPECT_DOUBLE_EQ(day.timeZoneTenths + 10 * day.dstActive, c.tenths);
    }
}

TEST(ZoneClock, SameZoneSameClockAndUnknownNamesNone) {
    EXPECT_EQ(ZoneClockRule("Europe/London"), ZoneClockRule("Europe/London"));
    EXPECT_NE(ZoneClockRule("Europe/London"), ZoneClockRule("Europe/Paris"));
    EXPECT_EQ(ZoneClockRule(""), 0);
    EXPECT_EQ(ZoneClockRule("Atlantis/Capital"), 0);
    EXPECT_EQ(ZoneClockRule("../../etc/passwd"), 0);
    EXPECT_EQ(ZoneClockName(kFirstZoneClock + 100000), "");
    const ZONE_DAY none = ZoneClockDay(kFirstZoneClock + 100000, Jd(2026, 1, 1));
    EXPECT_EQ(none.dstStatus, 0);
    // A rule number keeps the zone number's offset.
    const DAY_CLOCK rule = DayClock(-50, 25, Jd(2026, 7, 1));
    EXPECT_DOUBLE_EQ(rule.timeZoneTenths, -50);
    EXPECT_EQ(rule.dstActive, 1);
}

} // namespace
} // namespace vessant
