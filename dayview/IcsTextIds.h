#pragma once
// String resources of the iCalendar export: the kinds of entries a calendar file may
// include, and the texts its entries are told with.

namespace vessant {

inline constexpr int kIdIcsFestivals = 27000;         // "Festivals"
inline constexpr int kIdIcsCholHamoed = 27001;        // "Chol Hamoed and Isru Chag"
inline constexpr int kIdIcsFasts = 27002;             // "Fasts"
inline constexpr int kIdIcsRoshChodesh = 27003;       // "Rosh Chodesh"
inline constexpr int kIdIcsOmer = 27004;              // "Count of the Omer"
inline constexpr int kIdIcsOtherDays = 27005;         // "Other holidays and special days"
inline constexpr int kIdIcsPortion = 27006;           // "Weekly portion and special Shabbatot"
inline constexpr int kIdIcsShabbatTimes = 27007;      // "Candle lighting and the end of Shabbat and festivals"
inline constexpr int kIdIcsFastTimes = 27008;         // "Beginning and end of fasts, times for chametz"
inline constexpr int kIdIcsEvents = 27009;            // "Your events"
inline constexpr int kIdIcsReminders = 27010;         // "Reminders"

inline constexpr int kIdIcsLabelled = 27020;          // "%s: %s"
inline constexpr int kIdIcsCalendarName = 27021;      // "Vessant 3: %s"

// Existing texts the entries reuse.
inline constexpr int kIdIcsTorahPortion = 904;        // "Torah portion"
inline constexpr int kIdIcsShabbat = 135;             // "Shabbat"

} // namespace vessant
