/*
 * Builds the records the user picks new locations from: entries of the built-in tables, and rows
 * from a locations.ini found in the program's data folders. Both end as LOC_STRUCT values that the
 * caller adds to the user's list.
 */
#include "locations/LocationSources.h"

#include "locations/LocationRow.h"
#include "platform/Folders.h"
#include "platform/ProfileFile.h"

#include <system_error>

namespace vessant {

// Names must match exactly, letter case included; the returned numbers are candle-lighting
// choices, not minutes.
std::int16_t IsraelTableCandleLighting(std::wstring_view city) {
    if (city == L"Jerusalem" || city == L"Petah Tikva")
        return 6;  // 40 minutes
    if (city == L"Haifa" || city == L"Be'er Sheva")
        return 5;  // 30 minutes
    return 3;      // 21 minutes
}

// zoneName is not set here, so the location keeps its zone number and rule.
LOC_STRUCT LocationFromTableEntry(const LOCATION_TABLE_ENTRY& entry, std::int16_t diaspora,
                                  std::int16_t dstRule, std::int16_t shita,
                                  std::int16_t candleLighting) {
    LOC_STRUCT loc;
    loc.city = entry.city;
    loc.country = entry.country;
    loc.longitudeDegrees = entry.longitudeDegrees;
    loc.longitudeMinutes = entry.longitudeMinutes;
    loc.longitudeDirection = entry.longitudeDirection;
    loc.latitudeDegrees = entry.latitudeDegrees;
    loc.latitudeMinutes = entry.latitudeMinutes;
    loc.latitudeDirection = entry.latitudeDirection;
    loc.timeZone = entry.timeZone;
    loc.diaspora = diaspora;
    loc.dstRule = dstRule;
    loc.shita = shita;
    loc.candleLighting = candleLighting;
    return loc;
}

std::filesystem::path FindLocationsIni() { return FindLocationsIni(platform::ProgramDataFolders()); }

std::filesystem::path FindLocationsIni(const std::vector<std::filesystem::path>& folders) {
    for (const std::filesystem::path& folder : folders) {
        std::filesystem::path candidate = folder / "locations.ini";
        // The error_code form reports a folder that cannot be read as no file instead of throwing,
        // and the next folder is tried.
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error))
            return candidate;
    }
    return {};
}

std::vector<std::wstring> LocationsIniSections(const platform::ProfileFile& file) {
    return file.SectionNames();
}

std::vector<LOC_STRUCT> LocationsIniRows(const platform::ProfileFile& file,
                                         std::wstring_view section) {
    std::vector<LOC_STRUCT> rows;
    // Unlike LoadLocations, a gap ends the list: keys 0, 1 and 3 give two rows.
    for (int n = 0;; ++n) {
        const std::wstring value = file.GetString(section, std::to_wstring(n));
        if (value.empty())
            break;
        LOC_STRUCT loc = ParseLocationRow(value).location;
        // The row's own diaspora field is replaced, so only the country decides it.
        loc.diaspora = IsIsraelCountry(loc.country) ? 0 : 1;
        rows.push_back(std::move(loc));
    }
    return rows;
}

} // namespace vessant
