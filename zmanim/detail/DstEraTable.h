#pragma once
// The eras of the daylight-saving rules, written from the system's time-zone database by
// zmanim/tools/gen_dst_eras.py (DstEraTable.cpp).

#include <climits>
#include <span>

namespace vessant {

inline constexpr int kAnyYear = INT_MIN; // an era without a bound on that side

enum class DstDayKind { OnOrAfter, LastOf, Fixed, Never };

// One changeover day of an era, in the civil year asked about.
struct DST_DAY_RULE {
    DstDayKind kind;
    int weekday; // OnOrAfter, LastOf: 1 Sunday .. 7 Shabbat
    int month;
    int day;     // OnOrAfter: the first day it may fall on; Fixed: the date
    int addDays; // LastOf: days after (or before) the last such weekday of the month
};

// The weekday on or after a date: the first Sunday of a month is OnOrAfter(kSunday, m, 1),
// the second OnOrAfter(kSunday, m, 8).
constexpr DST_DAY_RULE OnOrAfter(int weekday, int month, int day) {
    return {DstDayKind::OnOrAfter, weekday, month, day, 0};
}
constexpr DST_DAY_RULE LastOf(int weekday, int month, int addDays = 0) {
    return {DstDayKind::LastOf, weekday, month, 0, addDays};
}
constexpr DST_DAY_RULE Fixed(int month, int day) { return {DstDayKind::Fixed, 0, month, day, 0}; }
// No changeover that year: the period runs on from the year before, or on into the next.
constexpr DST_DAY_RULE Never() { return {DstDayKind::Never, 0, 0, 0, 0}; }

enum class DstEra { None, AllYear, Dates };

struct DST_ERA_ROW {
    int rule;
    int firstYear; // kAnyYear: every year before
    int lastYear;  // kAnyYear: every year after
    DstEra kind;
    DST_DAY_RULE start; // the first daylight day (Dates)
    DST_DAY_RULE end;   // the day it ends, itself a standard day (Dates)
};

// The IANA zone a rule stands for, and the zone number (zmanim/TimeZones.h) of the
// standard offset its eras count from.
struct DST_RULE_ZONE {
    int rule;
    const char* zone;
    int zoneNumber;
};

extern const std::span<const DST_ERA_ROW> kDstEras;
extern const std::span<const DST_RULE_ZONE> kDstRuleZones;

} // namespace vessant
