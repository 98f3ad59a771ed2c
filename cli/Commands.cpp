/*
 * Runs the commands of the command line. RunCli parses the words and answers version and help
 * before anything is loaded. It then loads the context once, warns about each unreadable data file
 * on the error stream, and hands args, context and output to the command's Run function. Each
 * command shown takes its date or year from positional words or options and writes JSON or plain
 * text in one Write. Every CliError thrown along the way becomes a message on the error stream
 * plus the exit status it carries; other exceptions give status 1.
 */
#include "cli/Commands.h"

#include "app/settings/Version.h"
#include "calendar/CalendarTexts.h"
#include "calendar/DateOperations.h"
#include "calendar/DateText.h"
#include "calendar/HebrewCalendar.h"
#include "calendar/HebrewNumeral.h"
#include "calendar/YearFacts.h"
#include "cli/CliReadTextIds.h"
#include "cli/CliText.h"
#include "cli/CliTextIds.h"
#include "cli/DateArgument.h"
#include "cli/DayReport.h"
#include "cli/Json.h"
#include "dayevents/DayEvents.h"
#include "locations/LocationCoordinates.h"
#include "text/Language.h"
#include "text/TextTable.h"
#include "dayview/DayTextIds.h"
#include "dayview/ExportCsv.h"
#include "dayview/YearDetails.h"
#include "zmanim/DstRules.h"
#include "zmanim/ZmanimTable.h"

#include <algorithm>

namespace vessant::cli {

// The transition is set before either today or the parsed date fills the struct, so both follow
// it. With no words the date is today; otherwise all positional words are joined with single
// spaces and parsed as one text.
DATE_STRUCT DateOfWords(const std::vector<std::string>& words, const CLI_CONTEXT& context) {
    DATE_STRUCT date;
    SetTransition(date, context.transition);
    if (words.empty()) {
        SetToday(date);
        return date;
    }
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : " ") + word;
    std::string error;
    if (!ParseDateArgument(text, date, error))
        UsageError(error);
    return date;
}

namespace {

// Writes the whole text in one call and reports success.
int Finish(COutput& out, const std::string& text) {
    out.Write(text);
    return kExitOk;
}

} // namespace

// ---- day -------------------------------------------------------------------------------

int RunDay(const CLI_ARGS& args, const CLI_CONTEXT& context, COutput& out) {
    // The report is built once and then rendered as either JSON or text from the same facts.
    const DATE_STRUCT date = DateOfWords(args.positional, context);
    const DAY_FACTS day = BuildDayReport(context, date);
    return Finish(out, args.json ? DayReportJson(context, day) : DayReportText(context, day));
}

// ---- zmanim ----------------------------------------------------------------------------

int RunZmanim(const CLI_ARGS& args, const CLI_CONTEXT& context, COutput& out) {
    const DATE_STRUCT date = DateOfWords(args.positional, context);
    const DAY_ZMANIM zmanim = DayZmanimOf(context, date);
    const LOCATION_COORDINATES c = LocationCoordinates(context.location);
    ZMANIM_TABLE table;
    std::array<std::wstring, kZmanimTableEntries> tableTexts;
    // The full table is computed only with --all. JSON always formats it in 24-hour time, while
    // plain text uses the chosen clock.
    if (args.allZmanim) {
        SetupZmanimTable(table, c.longitude, c.latitude, c.zoneOffsetTenths, c.dstRule);
        ComputeZmanimTable(table, date.dayNumber);
        FormatZmanimTable(table, tableTexts, args.json ? 24 : context.clockFormat);
    }
    // The daylight-saving status of that day under the location's rule, reported in both output
    // forms.
    const int dst = DstStatus(c.dstRule, date.dayNumber);

    if (args.json) {
        CJsonWriter json;
        json.BeginObject();
        json.String("date", IsoDate(date));
        json.String("civilText", FormatCivilDate(date));
        json.String("hebrewText", FormatHebrewDate(date));
        json.Number("shita", context.location.shita);
        json.String("shitaName", ShitaName(context.location.shita));
        ZmanimJson(json, zmanim);
        if (args.allZmanim) {
            json.BeginObject("table");
            for (int i = 0; i < kZmanimTableEntries; ++i)
                json.String(Utf8(ZmanimTableKey(i)), tableTexts[static_cast<std::size_t>(i)]);
            json.EndObject();
        }
        DstJson(json, dst);
        LocationJson(json, context);
        json.EndObject();
        return Finish(out, json.Text());
    }

    std::string text = Utf8(WeekdayName(Weekday(date))) + ", " + Utf8(FormatCivilDate(date)) + " - " +
                       Utf8(FormatHebrewDate(date)) + "\n";
    text += Say(kIdZmanimHeading, {TextOfResource(kIdZmanimTitle), ShitaName(context.location.shita), DstStatusText(dst)}) +
            "\n";
    text += ZmanimLines(zmanim, context.clockFormat);
    if (args.allZmanim) {
        text += "\n" + Say(kIdExportZmanimHeading) + "\n";
        for (int i = 0; i < kZmanimTableEntries; ++i) {
            const std::wstring key = ZmanimTableKey(i);
            // Pads each key to an 18-column field with at least one space: a 5-character key gets
            // 13 spaces, and a key of 17 characters or more gets one.
            text += "  " + Utf8(key) + std::string(18 - std::min<std::size_t>(key.size(), 17), ' ') +
                    Utf8(tableTexts[static_cast<std::size_t>(i)]) + "\n";
        }
    }
    text += LocationLines(context);
    return Finish(out, text);
}

