#include "locations/LocationList.h"

#include "locations/LocationRow.h"
#include "platform/ProfileFile.h"
#include "zmanim/ShitotStore.h"
#include "zmanim/ZmanimStruct.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <utility>

namespace vessant {
namespace {

constexpr std::int16_t kIsraelFallbackShita = kShitaEretzYisraelGra;
constexpr std::int16_t kDiasporaFallbackShita = kShitaDiasporaGra;
// Rows in Israel stored latitude first show a "longitude" below this many degrees:
// Israel lies east of 34° E and north of 29° N, so its latitudes are all below 34.
constexpr std::int16_t kIsraelWesternmostDegrees = 34;

// The rules that turn a row as stored into the record the program uses.
void NormaliseRow(LOC_STRUCT& loc, bool fromFile, const LOCATION_LOAD_FLAGS& flags) {
    if (fromFile && flags.oldLocationRows)
        loc.candleLighting = static_cast<std::int16_t>(loc.candleLighting + 1);

    if (IsIsraelCountry(loc.country))
        loc.diaspora = 0;
    else if (loc.diaspora == 2)
        loc.diaspora = 1;

    if (flags.freshFile && loc.diaspora == 0 && loc.longitudeDegrees < kIsraelWesternmostDegrees) {
        std::swap(loc.longitudeDegrees, loc.latitudeDegrees);
        std::swap(loc.longitudeMinutes, loc.latitudeMinutes);
    }

    if (loc.shita >= kFirstCustomShita) {
        const bool exists = flags.shitaExists ? flags.shitaExists(loc.shita)
                                              : FindShita(loc.shita) != nullptr;
        if (!exists)
            loc.shita = loc.diaspora == 0 ? kIsraelFallbackShita : kDiasporaFallbackShita;
    }
}

std::wstring_view BuiltinRow(int n) {
    if (n == 0)
        return kBuiltinRow0;
    if (n == 1)
        return kBuiltinRow1;
    return {};
}

} // namespace

void SortLocations(LOCATION_LIST& list) {
    const int count = static_cast<int>(list.locations.size());
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    const CLocationCityComparer comparer;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return comparer.Less(list.locations[a], list.locations[b]);
    });
    std::vector<LOC_STRUCT> sorted;
    sorted.reserve(count);
    int newDefault = 0;
    for (int i = 0; i < count; ++i) {
        if (order[i] == list.defaultIndex)
            newDefault = i;
        sorted.push_back(std::move(list.locations[order[i]]));
    }
    list.locations = std::move(sorted);
    list.defaultIndex = newDefault;
}

namespace {

// A row key: a decimal row number ("0", "17"); anything else in the section is no row.
bool RowNumber(std::wstring_view key, int& n) {
    if (key.empty() || key.size() > 9)
        return false;
    n = 0;
    for (wchar_t c : key) {
        if (c < L'0' || c > L'9')
            return false;
        n = n * 10 + (c - L'0');
    }
    return true;
}

} // namespace

void LoadLocations(LOCATION_LIST& list, const platform::ProfileFile& options,
                   const LOCATION_LOAD_FLAGS& flags) {
    list.locations.clear();
    // No marker keeps the previous default, as long as it still names a location.
    std::int32_t defaultIndex = list.defaultIndex;
    auto append = [&](std::wstring_view value, bool fromFile) {
        LOCATION_ROW row = ParseLocationRow(value);
        NormaliseRow(row.location, fromFile, flags);
        if (row.isDefault)
            defaultIndex = static_cast<std::int32_t>(list.locations.size());
        list.locations.push_back(std::move(row.location));
    };
    // Every row that can be read, in file order: a gap in the numbers or a second
    // "locations" section must not lose the rows after it, since the next save writes
    // back only what was read.
    bool seen[2] = {false, false};
    for (const platform::PROFILE_SECTION::ENTRY& entry : options.AllEntries(kLocationsSection)) {
        int n = 0;
        if (!RowNumber(entry.key, n) || entry.value.empty())
            continue;
        if (n < 2)
            seen[n] = true;
        append(entry.value, true);
    }
    // A missing or empty row "0" or "1" is the built-in Jerusalem or Pittsburgh row, so
    // the list is never left empty.
    for (int n = 0; n < 2; ++n)
        if (!seen[n])
            append(BuiltinRow(n), false);
    list.rowsRead = static_cast<std::int32_t>(list.locations.size());
    list.defaultIndex =
        (defaultIndex >= 0 && defaultIndex < list.rowsRead) ? defaultIndex : 0;
    SortLocations(list);
}

void SaveLocations(const LOCATION_LIST& list, platform::ProfileFile& options) {
    options.DeleteSection(kLocationsSection);
    for (std::size_t i = 0; i < list.locations.size(); ++i) {
        const bool isDefault = static_cast<std::int32_t>(i) == list.defaultIndex;
        options.WriteString(kLocationsSection, std::to_wstring(i),
                            LocationRowText(list.locations[i], isDefault));
    }
}

int AddLocation(LOCATION_LIST& list, const LOC_STRUCT& location) {
    LOC_STRUCT stored = location;
    stored.city = StorableLocationText(stored.city);
    stored.country = StorableLocationText(stored.country);
    stored.zoneName = StorableLocationText(stored.zoneName);
    // Sorting is stable and the new location comes last, so it is the last of its city.
    const std::wstring city = stored.city;
    list.locations.push_back(std::move(stored));
    SortLocations(list);
    const auto after = std::upper_bound(
        list.locations.begin(), list.locations.end(), city,
        [](const std::wstring& c, const LOC_STRUCT& loc) { return c < loc.city; });
    return static_cast<int>(after - list.locations.begin()) - 1;
}

void DeleteLocation(LOCATION_LIST& list, int index) {
    const int count = static_cast<int>(list.locations.size());
    if (index < 0 || index >= count || count < 2)
        return;
    list.locations.erase(list.locations.begin() + index);
    if (index < list.defaultIndex)
        --list.defaultIndex;
    else if (index == list.defaultIndex)
        list.defaultIndex = 0;
}

bool LocationListUsesShita(const LOCATION_LIST& list, std::int32_t id) {
    return std::any_of(list.locations.begin(), list.locations.end(),
                       [id](const LOC_STRUCT& loc) { return loc.shita == id; });
}

const LOC_STRUCT& DefaultLocation(const LOCATION_LIST& list) {
    const auto count = static_cast<std::int32_t>(list.locations.size());
    if (count == 0) {
        static const LOC_STRUCT jerusalem = ParseLocationRow(kBuiltinRow0).location;
        return jerusalem;
    }
    const std::int32_t index =
        (list.defaultIndex >= 0 && list.defaultIndex < count) ? list.defaultIndex : 0;
    return list.locations[static_cast<std::size_t>(index)];
}

LOCATION_LIST& ProgramLocations() {
    static LOCATION_LIST list;
    return list;
}

} // namespace vessant
