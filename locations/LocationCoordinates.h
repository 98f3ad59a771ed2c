#pragma once
// A location's record turned into the numbers the zmanim calculator takes.

#include "locations/LocationStruct.h"

#include <cstdint>
#include <string>

namespace vessant {

struct LOCATION_COORDINATES {
    double longitude = 0;        // degrees, east positive
    double latitude = 0;         // degrees, north positive
    int zoneOffsetTenths = 0;    // hours * 10 from Universal Time
    int dstRule = 0;             // the rule, or the zone clock of the location's IANA zone
    int shita = 0;
};

// Decimal coordinates are degrees + minutes / 60, negative unless the direction is East
// (longitude) or North (latitude), rounded to single precision as they always have been,
// so that times computed here match those of earlier versions to the second.
// A location whose IANA zone the system's database knows takes that zone's clock
// (zmanim/ZoneClock.h) in place of its rule; an unknown zone leaves the rule.
LOCATION_COORDINATES LocationCoordinates(const LOC_STRUCT& location);

// The daylight-saving rule or zone clock of a location, as LocationCoordinates gives it.
int LocationClockRule(const LOC_STRUCT& location);

// The IANA zone of a location as the database names it: ASCII text, else empty.
std::string LocationZoneName(const LOC_STRUCT& location);

} // namespace vessant
