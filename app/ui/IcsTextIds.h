#pragma once
// The command and the texts of the calendar file export (iCalendar) of the window.

namespace vessant::ui {

// The command's number is also the resource id of its menu text.
inline constexpr int kCmdIcsExport = 27100;
inline constexpr int kIdMenuIcsExport = 27100;     // "Export calendar (iCalendar)..."
inline constexpr int kIdIcsDialogTitle = 27101;    // "Export calendar (iCalendar)"
inline constexpr int kIdIcsFrom = 27102;           // "From"
inline constexpr int kIdIcsTo = 27103;             // "To"
inline constexpr int kIdIcsInclude = 27104;        // "Include"
inline constexpr int kIdIcsStudyGroup = 27105;     // "Daily study"
inline constexpr int kIdIcsFilter = 27106;         // "iCalendar file (*.ics)"
inline constexpr int kIdIcsCannotWrite = 27107;    // "The calendar file %s could not be written: %s"
inline constexpr int kIdIcsWritten = 27108;        // "%d entries were written to %s."
inline constexpr int kIdIcsExportButton = 968;     // "Export"

} // namespace vessant::ui
