/*
 * Maps each holiday time to the day its zmanim are read from, the day whose clock it stands on,
 * the zman it is, and the key and label it is shown with.
 */
#include "dayview/HolidayClock.h"

#include "dayview/DayTextIds.h"
#include "zmanim/Zmanim.h"

namespace vessant {

std::int32_t HolidayTimeDay(HolidayTime time, std::int32_t jdn, TimesView view) {
    // Only a sunset time in a whole-day view moves back. For jdn 100 it reads day 99; a month cell
    // reads day 100.
    if (time == HolidayTime::Sunset && view == TimesView::WholeDay)
        return jdn - 1;
    return jdn;
}

std::int32_t HolidayTimeClockDay(HolidayTime time, std::int32_t jdn, TimesView view) {
    const std::int32_t zmanimDay = HolidayTimeDay(time, jdn, view);
    // Candle lighting moves a further day for its clock. For jdn 100 in a whole-day view, the
    // zmanim day is 100 and the clock day is 99. A whole-day sunset has 99 for both.
    return time == HolidayTime::CandleLighting ? zmanimDay - 1 : zmanimDay;
}

CLOCK_TIME ZmanOfHolidayTime(const ZMANIM_STRUCT& z, int candleLighting, HolidayTime time) {
    switch (time) {
    case HolidayTime::CandleLighting: return GetCandleLighting(z, candleLighting);
    case HolidayTime::Havdalah: return GetTzeitShabbat(z);
    case HolidayTime::Sunset: return GetShkia(z);
    case HolidayTime::Nightfall: return GetTzeit(z);
    case HolidayTime::FastBegins: return GetTchilatTaanit(z);
    case HolidayTime::FastEnds: return GetSofTaanit(z);
    case HolidayTime::LatestChametzEating: return GetLatestChametzEating(z);
    case HolidayTime::LatestChametzBurning: return GetLatestChametzBurning(z);
    }
    // Reached only by a value outside the listed enumerators; it returns a default-constructed
    // time.
    return {};
}

HOLIDAY_TIME_LABEL HolidayTimeLabel(HolidayTime time) {
    switch (time) {
    case HolidayTime::CandleLighting: return {"candleLighting", kIdCandleLighting};
    case HolidayTime::Havdalah: return {"havdalah", kIdHavdalah};
    // Sunset and Nightfall share the JSON keys of FastBegins and FastEnds but carry the Tisha B'Av
    // label ids, so scripts see one key pair for every fast.
    case HolidayTime::Sunset: return {"fastBegins", kIdBeginTishaBav};
    case HolidayTime::Nightfall: return {"fastEnds", kIdEndTishaBav};
    case HolidayTime::FastBegins: return {"fastBegins", kIdBeginFast};
    case HolidayTime::FastEnds: return {"fastEnds", kIdEndFast};
    case HolidayTime::LatestChametzEating: return {"latestChametzEating", kIdLatestChametzEating};
    case HolidayTime::LatestChametzBurning: return {"latestChametzBurning", kIdLatestChametzBurning};
    }
    // Fallback for a value outside the enumerators: an empty key and label id 0.
    return {"", 0};
}

} // namespace vessant
