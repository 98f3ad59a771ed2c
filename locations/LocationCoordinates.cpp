/*
 * Turns a stored location into the numbers the zmanim calculator takes: signed decimal degrees for
 * each axis, the zone's offset in tenths of an hour, a clock rule and the shita. The zone name,
 * when it reads as plain ASCII, lets the zone database's clock take the place of the row's own
 * rule.
 */
#include "locations/LocationCoordinates.h"

#include "zmanim/TimeZones.h"
#include "zmanim/ZoneClock.h"

namespace vessant {
namespace {

// A direction other than the positive one, including 0, makes the value negative: 80° 0′ with
// direction 2 against East (1) gives −80.
double SignedDegrees(int degrees, int minutes, int direction, int positiveDirection) {
    const double sign = direction == positiveDirection ? 1.0 : -1.0;
    return static_cast<double>(static_cast<float>((degrees + minutes / 60.0) * sign));
}

} // namespace

std::string LocationZoneName(const LOC_STRUCT& loc) {
    std::string name;
    for (const wchar_t c : loc.zoneName) {
        // One blank, control or non-ASCII character makes the whole name empty, so such a name
        // counts as no zone at all.
        if (c <= L' ' || c > L'~')
            return {};
        name += static_cast<char>(c);
    }
    return name;
}

int LocationClockRule(const LOC_STRUCT& loc) {
    const std::int32_t clock = ZoneClockRule(LocationZoneName(loc));
    // A clock of 0 falls back to the location's own daylight-saving rule.
    return clock != 0 ? clock : loc.dstRule;
}

LOCATION_COORDINATES LocationCoordinates(const LOC_STRUCT& loc) {
    LOCATION_COORDINATES result;
    result.longitude = SignedDegrees(loc.longitudeDegrees, loc.longitudeMinutes,
                                     loc.longitudeDirection, kDirectionEast);
    result.latitude = SignedDegrees(loc.latitudeDegrees, loc.latitudeMinutes,
                                    loc.latitudeDirection, kDirectionNorth);
    result.zoneOffsetTenths = ZoneOffsetTenths(loc.timeZone);
    result.dstRule = LocationClockRule(loc);
    result.shita = loc.shita;
    return result;
}

} // namespace vessant
