#pragma once
// How the clock times of the day model become iCalendar date-times. The one place that
// knows how the location's clock relates to Universal Time: every timed entry of the
// calendar file is written in UTC, turned back from the local clock time with the same
// zone and daylight-saving hour the time was computed with, so each entry is the moment
// the calendar shows, whatever zone the reading device is in. A location that names a
// zone of the time-zone database would change only this class.

#include "locations/LocationStruct.h"
#include "zmanim/ClockConversion.h"

#include <cstdint>
#include <string>

namespace vessant {

class CIcsClock {
public:
    explicit CIcsClock(const LOC_STRUCT& location);

    // Minutes the location's clock is ahead of Universal Time in the times computed for
    // civil day `zmanimDay`: the zone, and one hour while daylight saving is in force
    // that day (the whole day, as the zmanim take it). A location that names an IANA zone
    // takes both from that zone, as its zmanim do.
    int OffsetMinutes(std::int32_t zmanimDay) const;

    // "20250307T222300Z": the moment the location's clock shows `time` on civil day
    // `clockDay`, for a time computed with the zmanim of `zmanimDay`.
    std::string UtcDateTime(std::int32_t clockDay, CLOCK_TIME time, std::int32_t zmanimDay) const;

private:
    double zoneTenths_ = 0;
    int clockRule_ = 0; // a daylight-saving rule or a zone clock (zmanim/ZoneClock.h)
};

// "20250307": a civil day (the Gregorian calendar, as iCalendar counts).
std::string IcsDate(std::int32_t day);
// "20250307T070000": a clock time of no zone, shown as it is wherever it is read.
std::string IcsFloatingDateTime(std::int32_t day, CLOCK_TIME time);
// "20250307T101500Z" of seconds since 1970-01-01 00:00 UTC.
std::string IcsUtcStamp(std::int64_t unixSeconds);
// Seconds since 1970-01-01 00:00 UTC now, from the system clock.
std::int64_t IcsNow();

} // namespace vessant
