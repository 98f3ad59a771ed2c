/*
 * Converts between reminders.ini and _reminder records through ProfileFile. ReadReminders turns
 * each section into one reminder, with ids by position. SerializeReminders writes the message, the
 * time, the recurrence, enabled and auto close of each reminder that is not deleted. Numbers held
 * in text values (a clock "7:30", a zman "10,-5", weekday flags) are split by NumberList and
 * parsed by LeadingInt on reading, and joined by Joined with the same separators on writing.
 * WriteReminders keeps the previous file, then replaces it atomically.
 */
#include "userdata/ReminderFile.h"

#include "platform/AtomicFile.h"
#include "platform/ProfileFile.h"
#include "platform/SingleLine.h"

#include <climits>
#include <cwctype>

namespace vessant {
namespace {

// The signed decimal number at the start of text (after blanks), as the file's integers
// have always been read: 0 when there is none; saturated instead of overflowing.
int LeadingInt(std::wstring_view text) {
    // Examples: " 42x" gives 42, "abc" and "-" give 0, and "99999999999" gives INT_MAX.
    std::size_t i = 0;
    while (i < text.size() && std::iswspace(static_cast<wint_t>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == L'-' || text[i] == L'+')) {
        negative = text[i] == L'-';
        ++i;
    }
    long long value = 0;
    for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i) {
        value = value * 10 + (text[i] - L'0');
        // Capping at INT_MAX + 1 keeps the long long from overflowing however many digits follow,
        // and it is exactly the size of INT_MIN: "-2147483648" gives 2147483648, which negates to
        // INT_MIN.
        if (value > INT_MAX)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

// The numbers of a list separated by one character ("7:30", "10,-5", "0,1,0,0,0,1,0").
std::vector<int> NumberList(std::wstring_view text, wchar_t separator) {
    // Always returns at least one number, even for empty text: "" gives {0} and "7:" gives {7, 0}.
    // The readers below rely on parts[0] existing.
    std::vector<int> numbers;
    for (;;) {
        // When no separator is left, end is npos and substr takes the rest.
        const std::size_t end = text.find(separator);
        numbers.push_back(LeadingInt(text.substr(0, end)));
        if (end == std::wstring_view::npos)
            return numbers;
        text.remove_prefix(end + 1);
    }
}

// The separator goes only between numbers: {7, 30} with ':' gives "7:30".
std::wstring Joined(std::initializer_list<int> numbers, wchar_t separator) {
    std::wstring text;
    for (int n : numbers) {
        if (!text.empty())
            text += separator;
        text += std::to_wstring(n);
    }
    return text;
}

} // namespace

std::vector<_reminder> ReadReminders(const std::filesystem::path& file) {
    // For callers that do not look at the read error.
    std::error_code ignored;
    return ReadReminders(file, ignored);
}

std::vector<_reminder> ReadReminders(const std::filesystem::path& file, std::error_code& readError) {
    const auto profile = platform::ProfileFile::Open(file);
    readError = profile.readError();
    std::vector<_reminder> reminders;
    // A repeated section name is a reminder of its own, as the program wrote it.
    for (const platform::PROFILE_SECTION& section : profile.AllSections()) {
        _reminder r;
        // Ids follow the section's position in the file from 1, not its section name.
        r.id = static_cast<int>(reminders.size()) + 1;
        r.msg = section.GetString(L"msg");
        r.recurrence = kReminderDaily;
        if (section.HasKey(L"repeat weekdays")) {
            r.recurrence = kReminderWeekdays;
            const auto flags = NumberList(section.GetString(L"repeat weekdays"), L',');
            // Flags beyond r.weekdays' size are ignored, and missing ones keep the value _reminder
            // starts with.
            for (std::size_t i = 0; i < r.weekdays.size() && i < flags.size(); ++i)
                r.weekdays[i] = flags[i];
        }
        r.hebrewDay = section.GetInt(L"repeat hdom", 0);
        // A value of 0 counts as absent, so "repeat hdom=0" leaves the weekday or daily rule in
        // force; the same holds for cdom.
        if (r.hebrewDay != 0)
            r.recurrence = kReminderHebrewDay;
        r.civilDay = section.GetInt(L"repeat cdom", 0);
        if (r.civilDay != 0)
            r.recurrence = kReminderCivilDay;

        r.timeKind = kReminderTimeNone;
        if (const auto clock = section.GetString(L"time clock"); !clock.empty()) {
            r.timeKind = kReminderTimeClock;
            const auto parts = NumberList(clock, L':');
            // "7" alone gives hour 7, minute 0.
            r.hour = parts[0];
            r.minute = parts.size() > 1 ? parts[1] : 0;
        }
        if (const auto zman = section.GetString(L"time zman"); !zman.empty()) {
            r.timeKind = kReminderTimeZman;
            const auto parts = NumberList(zman, L',');
            // "3,-10" gives zman 3 with an offset of -10.
            r.zman = parts[0];
            r.offset = parts.size() > 1 ? parts[1] : 0;
        }

        // Missing keys give a reminder with a popup, enabled, not deleted and without auto close.
        // alarm keeps its default unless the key is there.
        r.popup = section.GetInt(L"popup", 1);
        if (section.HasKey(L"alarm"))
            r.alarm = section.GetString(L"alarm");
        r.autoClose = section.GetInt(L"auto close", 0);
        r.enabled = section.GetInt(L"enabled", 1);
        r.deleted = section.GetInt(L"deleted", 0);
        reminders.push_back(std::move(r));
    }
    return reminders;
}

std::string SerializeReminders(const std::vector<const _reminder*>& reminders) {
    platform::ProfileFile profile;
    int number = 0;
    for (const _reminder* r : reminders) {
        // Skipped reminders are not counted, so the section numbers stay 1, 2, 3 ... without gaps.
        if (r->deleted == 1)
            continue;
        const std::wstring section = std::to_wstring(++number);
        // Each line break its own blank, as the message has always been stored (the
        // profile alone would fold CRLF into one).
        profile.WriteString(section, L"msg", platform::SingleLine(r->msg));
        // A reminder with neither time kind gets no time key and reads back as having no time.
        if (r->timeKind == kReminderTimeClock)
            profile.WriteString(section, L"time clock", Joined({r->hour, r->minute}, L':'));
        else if (r->timeKind == kReminderTimeZman)
            profile.WriteString(section, L"time zman", Joined({r->zman, r->offset}, L','));
        const auto& w = r->weekdays;
        // Daily writes no recurrence key, which ReadReminders reads back as daily.
        if (r->recurrence == kReminderWeekdays)
            profile.WriteString(section, L"repeat weekdays",
                                Joined({w[0], w[1], w[2], w[3], w[4], w[5], w[6]}, L','));
        else if (r->recurrence == kReminderHebrewDay)
            profile.WriteInt(section, L"repeat hdom", r->hebrewDay);
        else if (r->recurrence == kReminderCivilDay)
            profile.WriteInt(section, L"repeat cdom", r->civilDay);
        profile.WriteInt(section, L"enabled", r->enabled);
        profile.WriteInt(section, L"auto close", r->autoClose);
    }
    return profile.Serialize();
}

std::error_code WriteReminders(const std::filesystem::path& file,
                               const std::vector<const _reminder*>& reminders) {
    // Without a copy of the previous generation the atomic write still protects the file.
    (void)platform::KeepPreviousGeneration(file);
    return platform::WriteFileAtomically(file, SerializeReminders(reminders));
}

} // namespace vessant
