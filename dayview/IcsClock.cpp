#include "dayview/IcsClock.h"

#include "calendar/HebrewCalendar.h"
#include "locations/LocationCoordinates.h"
#include "zmanim/ZoneClock.h"

#include <chrono>
#include <cmath>

namespace vessant {
namespace {

constexpr int kMinutesPerDay = 24 * 60;
constexpr std::int32_t kDayNumberOf1970 = 2440588;

void Digits(std::string& out, int value, int width) {
    char digits[8];
    for (int i = width - 1; i >= 0; --i) {
        digits[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    out.append(digits, static_cast<std::size_t>(width));
}

// "yyyymmdd" plus, when wanted, "Thhmmss". Years are 1 to 9999 here.
std::string Stamp(std::int32_t day, int hour, int minute, int second, bool withTime) {
    const CIVIL_DATE civil = DayNumberToCivil(day, false);
    std::string text;
    text.reserve(16);
    Digits(text, civil.year, 4);
    Digits(text, civil.month, 2);
    Digits(text, civil.day, 2);
    if (withTime) {
        text += 'T';
        Digits(text, hour, 2);
        Digits(text, minute, 2);
        Digits(text, second, 2);
    }
    return text;
}

} // namespace

CIcsClock::CIcsClock(const LOC_STRUCT& location) {
    const LOCATION_COORDINATES coordinates = LocationCoordinates(location);
    zoneTenths_ = coordinates.zoneOffsetTenths;
    clockRule_ = coordinates.dstRule;
}

int CIcsClock::OffsetMinutes(std::int32_t zmanimDay) const {
    // Tenths of an hour are six minutes; a zone of 5:45 is 57.5 tenths, still whole minutes.
    const DAY_CLOCK clock = DayClock(zoneTenths_, clockRule_, zmanimDay);
    return static_cast<int>(std::lround(clock.timeZoneTenths * 6)) + (clock.dstActive ? 60 : 0);
}

std::string CIcsClock::UtcDateTime(std::int32_t clockDay, CLOCK_TIME time, std::int32_t zmanimDay) const {
    // Zone offsets are whole tenths of an hour, so the minute a time was rounded to in
    // local time is a whole minute in UTC too.
    int minutes = time.hour * 60 + time.minute - OffsetMinutes(zmanimDay);
    std::int32_t day = clockDay;
    while (minutes < 0) {
        minutes += kMinutesPerDay;
        --day;
    }
    while (minutes >= kMinutesPerDay) {
        minutes -= kMinutesPerDay;
        ++day;
    }
    return Stamp(day, minutes / 60, minutes % 60, 0, true) + "Z";
}

std::string IcsDate(std::int32_t day) { return Stamp(day, 0, 0, 0, false); }

std::string IcsFloatingDateTime(std::int32_t day, CLOCK_TIME time) {
    return Stamp(day, time.hour, time.minute, 0, true);
}

std::string IcsUtcStamp(std::int64_t unixSeconds) {
    std::int64_t days = unixSeconds / 86400;
    std::int64_t seconds = unixSeconds % 86400;
    if (seconds < 0) {
        seconds += 86400;
        --days;
    }
    const int s = static_cast<int>(seconds);
    return Stamp(static_cast<std::int32_t>(kDayNumberOf1970 + days), s / 3600, s / 60 % 60, s % 60, true) + "Z";
}

std::int64_t IcsNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace vessant
