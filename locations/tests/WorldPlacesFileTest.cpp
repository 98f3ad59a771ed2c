// The generated locations.ini of the world's cities, as the program reads it.
#include "locations/LocationCoordinates.h"
#include "locations/LocationSources.h"
#include "platform/ProfileFile.h"
#include "platform/TextCodec.h"
#include "zmanim/DstRules.h"
#include "zmanim/ZoneClock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace vessant {
namespace {

const std::filesystem::path kWorldPlaces = std::filesystem::path(VESSANT_SOURCE_ROOT) / "locations/data/locations.ini";

// Every section holds at most the hundred rows a reader takes, every row names a zone the
// system's database knows, and the zone's clock agrees with the row's zone number and rule
// on the first of July 2026 (the row is right for a reader that knows no zone).
TEST(WorldPlaces, EveryRowReadsBackWithAKnownZone) {
    const platform::ProfileFile file = platform::ProfileFile::Open(kWorldPlaces);
    ASSERT_TRUE(file.existed());
    const std::vector<std::wstring> sections = LocationsIniSections(file);
    EXPECT_GT(sections.size(), 200u);
    std::size_t rows = 0, agree = 0;
    std::set<std::wstring> zones;
    for (const std::wstring& section : sections) {
        const std::vector<LOC_STRUCT> places = LocationsIniRows(file, section);
        EXPECT_GE(places.size(), 1u);
        EXPECT_LE(places.size(), 100u) << platform::Utf8FromWide(section);
        for (const LOC_STRUCT& place : places) {
            ++rows;
            zones.insert(place.zoneName);
            ASSERT_FALSE(place.zoneName.empty()) << platform::Utf8FromWide(place.city);
            const LOCATION_COORDINATES where = LocationCoordinates(place);
            ASSERT_TRUE(IsZoneClock(where.dstRule)) << platform::Utf8FromWide(place.zoneName);
            const std::int32_t july = 2461223; // 1 July 2026
            const ZONE_DAY zone = ZoneClockDay(where.dstRule, july);
            const double byZone = zone.standardTenths + (zone.dstStatus > kDstEnds ? 10 : 0);
            const double byRule = where.zoneOffsetTenths + (DstStatus(place.dstRule, july) > kDstEnds ? 10 : 0);
            agree += byZone == byRule ? 1 : 0;
        }
    }
    EXPECT_GT(rows, 8000u);
    EXPECT_GT(zones.size(), 250u);
    // Zones of offsets no zone number has (5:45, +13) are the only ones that may differ.
    EXPECT_GT(agree, rows * 99 / 100) << agree << " of " << rows;
}

TEST(WorldPlaces, KnownCities) {
    const platform::ProfileFile file = platform::ProfileFile::Open(kWorldPlaces);
    struct Case {
        const wchar_t* section;
        const wchar_t* city;
        const wchar_t* zone;
        int dstRule, diaspora;
    };
    const Case kCases[] = {
        {L"Australia", L"Sydney", L"Australia/Sydney", 3, 1},
        {L"Australia", L"Perth", L"Australia/Perth", 1, 1},
        {L"Israel", L"Jerusalem", L"Asia/Jerusalem", 15, 0},
        {L"Nepal", L"Kathmandu", L"Asia/Kathmandu", 1, 1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(platform::Utf8FromWide(c.city));
        bool found = false;
        for (const LOC_STRUCT& place : LocationsIniRows(file, c.section)) {
            if (place.city != c.city) continue;
            found = true;
            EXPECT_EQ(place.zoneName, c.zone);
            EXPECT_EQ(place.dstRule, c.dstRule);
            EXPECT_EQ(place.diaspora, c.diaspora);
        }
        EXPECT_TRUE(found);
    }
}

} // namespace
} // namespace vessant
