/*
 * Works out, for a DST rule and a civil day, whether daylight saving is in force, begins or ends
 * that day. DstStatus settles zone clocks and the two fixed rules at once, and otherwise places
 * the day against the start and end that DstPeriod gives for its civil year. DstPeriod takes
 * Israel's 2005-2012 years from the Hebrew calendar and every other case from a kDstEras row,
 * through DayOf.
 */
#include "zmanim/DstRules.h"

#include "calendar/DateOperations.h"
#include "calendar/HebrewCalendar.h"
#include "calendar/Weekday.h"
#include "text/TextTable.h"
#include "zmanim/DstDates.h"
#include "zmanim/ZoneClock.h"
#include "zmanim/detail/DstEraTable.h"

#include <array>

namespace vessant {

namespace {

std::int32_t DayOf(const DST_DAY_RULE& r, int year) {
    switch (r.kind) {
    case DstDayKind::OnOrAfter: return WeekdayOnOrAfter(year, r.month, r.day, r.weekday);
    // LastOf counts addDays from the month's last such weekday, so a row can name a day just
    // before or after it.
    case DstDayKind::LastOf: return LastWeekdayOfMonth(year, r.weekday, r.month) + r.addDays;
    case DstDayKind::Fixed: return CivilToDayNumber(year, r.month, r.day, false);
    case DstDayKind::Never: break;
    }
    // The day after the year: never reached, so the period runs on to the year's end (a
    // missing end) or from its beginning (a missing start).
    return CivilToDayNumber(year + 1, 1, 1, false);
}

bool Covers(const DST_ERA_ROW& row, int year) {
    // kAnyYear leaves that side open, so a row with both bounds kAnyYear covers every year.
    return (row.firstYear == kAnyYear || year >= row.firstYear) &&
           (row.lastYear == kAnyYear || year <= row.lastYear);
}

// 2005-2012: from the last Friday before 2 April to the Sunday before Yom Kippur.
DST_PERIOD IsraelByHebrewDate(int year) {
    DST_PERIOD p;
    DATE_STRUCT date;
    SetTransition(date, kTransitionUK);
    if (!SetCivilDate(date, year, 4, 2)) return p;
    const int weekday = Weekday(date); // 1 Sunday .. 7 Shabbat
    // Back to the Friday before 2 April: Shabbat (7) goes back 1 day to 1 April, Friday (6) a
    // whole week, Sunday (1) 2 days to 31 March.
    AddDays(date, weekday == 7 ? -1 : weekday == 6 ? -7 : -(weekday + 1));
    p.start = date.dayNumber;
    // If either date cannot be set, the period stays undefined and DstStatus reads the year as
    // standard time.
    if (!SetHebrewDate(date, date.hebYear, kElul, 10)) return p;
    StepHebrewMonth(date, 1); // 10 Tishrei of the year beginning that autumn
    const int yomKippur = Weekday(date);
    // Back to the Sunday before Yom Kippur: a Sunday Yom Kippur goes back a whole week, a Monday
    // one a single day.
    AddDays(date, yomKippur == 1 ? -7 : -(yomKippur - 1));
    p.end = date.dayNumber;
    p.defined = true;
    return p;
}

constexpr int kIsraelHebrewFirstYear = 2005;
constexpr int kIsraelHebrewLastYear = 2012;

constexpr int kFirstRuleResource = 264; // rule n is resource 264 + n
constexpr std::array<int, 4> kStatusResources = {757, 869, 868, 756};

} // namespace

DST_PERIOD DstPeriod(int rule, int year) {
    if (rule == kDstRuleIsrael && year >= kIsraelHebrewFirstYear && year <= kIsraelHebrewLastYear)
        return IsraelByHebrewDate(year);
    for (const DST_ERA_ROW& row : kDstEras) {
        // Only the first row matching both rule and year is used, so row order settles overlapping
        // eras.
        if (row.rule != rule || !Covers(row, year)) continue;
        DST_PERIOD p;
        p.defined = row.kind != DstEra::None;
        p.allYear = row.kind == DstEra::AllYear;
        if (row.kind == DstEra::Dates) {
            p.start = DayOf(row.start, year);
            p.end = DayOf(row.end, year);
        }
        return p;
    }
    return {};
}

int DstStatus(int rule, std::int32_t jd) {
    if (IsZoneClock(rule)) return ZoneClockDay(rule, jd).dstStatus;
    if (rule == kDstRuleAlwaysOff) return kDstStandard;
    if (rule == kDstRuleAlwaysOn) return kDstInForce;
    const int year = DayNumberToCivil(jd, false).year;
    const DST_PERIOD p = DstPeriod(rule, year);
    if (!p.defined) return kDstStandard;
    if (p.allYear) return kDstInForce;
    if (jd == p.start) return kDstBegins;
    if (jd == p.end) return kDstEnds;
    if (p.start < p.end) return (jd > p.start && jd < p.end) ? kDstInForce : kDstStandard;
    // A period that wraps the new year: with the start in October and the end in March, December
    // and February days are in force and June is standard.
    return (jd > p.start || jd < p.end) ? kDstInForce : kDstStandard;
}

const std::wstring& DstRuleName(int rule) { return NumberedResourceText(kFirstRuleResource, rule, kDstRuleCount); }

const std::wstring& DstStatusText(int status) {
    static const std::wstring kEmpty;
    // Statuses 0..3 index kStatusResources; any other value gets a static empty string, so the
    // returned reference stays valid.
    if (status < 0 || status > kDstInForce) return kEmpty;
    return TextOfResource(kStatusResources[static_cast<std::size_t>(status)]);
}

} // namespace vessant