// ---- year ------------------------------------------------------------------------------

int RunYear(const CLI_ARGS& args, const CLI_CONTEXT& context, COutput& out) {
    // Without a word, the current Hebrew year is used, with the transition set first as for dates.
    int year = 0;
    if (args.positional.empty()) {
        DATE_STRUCT today;
        SetTransition(today, context.transition);
        SetToday(today);
        year = today.hebYear;
    } else {
        const std::string& word = args.positional[0];
        // Only a single word of one to five digits is accepted, which also keeps stoi from
        // overflowing; the range check follows.
        if (args.positional.size() > 1 || word.empty() || word.size() > 5 ||
            !std::all_of(word.begin(), word.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
            UsageError(Say(kIdErrYearWord, {Wide(word)}));
        year = std::stoi(word);
        if (year < kFirstHebrewYear || year > kLastHebrewYear)
            UsageError(Say(kIdErrYearRange, {Wide(word)}));
    }

    const YEAR_DETAILS details = BuildYearDetails(year, context.transition);

    if (args.json) {
        CJsonWriter json;
        json.BeginObject();
        json.Number("year", year);
        json.String("creationText", details.creationText);
        json.Number("type", details.type);
        json.String("typeText", details.typeText);
        json.Bool("leap", details.leap);
        json.String("leapText", details.leapText);
        json.BeginObject("lunarCycle");
        json.Number("yearOfCycle", details.lunar.yearOfCycle);
        json.Number("cycle", details.lunar.cycle);
        json.String("text", details.lunarText);
        json.EndObject();
        json.BeginObject("solarCycle");
        json.Number("yearOfCycle", details.solar.yearOfCycle);
        json.Number("cycle", details.solar.cycle);
        json.String("text", details.solarText);
        json.EndObject();
        json.BeginObject("shmita");
        json.Number("class", details.shmita.shmitaClass);
        json.Number("yearOfCycle", details.shmita.yearOfCycle);
        json.String("text", details.shmitaText);
        json.String("cycleText", details.shmitaCycleText);
        json.EndObject();
        json.BeginArray("epochs");
        // Empty epoch texts are left out, here as in the plain text.
        for (const std::wstring& text : details.epochs)
            if (!text.empty())
                json.String(text);
        json.EndArray();
        json.BeginArray("fixedDays");
        for (const YEAR_FIXED_DAY& d : details.fixedDays) {
            json.BeginObject();
            json.Number("code", d.code);
            json.String("name", d.name);
            json.Number("hebrewDay", d.date.hebDay);
            json.Number("hebrewMonth", d.date.hebMonth);
            json.String("hebrewMonthName", HebrewMonthName(d.date.hebMonth));
            json.String("date", IsoDate(d.date));
            json.Number("weekday", Weekday(d.date));
            json.String("civilText", FormatCivilDate(d.date));
            json.EndObject();
        }
        json.EndArray();
        json.EndObject();
        return Finish(out, json.Text());
    }

    std::string text = Say(kIdHebrewYear, {year}) + "\n";
    // Writes these lines in a fixed order, skipping any that are empty.
    for (const std::wstring* line : {&details.creationText, &details.typeText, &details.leapText, &details.lunarText,
                                     &details.solarText, &details.shmitaText, &details.shmitaCycleText})
        if (!line->empty())
            text += "  " + Utf8(*line) + "\n";
    for (const std::wstring& line : details.epochs)
        if (!line.empty())
            text += "  " + Utf8(line) + "\n";
    text += "\n" + Say(kIdFixedDaysHeading) + "\n";
    // Column widths are measured over every fixed day before any line is written, so the columns
    // line up: names of 5 and 9 characters are followed by 6 and 2 spaces.
    std::size_t nameWidth = 0;
    std::size_t hebrewWidth = 0;
    std::vector<std::wstring> hebrew;
    // A Hebrew interface shows the day of the month as a Hebrew numeral; other languages show
    // digits.
    const bool numeral = IsHebrewInterface();
    for (const YEAR_FIXED_DAY& d : details.fixedDays) {
        nameWidth = std::max(nameWidth, d.name.size());
        hebrew.push_back((numeral ? HebrewNumeral(d.date.hebDay) : std::to_wstring(d.date.hebDay)) + L" " +
                         HebrewMonthName(d.date.hebMonth));
        hebrewWidth = std::max(hebrewWidth, hebrew.back().size());
    }
    for (std::size_t i = 0; i < details.fixedDays.size(); ++i) {
        const YEAR_FIXED_DAY& d = details.fixedDays[i];
        text += "  " + Utf8(d.name) + std::string(nameWidth - d.name.size() + 2, ' ') + Utf8(hebrew[i]) +
                std::string(hebrewWidth - hebrew[i].size() + 2, ' ') + Utf8(WeekdayName(Weekday(d.date))) +
                ", " + Utf8(FormatCivilDate(d.date)) + "\n";
    }
    return Finish(out, text);
}

// ---- export ----------------------------------------------------------------------------

int RunExport(const CLI_ARGS& args, const CLI_CONTEXT& context, COutput& out) {
    DATE_STRUCT date;
    SetTransition(date, context.transition);
    // --year wins over --date, which wins over today. --year starts the export on the first of
    // January of that civil year.
    if (args.year) {
        if (!SetCivilDate(date, *args.year, 1, 1))
            UsageError(Say(kIdErrNoCivilYear, {*args.year}));
    } else if (args.date) {
        std::string error;
        if (!ParseDateArgument(*args.date, date, error))
            UsageError(error);
    } else {
        SetToday(date);
    }
    CCSVExport exporter(context.clockFormat);
    exporter.SetInputs(DayInputsOf(context));
    // A file name other than "-" is written by the exporter, and a write error exits with the
    // failure status. With no file or "-", the bytes go to out.
    if (args.output && *args.output != "-") {
        exporter.SetFileName(*args.output);
        if (const std::error_code error = exporter.ExportYear(date))
            Failure(Say(kIdErrCannotWrite, {Wide(*args.output), Wide(error.message())}));
        return kExitOk;
    }
    std::string bytes;
    // Failing to build the bytes is reported as a usage error.
    if (!exporter.YearBytes(date, bytes))
        UsageError(Say(kIdErrCannotExport));
    out.Write(bytes);
    return kExitOk;
}

// ---- the command line ------------------------------------------------------------------

int RunCli(const std::vector<std::string>& words, COutput& out, COutput& err) {
    try {
        const CLI_ARGS args = ParseArgs(words);
        // Version and help are answered before LoadContext, so neither reads the data folder.
        if (args.command == Command::Version) {
            out.Write("vessant " + Utf8(FormatVersion(ProgramVersion())) + "\n");
            return kExitOk;
        }
        if (args.help) {
            out.Write(HelpText(args.command));
            return kExitOk;
        }
        const CLI_CONTEXT context = LoadContext(args);
        // Unreadable files only produce warnings; the exit status is still decided by the command.
        for (const auto& [file, error] : context.unreadable)
            err.Write("vessant: " + Say(kIdWarnCannotRead, {file.wstring(), Wide(error.message())}) + "\n");
        switch (args.command) {
        case Command::Day: return RunDay(args, context, out);
        case Command::Month: return RunMonth(args, context, out);
        case Command::Year: return RunYear(args, context, out);
        case Command::Zmanim: return RunZmanim(args, context, out);
        case Command::Export: return RunExport(args, context, out);
        case Command::Ics: return RunIcs(args, context, out);
        // A command without a case here, such as no command at all, ends as a usage error.
        default: UsageError(Say(kIdErrNoCommand));
        }
    } catch (const CliError& error) {
        err.Write(std::string("vessant: ") + error.what() + "\n");
        return error.status();
    } catch (const std::exception& error) {
        err.Write(std::string("vessant: ") + error.what() + "\n");
        return kExitFailure;
    }
}

} // namespace vessant::cli
