#pragma once
// String-resource ids of printing: the Print button's menu, the print jobs' own texts and
// the messages of printing from the command line. English texts in text/BuiltinStrings.inc.

namespace vessant::ui {

// Texts shared with the string table.
inline constexpr int kIdButtonPrint = 761;          // "Print"
inline constexpr int kIdPrintHorizon = 899;         // "All times according to horizon at %s, %s."
inline constexpr int kIdPrintedBy = 900;            // "This calendar printed by Vessant 3 - ..."
inline constexpr int kIdPrintCandles = 894;         // "Candles"
inline constexpr int kIdPrintHavdalah = 857;        // "Havdalah"
inline constexpr int kIdPrintBegin = 895;           // "Begin"
inline constexpr int kIdPrintEnd = 896;             // "End"
inline constexpr int kIdPrintLastEat = 897;         // "Last eat"
inline constexpr int kIdPrintLastBurn = 898;        // "Last burn"
inline constexpr int kIdColumnKnissa = 909;         // "Knissa"
inline constexpr int kIdColumnTzeit = 910;          // "Tzeit"
inline constexpr int kIdFirstZmanColumn = 911;      // "Alot" ... 922 "Chatzot"
inline constexpr int kIdCouldNotStartPrintJob = 61702; // "Could not start print job."

// Menu 172 of the Print button.
inline constexpr int kIdMenuPrintHebrewMonth = 25000;  // "Hebrew month"
inline constexpr int kIdMenuPrintCivilMonth = 25001;   // "Civil month"
inline constexpr int kIdMenuPrintHebrewYear = 25002;   // "Hebrew year list"
inline constexpr int kIdMenuPrintCivilYear = 25003;    // "Civil year list"
inline constexpr int kIdMenuPrintHebrewEvents = 25004; // "Events in Hebrew year"
inline constexpr int kIdMenuPrintCivilEvents = 25005;  // "Events in civil year"
inline constexpr int kIdMenuPrintPreview = 25006;      // "Print preview..."
inline constexpr int kIdPrintPreviewTitle = 25007;     // "Print preview"
inline constexpr int kIdPrintDocumentName = 25008;     // "Vessant print"

// Printing from the command line.
inline constexpr int kIdPrintWantsKind = 25010;        // "--print wants month, year or events"
inline constexpr int kIdPrintWantsOutput = 25011;      // "--print wants --pdf FILE or --printer NAME"
inline constexpr int kIdUnknownPrinter = 25012;        // "There is no printer named %s."
inline constexpr int kIdCannotWritePdf = 25013;        // "%s could not be written: %s"
inline constexpr int kIdPrintOutputWithoutPrint = 25014; // "--pdf and --printer go with --print"

} // namespace vessant::ui
