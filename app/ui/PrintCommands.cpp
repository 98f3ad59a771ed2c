/*
 * Maps the Print menu's commands and the stored "Last view" value to kinds of print, makes the
 * print job for a kind, and prints from the command line without a window. RunUnattendedPrint
 * loads the program stores and the language and turns the request word and calendar mode into a
 * kind. It then builds the day inputs and the date. It hands the job from MakePrintJob either to
 * PrintToPdf, which renders into a temporary file before the final write, or to a named printer.
 * Each failure goes through Fail, which writes one line to standard error and gives exit code 1.
 */
#include "app/ui/PrintCommands.h"

#include "app/settings/ProgramStores.h"
#include "app/ui/MonthTable.h"
#include "app/ui/PrintEvents.h"
#include "app/ui/PrintList.h"
#include "app/ui/PrintMonth.h"
#include "app/ui/PrintTextIds.h"
#include "app/ui/PrintYear.h"
#include "app/ui/UiText.h"
#include "calendar/DateOperations.h"
#include "locations/LocationList.h"
#include "platform/AtomicFile.h"
#include "text/Language.h"
#include "userdata/EventList.h"
#include "zmanim/ShitotStore.h"

#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>

#include <cstdio>
#include <string_view>

namespace vessant::ui {
namespace {

struct COMMAND_KIND {
    int command;
    int kind;
};
// One row per menu command that prints. PrintKindOfCommand searches it in order, and a command
// missing from it prints nothing.
constexpr COMMAND_KIND kCommandKinds[] = {
    {kCmdPrintHebrewMonth, kPrintHebrewMonth}, {kCmdPrintCivilMonth, kPrintCivilMonth},
    {kCmdPrintHebrewYearList, kPrintHebrewYearList}, {kCmdPrintCivilYearList, kPrintCivilYearList},
    {kCmdPrintHebrewEvents, kPrintHebrewEvents}, {kCmdPrintCivilEvents, kPrintCivilEvents},
};

// Returns 1 so that callers can return its result directly as the exit code.
int Fail(const QString& message) {
    std::fprintf(stderr, "Vessant3: %s\n", qPrintable(message));
    return 1;
}

// Renders into a scratch file, then hands the pages to the program's one way of replacing a
// file: a link is followed to its target, a FIFO or device is written as it is, a folder is
// refused, and an old PDF is replaced only by a whole new one.
int PrintToPdf(CPrinterJob& job, const QString& target) {
    QTemporaryFile scratch;
    if (!scratch.open())
        return Fail(UiFormat(kIdCannotWritePdf, {target, scratch.errorString()}));
    // open() is needed first to create the file and its unique name. Closing keeps the file, which
    // QTemporaryFile removes only when it is destroyed at the end of this function.
    scratch.close();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(scratch.fileName());
    // Any outcome but Printed, Aborted included, fails here, before anything has been written to
    // the target.
    if (job.Render(printer) != PrintOutcome::Printed)
        return Fail(UiText(kIdCouldNotStartPrintJob));
    QFile rendered(scratch.fileName());
    if (!rendered.open(QIODevice::ReadOnly))
        return Fail(UiFormat(kIdCannotWritePdf, {target, rendered.errorString()}));
    // The whole PDF is held in memory so it can be passed to WriteFileAtomically in one call.
    const QByteArray pages = rendered.readAll();
    const std::error_code error = platform::WriteFileAtomically(
        target.toStdString(), std::string_view(pages.constData(), static_cast<std::size_t>(pages.size())));
    if (error)
        return Fail(UiFormat(kIdCannotWritePdf, {target, QString::fromStdString(error.message())}));
    return 0;
}

} // namespace

int PrintKindOfCommand(int command) {
    for (const COMMAND_KIND& row : kCommandKinds)
        if (row.command == command)
            return row.kind;
    return kPrintNothing;
}

int RepeatedPrintKind(int lastView) {
    if (lastView == kPrintNothing)
        return kPrintNothing;
    // Values 1 to 6 are kept, and any other non-zero value falls back to the Hebrew month; 9 and
    // -2 both give 1.
    return lastView >= kPrintHebrewMonth && lastView <= kPrintCivilEvents ? lastView : kPrintHebrewMonth;
}

std::unique_ptr<CPrinterJob> MakePrintJob(int kind, const OPTIONS_STRUCT& options, const DAY_INPUTS& inputs,
                                          const DATE_STRUCT& date) {
    // The month prints take only the location from inputs, while the lists take all of inputs; a
    // kind outside the six gives nullptr.
    switch (kind) {
    case kPrintHebrewMonth: return std::make_unique<CPrintMonth>(options, inputs.location, date, kModeHebrew);
    case kPrintCivilMonth: return std::make_unique<CPrintMonth>(options, inputs.location, date, kModeCivil);
    case kPrintHebrewYearList: return std::make_unique<CPrintYear>(options, inputs, date, kListHebrewYear);
    case kPrintCivilYearList: return std::make_unique<CPrintYear>(options, inputs, date, kListCivilYear);
    case kPrintHebrewEvents: return std::make_unique<CPrintEvents>(options, inputs, date, kListHebrewYear);
    case kPrintCivilEvents: return std::make_unique<CPrintEvents>(options, inputs, date, kListCivilYear);
    default: return nullptr;
    }
}

std::optional<int> PrintKindOfWord(const QString& what, int mode) {
    // Any mode but 1 counts as civil here.
    const bool hebrew = mode == kModeHebrew;
    if (what == QLatin1String("month"))
        return hebrew ? kPrintHebrewMonth : kPrintCivilMonth;
    if (what == QLatin1String("year"))
        return hebrew ? kPrintHebrewYearList : kPrintCivilYearList;
    if (what == QLatin1String("events"))
        return hebrew ? kPrintHebrewEvents : kPrintCivilEvents;
    return std::nullopt;
}

int RunUnattendedPrint(const PRINT_REQUEST& request, const std::optional<DATE_STRUCT>& date, int mode) {
    LoadProgramStores(SettingsDataFolderPath(), false);
    const OPTIONS_STRUCT& options = OptionsStore().options();
    LoadLanguage(options.language);
    // Mode 0 follows the View setting: a civil view gives civil, and any other value gives Hebrew.
    if (mode == 0)
        mode = options.view == kModeCivil ? kModeCivil : kModeHebrew;
    const std::optional<int> kind = PrintKindOfWord(request.what, mode);
    if (!kind)
        return Fail(UiText(kIdPrintWantsKind));
    // Exactly one output must be given: this test is true both when neither pdf nor printer is set
    // and when both are.
    if (request.pdf.isEmpty() == request.printer.isEmpty())
        return Fail(UiText(kIdPrintWantsOutput));

    DAY_INPUTS inputs;
    inputs.location = DefaultLocation(ProgramLocations());
    inputs.shitot = &ProgramShitot();
    inputs.events = &UserEvents();
    inputs.rite = options.shitaHaftarah;
    inputs.hebrewInterface = IsHebrewInterface();
    DATE_STRUCT day;
    // A transition setting outside 1 to 3 falls back to kTransitionUK.
    SetTransition(day, options.gregorianTransition >= 1 && options.gregorianTransition <= 3 ? options.gregorianTransition
                                                                                             : kTransitionUK);
    // Only the given date's dayNumber is read, and the transition is already set on day when it is
    // applied.
    if (date)
        SetDayNumber(day, date->dayNumber);
    else
        SetToday(day);
    // kind always holds one of the six kinds that PrintKindOfWord returns, so MakePrintJob gives a
    // job here.
    const std::unique_ptr<CPrinterJob> job = MakePrintJob(*kind, options, inputs, day);

    if (!request.pdf.isEmpty())
        return PrintToPdf(*job, request.pdf);
    // The printer is looked up by name; an unknown name gives a null QPrinterInfo.
    const QPrinterInfo found = QPrinterInfo::printerInfo(request.printer);
    if (found.isNull())
        return Fail(UiFormat(kIdUnknownPrinter, {request.printer}));
    QPrinter printer(found, QPrinter::HighResolution);
    if (job->Render(printer) != PrintOutcome::Printed)
        return Fail(UiText(kIdCouldNotStartPrintJob));
    return 0;
}

} // namespace vessant::ui
