#include "zmanim/ZoneClock.h"

#include "zmanim/DstRules.h"

#include <date/tz.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <mutex>
#include <vector>

namespace vessant {
namespace {

namespace chrono = std::chrono;

constexpr std::int32_t kUnixEpochDay = 2440588; // day number of 1 January 1970
constexpr int kFirstRepeatYear = 2010;          // a later year borrows a calendar twin from here
constexpr int kLastTabulatedYear = 2037;        // the last year of the system's transition lists

// The zones found so far, in the order found; a zone clock is kFirstZoneClock + index.
// The database and its zones live for the whole program.
struct ZONE_REGISTRY {
    std::mutex lock;
    std::vector<const date::time_zone*> zones;
};

ZONE_REGISTRY& Registry() {
    static ZONE_REGISTRY registry;
    return registry;
}

const date::time_zone* ZoneOf(std::int32_t rule) {
    if (!IsZoneClock(rule)) return nullptr;
    ZONE_REGISTRY& registry = Registry();
    const std::lock_guard<std::mutex> hold(registry.lock);
    const auto index = static_cast<std::size_t>(rule - kFirstZoneClock);
    return index < registry.zones.size() ? registry.zones[index] : nullptr;
}

date::sys_days SysDay(std::int32_t jd) { return date::sys_days{date::days{jd - kUnixEpochDay}}; }

// A day after the tabulated years moved to the day of the same date in a year from
// kFirstRepeatYear to kLastTabulatedYear that starts on the same weekday and has the same
// length, so weekday rules fall as they will.
std::int32_t TabulatedDay(std::int32_t jd) {
    const date::year_month_day ymd{SysDay(jd)};
    const int year = static_cast<int>(ymd.year());
    if (year <= kLastTabulatedYear) return jd;
    const date::sys_days first{date::year{year} / 1 / 1};
    const date::weekday weekday{first};
    const bool leap = ymd.year().is_leap();
    for (int twin = kFirstRepeatYear; twin <= kLastTabulatedYear; ++twin) {
        const date::sys_days twinFirst{date::year{twin} / 1 / 1};
        if (date::weekday{twinFirst} == weekday && date::year{twin}.is_leap() == leap)
            return jd - static_cast<std::int32_t>((first - twinFirst).count());
    }
    return jd; // every 28 years hold each kind of year; not reached
}

// The range of the zone's clock that holds noon of day jd in the zone's own time.
date::sys_info NoonInfo(const date::time_zone& zone, std::int32_t jd) {
    const date::sys_seconds noonUt = SysDay(jd) + chrono::hours{12};
    const date::sys_info guess = zone.get_info(noonUt);
    return zone.get_info(noonUt - guess.offset);
}

// Whether a range is daylight time: marked so and ahead of the range before it, or (a
// negative saving in winter) unmarked and ahead of a marked range before it.
bool IsDaylight(const date::time_zone& zone, const date::sys_info& info) {
    const date::sys_seconds earliest = date::sys_days{date::year{1800} / 1 / 1};
    if (info.begin < earliest) return info.save != chrono::minutes{0};
    const date::sys_info before = zone.get_info(info.begin - chrono::seconds{1});
    if (info.save != chrono::minutes{0}) return before.offset < info.offset || before.save != chrono::minutes{0};
    return before.save != chrono::minutes{0} && before.offset < info.offset;
}

} // namespace

std::int32_t ZoneClockRule(std::string_view zoneName) {
    if (zoneName.empty()) return 0;
    const date::time_zone* zone = nullptr;
    try {
        zone = date::locate_zone(zoneName);
        zone->get_info(date::sys_days{date::year{2000} / 1 / 1}); // reads the zone's file now
    } catch (const std::exception&) {
        return 0; // no such zone, or no database
    }
    ZONE_REGISTRY& registry = Registry();
    const std::lock_guard<std::mutex> hold(registry.lock);
    for (std::size_t i = 0; i < registry.zones.size(); ++i) {
        if (registry.zones[i] == zone) return kFirstZoneClock + static_cast<std::int32_t>(i);
    }
    registry.zones.push_back(zone);
    return kFirstZoneClock + static_cast<std::int32_t>(registry.zones.size() - 1);
}

std::string ZoneClockName(std::int32_t rule) {
    const date::time_zone* zone = ZoneOf(rule);
    return zone ? std::string(zone->name()) : std::string();
}

std::vector<std::string> ZoneClockNames() {
    std::vector<std::string> names;
    try {
        const date::tzdb& database = date::get_tzdb();
        names.reserve(database.zones.size());
        for (const date::time_zone& zone : database.zones)
            names.emplace_back(zone.name());
    } catch (const std::exception&) {
        return {}; // no database
    }
    std::sort(names.begin(), names.end());
    return names;
}

ZONE_DAY ZoneClockDay(std::int32_t rule, std::int32_t jd) {
    const date::time_zone* zone = ZoneOf(rule);
    if (zone == nullptr) return {};
    const std::int32_t day = TabulatedDay(jd);
    const date::sys_info today = NoonInfo(*zone, day);
    const bool daylight = IsDaylight(*zone, today);
    const bool daylightBefore = IsDaylight(*zone, NoonInfo(*zone, day - 1));
    ZONE_DAY result;
    const double tenths = static_cast<double>(today.offset.count()) / 360.0;
    result.standardTenths = daylight ? tenths - 10.0 : tenths;
    if (daylight) result.dstStatus = daylightBefore ? kDstInForce : kDstBegins;
    else result.dstStatus = daylightBefore ? kDstEnds : kDstStandard;
    return result;
}

DAY_CLOCK DayClock(double zoneTenths, std::int32_t rule, std::int32_t jd) {
    if (IsZoneClock(rule)) {
        const ZONE_DAY day = ZoneClockDay(rule, jd);
        return {day.standardTenths, day.dstStatus > kDstEnds ? 1 : 0};
    }
    return {zoneTenths, DstStatus(rule, jd) > kDstEnds ? 1 : 0};
}

} // namespace vessant
