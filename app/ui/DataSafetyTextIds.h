#pragma once
// Texts of the window about data files it could not read (the files are then protected
// from every save of the session).

namespace vessant::ui {

inline constexpr int kIdCannotRead = 26500;      // "The file %s could not be read: %s"
inline constexpr int kIdLeftUntouched = 26501;   // nothing is saved over it ...
inline constexpr int kIdReadingFailed = 26502;   // caption "Reading failed"
// "--date wants a civil day of the years %d to %d as YYYY-MM-DD"
inline constexpr int kIdDateOutOfRange = 26504;

} // namespace vessant::ui
