#pragma once
// The calendar file for phones and web calendars (iCalendar): a range of civil days at
// one location, rendered from the day model. Holidays, the weekly portion, the study
// portions and the user's events are whole-day entries; candle lighting, the end of
// Shabbat and festivals, fast and chametz times and the user's reminders are timed
// entries, a reminder with an alarm. Every entry has a UID made of its day and of what it
// is, so a file exported again replaces the entries of the earlier one when imported.

#include "dayview/DayInputs.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

namespace vessant {

// What a calendar file can include.
enum IcsKind : unsigned {
    kIcsFestivals = 1u << 0,      // yom tov and Erev Pesach
    kIcsCholHamoed = 1u << 1,     // Chol Hamoed, Hoshanah Rabah, Isru Chag
    kIcsFasts = 1u << 2,
    kIcsRoshChodesh = 1u << 3,
    kIcsOmer = 1u << 4,
    kIcsOtherDays = 1u << 5,      // every other entry of the holiday list
    kIcsPortion = 1u << 6,        // the Shabbat portion and the special Shabbat
    kIcsShabbatTimes = 1u << 7,   // candle lighting and havdalah
    kIcsFastTimes = 1u << 8,      // fasts' beginnings and ends, the latest times for chametz
    kIcsEvents = 1u << 9,
    kIcsReminders = 1u << 10,
    kIcsDafYomi = 1u << 11,
    kIcsYerushalmiYomi = 1u << 12,
    kIcsMishnaYomit = 1u << 13,
    kIcsHalachaYomit = 1u << 14,
    kIcsTanachYomi = 1u << 15,
    kIcsStudy = kIcsDafYomi | kIcsYerushalmiYomi | kIcsMishnaYomit | kIcsHalachaYomit | kIcsTanachYomi,
    kIcsEverything = (1u << 16) - 1,
    kIcsDefault = kIcsEverything & ~kIcsStudy, // the study portions only on request
};

// The kinds in the order a choice lists them, with the word the command line takes and
// the string resource of the label.
struct ICS_KIND_ROW {
    IcsKind kind;
    const char* key;
    int labelId;
};
extern const ICS_KIND_ROW kIcsKindRows[16];

struct ICS_REQUEST {
    DAY_INPUTS inputs;
    int transition = 1;          // Gregorian transition of the dates told
    std::int32_t firstDay = 0;   // day numbers of the first and the last civil day
    std::int32_t lastDay = 0;
    unsigned kinds = kIcsDefault;
    std::int64_t stamp = 0;      // when the file is made: seconds since 1970 UTC (DTSTAMP)
};

// Whether a range can be written: first <= last, both within the civil years 1 to 9999.
bool IcsRangeValid(std::int32_t firstDay, std::int32_t lastDay);

// The bytes of the calendar file; false (and `out` empty) for a range that is not valid.
// `entries` receives the number of entries written.
bool IcsCalendarBytes(const ICS_REQUEST& request, std::string& out, int* entries = nullptr);

// Writes the calendar file beside its final place and renames it over it, so a failure
// leaves an earlier file as it was and no partial one. Errors: a range that is not valid
// (invalid_argument), or the file system's error. `entries` as for IcsCalendarBytes.
std::error_code WriteIcsCalendar(const std::filesystem::path& file, const ICS_REQUEST& request,
                                 int* entries = nullptr);

} // namespace vessant
