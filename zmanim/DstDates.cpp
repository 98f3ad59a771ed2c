/*
 * Finds the day numbers of weekdays near a civil date, counting forward from a day or back from a
 * month's end.
 */
#include "zmanim/DstDates.h"

#include "calendar/HebrewCalendar.h"
#include "calendar/Weekday.h"

namespace vessant {

std::int32_t WeekdayOnOrAfter(int year, int month, int day, int weekday) {
    const std::int32_t jd = CivilToDayNumber(year, month, day, false);
    // Gives the days ahead: from a Friday (6) to Sunday (1) is (1-6+7)%7 = 2, and 0 when the day
    // already matches.
    return jd + (weekday - WeekdayOfDayNumber(jd) + 7) % 7;
}

std::int32_t FirstSundayOnOrAfter(int year, int month, int day) {
    return WeekdayOnOrAfter(year, month, day, kSunday);
}

std::int32_t FirstSundayOfMonth(int year, int month) { return FirstSundayOnOrAfter(year, month, 1); }

std::int32_t LastWeekdayOfMonth(int year, int weekday, int month) {
    const std::int32_t firstOfNext =
        month == 12 ? CivilToDayNumber(year + 1, 1, 1, false) : CivilToDayNumber(year, month + 1, 1, false);
    const std::int32_t last = firstOfNext - 1;
    // Counts back the same way; note that this function takes the weekday before the month.
    return last - (WeekdayOfDayNumber(last) - weekday + 7) % 7;
}

} // namespace vessant
