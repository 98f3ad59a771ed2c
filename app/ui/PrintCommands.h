#pragma once
// The print commands: which job each command of the Print button's menu runs, the "Last
// view" setting that the Print button repeats, and printing without a window for scripts
// (Vessant3 --print month|year|events).

#include "app/settings/Options.h"
#include "app/ui/PrintJob.h"
#include "calendar/DateStruct.h"
#include "dayview/DayInputs.h"

#include <QString>

#include <memory>
#include <optional>

namespace vessant::ui {

// The kinds of print, as "Last view" stores them.
enum PrintKind : int {
    kPrintNothing = 0,
    kPrintHebrewMonth = 1,
    kPrintCivilMonth = 2,
    kPrintHebrewYearList = 3,
    kPrintCivilYearList = 4,
    kPrintHebrewEvents = 5,
    kPrintCivilEvents = 6,
};

// Commands of the Print button and its menu 172.
enum PrintCommand : int {
    kCmdPrint = 32801,
    kCmdPrintHebrewMonth = 32892,
    kCmdPrintCivilMonth = 32893,
    kCmdPrintHebrewYearList = 32894,
    kCmdPrintCivilYearList = 32895,
    kCmdPrintHebrewEvents = 32850,
    kCmdPrintCivilEvents = 32851,
    kCmdPrintPreview = 25006, // the text id of its menu entry
};

// The kind a menu command prints; kPrintNothing for any other command.
int PrintKindOfCommand(int command);
// What the Print button prints for a "Last view" value: nothing for 0, the Hebrew month
// for 1 and for any value above 6 (or below 0).
int RepeatedPrintKind(int lastView);

// The job of a kind, for the date and the location and choices in `inputs`.
std::unique_ptr<CPrinterJob> MakePrintJob(int kind, const OPTIONS_STRUCT& options, const DAY_INPUTS& inputs,
                                          const DATE_STRUCT& date);

// What the command line asks to print.
struct PRINT_REQUEST {
    QString what;     // "month", "year" or "events"
    QString pdf;      // output file, or
    QString printer;  // a printer by name
};

// The kind for "month", "year" or "events" in the Hebrew (mode 1) or civil (mode 2)
// calendar; nothing for another word.
std::optional<int> PrintKindOfWord(const QString& what, int mode);

// Prints without a window, from the settings and the data folder as they are (nothing is
// written to it). date: the day whose month or year is printed, else today; mode 0: the
// "View" setting. Returns 0, or 1 with a one-line message on standard error.
int RunUnattendedPrint(const PRINT_REQUEST& request, const std::optional<DATE_STRUCT>& date, int mode);

} // namespace vessant::ui
