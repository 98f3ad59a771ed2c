#pragma once
// Texts of the command line for IANA zones and the places of locations.ini.

namespace vessant::cli {

inline constexpr int kIdErrUnknownZone = 26000;     // "unknown time zone \"%s\" (...)"
inline constexpr int kIdSourceLocationsIni = 26001; // "places of locations.ini"

} // namespace vessant::cli
