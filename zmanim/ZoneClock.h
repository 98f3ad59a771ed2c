#pragma once
// The clock of an IANA zone ("Australia/Sydney"), read from the system's time-zone
// database (/usr/share/zoneinfo) through the date/tz library. A location that names such a
// zone takes its offset and daylight saving from it day by day instead of from its zone
// number and rule.
//
// The zone is found once, by ZoneClockRule, and then travels as a number in the place of a
// daylight-saving rule (ZMANIM_STRUCT::dstRule, LOCATION_COORDINATES::dstRule): numbers
// from kFirstZoneClock up name a found zone, as shita ids from 100 up name a custom shita.
// A day's clock is then worked out without reading the database again or allocating.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vessant {

inline constexpr std::int32_t kFirstZoneClock = 1000;

// The zone clock of an IANA zone name; 0 when the name is empty or the system's database
// has no such zone (or no database is installed). Safe from any thread.
std::int32_t ZoneClockRule(std::string_view zoneName);

// Whether a rule number names a zone clock.
constexpr bool IsZoneClock(std::int32_t rule) { return rule >= kFirstZoneClock; }

// The zone name of a zone clock; empty for any other number.
std::string ZoneClockName(std::int32_t rule);

// The names of every zone of the system's database, sorted, for a place to choose from;
// empty when no database is installed.
std::vector<std::string> ZoneClockNames();

struct ZONE_DAY {
    double standardTenths = 0; // the clock's offset without daylight saving, tenths of an hour
    int dstStatus = 0;         // as DstStatus (zmanim/DstRules.h)
};

// The clock of civil day jd: the one in force at the zone's noon, as the whole day's
// status has always been counted (a change at 2:00 makes its day the first daylight or
// standard day). Daylight saving is the part of the offset the database marks as such,
// except that a zone whose database entry saves negatively in winter (Dublin) has its
// summer counted as daylight time. standardTenths + 10 while daylight saving is in force
// is the full offset, so an offset of 5:45 or a half-hour saving stays exact. The
// system's tables list transitions through 2037; a later year takes the clock of the year
// from 2010 to 2037 whose calendar it shares. A number that names no zone gives {0, 0}.
ZONE_DAY ZoneClockDay(std::int32_t rule, std::int32_t jd);

// The offset and daylight saving of a day under a zone number's offset and a rule or zone
// clock: for a zone clock the zone's own, for a rule the zone number's offset unchanged.
struct DAY_CLOCK {
    double timeZoneTenths = 0;
    int dstActive = 0; // 1 when daylight saving (one hour) is in force
};
DAY_CLOCK DayClock(double zoneTenths, std::int32_t rule, std::int32_t jd);

} // namespace vessant
