// The calendar file (iCalendar): twelve months at one location with every kind included
// (holidays, portion, times, the five study portions, events and reminders), built in
// memory and written to disk as the ics command writes it.
#include "calendar/DateOperations.h"
#include "dayview/IcsExport.h"
#include "locations/LocationRow.h"
#include "text/Language.h"
#include "userdata/EventList.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using namespace vessant;

std::int32_t Day(int year, int month, int day) {
    DATE_STRUCT date;
    SetTransition(date, kTransitionUK);
    SetCivilDate(date, year, month, day);
    return date.dayNumber;
}

// A user's data of a usual size: a dozen events of every type, a daily clock reminder,
// a Friday reminder before sunset and one on a day of the Hebrew month.
struct USER_DATA {
    CEventList events;
    std::vector<_reminder> reminders;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vessant_ics_bench_events_" + std::to_string(::getpid()));
    USER_DATA() {
        // Adding saves events.ini: a folder of the benchmark's own.
        std::filesystem::create_directories(folder);
        events.SetFolder(folder);
        for (int i = 0; i < 12; ++i)
            events.Add(L"Event " + std::to_wstring(i), L"", Day(1950 + 5 * i, 1 + i, 3 + 2 * i), 1 + i % 3, i % 6);
        _reminder clock;
        clock.msg = L"Shacharit";
        clock.timeKind = kReminderTimeClock;
        clock.hour = 6;
        _reminder sunset = clock;
        sunset.msg = L"Candles";
        sunset.timeKind = kReminderTimeZman;
        sunset.zman = kZmanShkia;
        sunset.offset = -30;
        sunset.recurrence = kReminderWeekdays;
        sunset.weekdays[5] = 1;
        _reminder month = clock;
        month.msg = L"Yom Kippur Katan";
        month.recurrence = kReminderHebrewDay;
        month.hebrewDay = 29;
        reminders = {clock, sunset, month};
    }
    ~USER_DATA() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

ICS_REQUEST TwelveMonths(int place, const USER_DATA& data) {
    ICS_REQUEST request;
    request.inputs.location = ParseLocationRow(place == 0 ? kBuiltinRow0 : kBuiltinRow1).location;
    request.inputs.events = &data.events;
    request.inputs.reminders = &data.reminders;
    request.firstDay = Day(2024, 7, 1);
    request.lastDay = Day(2025, 6, 30);
    request.kinds = kIcsEverything;
    request.stamp = 1735689600;
    return request;
}

// Argument: 0 Jerusalem (Israel), 1 Pittsburgh (Diaspora, DST rule 25).
void BM_IcsTwelveMonthsBytes(benchmark::State& state) {
    LoadLanguage(kLanguageEnglish);
    const USER_DATA data;
    const ICS_REQUEST request = TwelveMonths(static_cast<int>(state.range(0)), data);
    std::string bytes;
    int entries = 0;
    for (auto _ : state) {
        IcsCalendarBytes(request, bytes, &entries);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
    state.counters["entries"] = entries;
}
BENCHMARK(BM_IcsTwelveMonthsBytes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_IcsTwelveMonthsToFile(benchmark::State& state) {
    LoadLanguage(kLanguageEnglish);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vessant_ics_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const USER_DATA data;
    const ICS_REQUEST request = TwelveMonths(1, data);
    for (auto _ : state) {
        if (WriteIcsCalendar(folder / "year.ics", request)) {
            state.SkipWithError("the calendar file could not be written");
            break;
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_IcsTwelveMonthsToFile)->Unit(benchmark::kMillisecond);

} // namespace
