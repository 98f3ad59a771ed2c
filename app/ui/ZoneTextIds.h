#pragma once
// Texts of the calendar window about IANA zones, the daylight-saving eras and locations.ini.

namespace vessant::ui {

// Acknowledgments: the sources of the eras, the zones and the places of locations.ini.
inline constexpr int kIdAckWorldCitiesIni = 26010;
inline constexpr int kIdAckTimeZoneDatabase = 26011;
inline constexpr int kIdAckDateTzLibrary = 26020;

} // namespace vessant::ui
