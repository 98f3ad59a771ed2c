// vessant ics: the calendar file for phones and web calendars.

#include "cli/Commands.h"

#include "calendar/DateOperations.h"
#include "cli/CliText.h"
#include "cli/CliTextIds.h"
#include "cli/DateArgument.h"
#include "cli/DayReport.h"
#include "cli/IcsTextIds.h"
#include "dayview/IcsClock.h"
#include "dayview/IcsExport.h"
#include "userdata/ReminderFile.h"

#include <algorithm>

namespace vessant::cli {
namespace {

constexpr int kDefaultMonths = 12;

DATE_STRUCT DateOption(const std::optional<std::string>& text, const CLI_CONTEXT& context) {
    DATE_STRUCT date;
    SetTransition(date, context.transition);
    if (!text) {
        SetToday(date);
        return date;
    }
    std::string error;
    if (!ParseDateArgument(*text, date, error))
        UsageError(error);
    return date;
}

// The day before the same day `months` civil months later (lowered to that month's
// length): 12 months from 13 December 2026 end on 12 December 2027.
DATE_STRUCT EndAfterMonths(const DATE_STRUCT& from, int months) {
    const DATE_TRIPLE shown = CivilDateForDisplay(from);
    const int total = shown.year * 12 + (shown.month - 1) + months;
    const int year = total / 12;
    const int month = total % 12 + 1;
    DATE_STRUCT end = from;
    if (!SetCivilMonthStart(end, year, month))
        UsageError(Say(kIdErrIcsRange));
    if (!SetCivilDate(end, year, month, std::min<int>(shown.day, CivilMonthLength(end, month))))
        UsageError(Say(kIdErrIcsRange));
    AddDays(end, -1);
    return end;
}

// "festivals,fasts,dafyomi": the kinds named; "default", "study" and "all" name groups.
unsigned IncludedKinds(const std::optional<std::string>& list) {
    if (!list)
        return kIcsDefault;
    unsigned kinds = 0;
    std::size_t start = 0;
    while (start <= list->size()) {
        const std::size_t comma = std::min(list->find(',', start), list->size());
        const std::string word = list->substr(start, comma - start);
        start = comma + 1;
        if (word == "default") {
            kinds |= kIcsDefault;
            continue;
        }
        if (word == "all") {
            kinds |= kIcsEverything;
            continue;
        }
        if (word == "study") {
            kinds |= kIcsStudy;
            continue;
        }
        const auto row = std::find_if(std::begin(kIcsKindRows), std::end(kIcsKindRows),
                                      [&word](const ICS_KIND_ROW& r) { return word == r.key; });
        if (row == std::end(kIcsKindRows)) {
            std::wstring known = L"default, all, study";
            for (const ICS_KIND_ROW& r : kIcsKindRows)
                known += L", " + Wide(r.key);
            UsageError(Say(kIdErrUnknownIcsKind, {Wide(word), known}));
        }
        kinds |= row->kind;
    }
    return kinds;
}

} // namespace

int RunIcs(const CLI_ARGS& args, const CLI_CONTEXT& context, COutput& out) {
    const unsigned kinds = IncludedKinds(args.include);
    const DATE_STRUCT from = DateOption(args.from, context);
    const DATE_STRUCT to = args.to ? DateOption(args.to, context) : EndAfterMonths(from, args.months.value_or(kDefaultMonths));
    if (to.dayNumber < from.dayNumber)
        UsageError(Say(kIdErrRangeBackwards, {IsoDate(to), IsoDate(from)}));
    if (!IcsRangeValid(from.dayNumber, to.dayNumber))
        UsageError(Say(kIdErrIcsRange));

    // The reminders are read here only: the other commands have no use for them.
    std::vector<_reminder> reminders;
    if (context.dataFolderFound && (kinds & kIcsReminders))
        reminders = ReadReminders(context.dataFolder / "reminders.ini");

    ICS_REQUEST request;
    request.inputs = DayInputsOf(context);
    request.inputs.reminders = &reminders;
    request.transition = context.transition;
    request.firstDay = from.dayNumber;
    request.lastDay = to.dayNumber;
    request.kinds = kinds;
    request.stamp = IcsNow();

    if (args.output && *args.output != "-") {
        if (const std::error_code error = WriteIcsCalendar(*args.output, request))
            Failure(Say(kIdErrCannotWrite, {Wide(*args.output), Wide(error.message())}));
        return kExitOk;
    }
    std::string bytes;
    IcsCalendarBytes(request, bytes);
    out.Write(bytes);
    return kExitOk;
}

} // namespace vessant::cli
