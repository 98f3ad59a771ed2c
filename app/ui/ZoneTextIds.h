#pragma once
// Texts of the calendar window about IANA zones, the daylight-saving eras and locations.ini.

namespace vessant::ui {

// Acknowledgments: the sources of the eras, the zones and the places of locations.ini.
inline constexpr int kIdAckWorldCitiesIni = 26010;
inline constexpr int kIdAckTimeZoneDatabase = 26011;
inline constexpr int kIdAckDateTzLibrary = 26020;

// The location pages: a place's clock taken from a zone of the system's database.
inline constexpr int kIdClockZone = 26030;       // "Clock by the time zone:"
inline constexpr int kIdClockZoneNone = 26031;   // "(none: the zone and daylight saving above)"
inline constexpr int kIdClockZoneUnknown = 26032; // "\"%s\" is not a time zone of this system's time-zone database."
inline constexpr int kIdClockZoneCaption = 26033; // "Time zone"

} // namespace vessant::ui
