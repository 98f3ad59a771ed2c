/*
 * Builds an iCalendar file for a range of days. IcsCalendarBytes steps a CDayBuilder through every
 * day of the range plus the day after it, and passes each DAY_FACTS to a CCalendarWriter. The
 * writer emits all-day entries for holidays, portions, study and events, UTC-timed entries for
 * candle lighting, havdalah and fast times, and reminders with alarms. The request's kind bits
 * decide both which day parts are built (DayPartsFor) and which entries are written (Wants). The
 * writer keeps a set of every UID given out, so a repeated moment is dropped and a repeated
 * all-day key is numbered.
 */
#include "dayview/IcsExport.h"

#include "calendar/DateOperations.h"
#include "calendar/HebrewCalendar.h"
#include "calendar/TextTemplate.h"
#include "dayview/DayBuilder.h"
#include "dayview/DayTextIds.h"
#include "dayview/EventAnnotation.h"
#include "dayview/IcsClock.h"
#include "dayview/IcsLines.h"
#include "dayview/IcsTextIds.h"
#include "platform/AtomicFile.h"
#include "platform/TextCodec.h"
#include "text/TextTable.h"

#include <array>
#include <cstdio>
#include <unordered_map>
#include <unordered_set>

namespace vessant {

// One row per kind bit: the kind, its key word and its label resource. LabelOf searches this table
// linearly.
const ICS_KIND_ROW kIcsKindRows[16] = {
    {kIcsFestivals, "festivals", kIdIcsFestivals},
    {kIcsCholHamoed, "cholhamoed", kIdIcsCholHamoed},
    {kIcsFasts, "fasts", kIdIcsFasts},
    {kIcsRoshChodesh, "roshchodesh", kIdIcsRoshChodesh},
    {kIcsOmer, "omer", kIdIcsOmer},
    {kIcsOtherDays, "other", kIdIcsOtherDays},
    {kIcsPortion, "portion", kIdIcsPortion},
    {kIcsShabbatTimes, "candles", kIdIcsShabbatTimes},
    {kIcsFastTimes, "fasttimes", kIdIcsFastTimes},
    {kIcsEvents, "events", kIdIcsEvents},
    {kIcsReminders, "reminders", kIdIcsReminders},
    {kIcsDafYomi, "dafyomi", kDafYomiLabel},
    {kIcsYerushalmiYomi, "yerushalmi", kYerushalmiYomiLabel},
    {kIcsMishnaYomit, "mishna", kMishnaYomitLabel},
    {kIcsHalachaYomit, "halacha", kHalachaYomitLabel},
    {kIcsTanachYomi, "tanach", kTanachYomiLabel},
};

namespace {

// Ends every UID, after the date and the entry's key.
constexpr const char* kUidDomain = "@vessant3";

// The study kinds in the order of kStudyRows.
constexpr IcsKind kStudyKinds[kStudyProgrammes] = {kIcsDafYomi, kIcsYerushalmiYomi, kIcsMishnaYomit,
                                                   kIcsHalachaYomit, kIcsTanachYomi};

// Rosh Chodesh of a 29-day month, and the two days of a 30-day month's.
constexpr std::int32_t kCodeRoshChodesh = 88;
// Codes 88 through 90 inclusive are all taken as Rosh Chodesh.
constexpr std::int32_t kCodeRoshChodesh2 = 90;

// The order of tests matters. A code in the Rosh Chodesh range wins over the omer count and the
// day value, and anything unmatched falls to other days.
IcsKind KindOfHoliday(const DAY_HOLIDAY& holiday) {
    if (holiday.code >= kCodeRoshChodesh && holiday.code <= kCodeRoshChodesh2)
        return kIcsRoshChodesh;
    if (holiday.IsOmerCount())
        return kIcsOmer;
    switch (holiday.value) {
    case kDayYomTov:
    case kDayErevPesach: return kIcsFestivals;
    case kDayCholHamoed:
    case kDayIsruChag: return kIcsCholHamoed;
    case kDayTishaBav:
    case kDayMinorFast: return kIcsFasts;
    default: return kIcsOtherDays;
    }
}

// Each holiday time a word of its own in the UID (the labels share some).
struct TIME_ROW {
    // The word this time adds to the UID.
    const char* key;
    // The kind bit that gates whether the time is written and picks its category.
    IcsKind kind;
};
// The labels give Sunset and FastBegins the same key, so the UID needs distinct words here to keep
// those moments apart; "time" covers any value outside the enumerators.
TIME_ROW TimeRow(HolidayTime time) {
    switch (time) {
    case HolidayTime::CandleLighting: return {"candles", kIcsShabbatTimes};
    case HolidayTime::Havdalah: return {"havdalah", kIcsShabbatTimes};
    case HolidayTime::Sunset: return {"fastsunset", kIcsFastTimes};
    case HolidayTime::Nightfall: return {"fastnightfall", kIcsFastTimes};
    case HolidayTime::FastBegins: return {"fastbegins", kIcsFastTimes};
    case HolidayTime::FastEnds: return {"fastends", kIcsFastTimes};
    case HolidayTime::LatestChametzEating: return {"chametzeat", kIcsFastTimes};
    case HolidayTime::LatestChametzBurning: return {"chametzburn", kIcsFastTimes};
    }
    return {"time", kIcsFastTimes};
}

// FNV-1a over UTF-8: a short key that stays the same from one export to the next.
std::string Key(std::wstring_view text) {
    // A 32-bit hash over the UTF-8 bytes. The same text gives the same key in every export, so
    // UIDs stay stable and calendar apps update an entry instead of duplicating it.
    std::uint32_t hash = 2166136261u;
    for (const char byte : platform::Utf8FromWide(text)) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= 16777619u;
    }
    char out[9];
    // Nine bytes: eight lowercase hex digits and the terminator.
    std::snprintf(out, sizeof out, "%08x", hash);
    return out;
}

std::wstring Labelled(int labelId, std::wstring_view text) {
    // Fills the label's text and the given text into the labelled template, for example the
    // portion label with the portion name.
    return FormatTemplate(TextOfResource(kIdIcsLabelled), {TextOfResource(labelId), std::wstring(text)});
}

// Builds an iCalendar duration: -15 gives "-PT15M" (before the start), 30 gives "PT30M", and 0
// gives "PT0S".
std::string Trigger(int offsetMinutes) {
    if (offsetMinutes == 0)
        return "PT0S";
    const int minutes = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    return (offsetMinutes < 0 ? "-PT" : "PT") + std::to_string(minutes) + "M";
}

// A reminder is the same reminder in the next file when its message, time and recurrence
// are; its id is only its place in the list.
std::wstring ReminderIdentity(const _reminder& r) {
    // The message, then each numeric field after a '|', then one digit per weekday flag. Equal
    // reminders give equal text, and so an equal key.
    std::wstring identity = r.msg;
    for (const int n : {r.timeKind, r.hour, r.minute, r.zman, r.offset, r.recurrence, r.hebrewDay, r.civilDay})
        identity += L'|' + std::to_wstring(n);
    for (const int flag : r.weekdays)
        identity += flag ? L'1' : L'0';
    return identity;
}

class CCalendarWriter {
public:
    // The stamp is formatted once, so every DTSTAMP in the file is the same. The place key comes
    // from city and country, so times for different places get different UIDs. The scope follows
    // the diaspora flag, so holidays of the two schedules do not share UIDs.
    CCalendarWriter(const ICS_REQUEST& request, std::string& out)
        : request_(request), lines_(out), clock_(request.inputs.location),
          stamp_(IcsUtcStamp(request.stamp)), placeKey_(Key(request.inputs.location.city + L"," +
                                                            request.inputs.location.country)),
          scope_(request.inputs.location.diaspora != 0 ? "da" : "il") {}

    // The calendar's header lines; its displayed name fills the city into a template.
    void Begin() {
        lines_.Raw("BEGIN", "VCALENDAR");
        lines_.Raw("VERSION", "2.0");
        lines_.Raw("PRODID", "-//Vessant 3//Hebrew and civil calendar//EN");
        lines_.Raw("CALSCALE", "GREGORIAN");
        lines_.Raw("METHOD", "PUBLISH");
        lines_.Text("X-WR-CALNAME",
                    FormatTemplate(TextOfResource(kIdIcsCalendarName), {request_.inputs.location.city}));
    }
    void End() { lines_.Raw("END", "VCALENDAR"); }
    int Count() const { return count_; }

    // The entries of one day; `inRange` false for the day after the range, which only
    // lends its evening-before times to the range's last day.
    void Day(const DAY_FACTS& day, bool inRange) {
        // Holiday and Shabbat times are gathered even for the day after the range, because Time
        // filters by clock day. A candle lighting read from lastDay+1 stands on lastDay's clock
        // and passes that filter.
        if (inRange)
            Holidays(day);
        HolidayTimes(day);
        if (day.shabbat)
            Shabbat(day, inRange);
        // The day after the range adds nothing beyond those evening-before times.
        if (!inRange)
            return;
        Study(day);
        Events(day);
        Reminders(day);
    }

private:
    // request_.kinds is a bitmask of IcsKind bits.
    bool Wants(unsigned kind) const { return (request_.kinds & kind) != 0; }
    // Inclusive at both ends.
    bool InRange(std::int32_t day) const { return day >= request_.firstDay && day <= request_.lastDay; }

    std::string Uid(std::int32_t day, std::string_view what) {
        // The date, a dash, the entry's word, then the domain, so the '@' that Fresh looks for is
        // always present.
        return DateOf(day) + "-" + std::string(what) + kUidDomain;
    }
    // A UID not yet given out; a second entry with the same one gets "-2", "-3" ...
    std::string Fresh(std::string uid) {
        // insert reports false when the UID is already taken. The number goes before '@' so the
        // domain stays last: a second "D-portion-il@…" becomes "D-portion-il-2@…". The loop ends
        // at the first free number.
        if (uids_.insert(uid).second)
            return uid;
        const std::size_t at = uid.find('@');
        for (int n = 2;; ++n) {
            std::string next = uid.substr(0, at) + "-" + std::to_string(n) + uid.substr(at);
            if (uids_.insert(next).second)
                return next;
        }
    }

    // Every entry passes through here, so Count equals the number of VEVENTs written.
    void BeginEvent(const std::string& uid) {
        lines_.Raw("BEGIN", "VEVENT");
        lines_.Raw("UID", uid);
        lines_.Raw("DTSTAMP", stamp_);
        ++count_;
    }
    // The date texts of the few days around the one being written, worked out once.
    const std::string& DateOf(std::int32_t day) {
        // Four slots indexed by the day modulo 4. Consecutive days fall in different slots, so a
        // day and the next one, as AllDay's end needs, are both cached. A slot is recomputed only
        // when another day maps to it.
        DATE_TEXT& slot = dates_[static_cast<std::size_t>(day) % dates_.size()];
        if (slot.day != day)
            slot = {day, IcsDate(day)};
        return slot.text;
    }

    // A text of the string table as it is written, converted once for the whole file.
    const std::string& Escaped(int resourceId) {
        // Each resource is looked up and escaped at most once per file.
        auto it = escaped_.find(resourceId);
        if (it == escaped_.end())
            it = escaped_.emplace(resourceId, IcsEscapeText(TextOfResource(resourceId))).first;
        return it->second;
    }

    // The summary as written (escaped).
    void Describe(std::string_view summary, std::wstring_view description, int categoryId) {
        // Callers pass text already escaped, either IcsEscapeText output or an Escaped resource. A
        // category id of 0 writes no CATEGORIES line.
        lines_.Raw("SUMMARY", summary);
        if (!description.empty())
            lines_.Text("DESCRIPTION", description);
        if (categoryId != 0)
            lines_.Raw("CATEGORIES", Escaped(categoryId));
        // TRANSPARENT marks the entries as not taking up busy time.
        lines_.Raw("TRANSP", "TRANSPARENT");
    }

    void AllDay(std::int32_t day, const std::string& uid, std::wstring_view summary, std::wstring_view description,
                int categoryId) {
        BeginEvent(Fresh(uid));
        // An all-day entry's end date is the following day, since iCalendar's end is exclusive.
        lines_.Raw("DTSTART;VALUE=DATE", DateOf(day));
        lines_.Raw("DTEND;VALUE=DATE", DateOf(day + 1));
        Describe(IcsEscapeText(summary), description, categoryId);
        lines_.Raw("END", "VEVENT");
    }

    // A time of the location's clock; the same moment told twice (candle lighting of a
    // festival that is also Shabbat's) is written once.
    void Time(std::int32_t clockDay, std::int32_t zmanimDay, CLOCK_TIME time, const TIME_ROW& row, int labelId,
              std::wstring_view occasion) {
        // The time must be of a wanted kind and stand on a day inside the range. This drops every
        // time of the day after the range except those that look back into it.
        if (!Wants(row.kind) || !InRange(clockDay))
            return;
        const std::string uid = Uid(clockDay, std::string(row.key) + "-" + placeKey_);
        // Unlike Fresh, a duplicate is skipped rather than numbered. The same word, clock day and
        // place mean the same moment already written.
        if (!uids_.insert(uid).second)
            return;
        BeginEvent(uid);
        // The clock day places the time, and the zmanim day supplies the zone offset it was
        // computed with.
        lines_.Raw("DTSTART", clock_.UtcDateTime(clockDay, time, zmanimDay));
        Describe(Escaped(labelId), occasion, row.kind == kIcsShabbatTimes ? kIdIcsShabbatTimes : kIdIcsFastTimes);
        lines_.Text("LOCATION", request_.inputs.location.city);
        lines_.Raw("END", "VEVENT");
    }

    void Holidays(const DAY_FACTS& day) {
        for (int i = 0; i < day.holidayCount; ++i) {
            const DAY_HOLIDAY& h = day.holidays[static_cast<std::size_t>(i)];
            const IcsKind kind = KindOfHoliday(h);
            if (Wants(kind))
                AllDay(day.date.dayNumber, Uid(day.date.dayNumber, "h" + std::to_string(h.code) + "-" + scope_), h.text,
                       {}, LabelOf(kind));
        }
    }

    void HolidayTimes(const DAY_FACTS& day) {
        const std::int32_t jdn = day.date.dayNumber;
        for (int i = 0; i < day.holidayCount; ++i) {
            const DAY_HOLIDAY& h = day.holidays[static_cast<std::size_t>(i)];
            for (int k = 0; k < h.TimesShown(); ++k) {
                const HolidayTime which = h.times[k].which;
                // Read with the whole-day rules. Tisha B'Av's sunset uses the previous day for
                // both its zmanim and its clock; candle lighting uses jdn's zmanim on the clock of
                // jdn-1. The holiday's text becomes the description.
                Time(HolidayTimeClockDay(which, jdn, TimesView::WholeDay), HolidayTimeDay(which, jdn, TimesView::WholeDay),
                     h.times[k].time, TimeRow(which), HolidayTimeLabel(which).labelId, h.text);
            }
        }
    }

    void Shabbat(const DAY_FACTS& day, bool inRange) {
        const std::int32_t jdn = day.date.dayNumber;
        // The portion name, or the generic Shabbat word when the day has none.
        const std::wstring& occasion = day.portionText.empty() ? TextOfResource(kIdIcsShabbat) : day.portionText;
        // This candle lighting shares its UID word with a festival's candle lighting. When a
        // festival already wrote the same clock day at this place, this one is skipped.
        Time(HolidayTimeClockDay(HolidayTime::CandleLighting, jdn, TimesView::WholeDay), jdn, day.candleLighting,
             TimeRow(HolidayTime::CandleLighting), kIdCandleLighting, occasion);
        Time(jdn, jdn, day.havdalah, TimeRow(HolidayTime::Havdalah), kIdHavdalah, occasion);
        // The portion and special-Shabbat entries are written only for in-range days and only when
        // the portion kind is wanted.
        if (!inRange || !Wants(kIcsPortion))
            return;
        if (!day.portionText.empty())
            AllDay(jdn, Uid(jdn, "portion-" + scope_), Labelled(kIdIcsTorahPortion, day.portionText), {}, kIdIcsPortion);
        if (!day.specialText.empty())
            AllDay(jdn, Uid(jdn, "special-" + scope_), day.specialText, {}, kIdIcsPortion);
    }

    void Study(const DAY_FACTS& day) {
        // kStudyKinds runs parallel to kStudyRows. An empty study text is skipped, and study
        // entries get no category.
        for (std::size_t p = 0; p < kStudyProgrammes; ++p) {
            const STUDY_ROW& row = kStudyRows[p];
            if (Wants(kStudyKinds[p]) && !day.study[p].empty())
                AllDay(day.date.dayNumber, Uid(day.date.dayNumber, row.key), Labelled(row.labelId, day.study[p]), {},
                       0);
        }
    }

    void Events(const DAY_FACTS& day) {
        if (!Wants(kIcsEvents))
            return;
        for (const EVENT_OCCURRENCE& event : day.events) {
            std::wstring summary = event.title;
            // A non-empty count, such as a parenthesised year count, is appended to the title.
            if (const std::wstring count = EventCountText(event, CountForm::Sentence); !count.empty())
                summary += L" " + count;
            std::wstring description = EventKindText(event);
            if (!event.desc.empty())
                description += (description.empty() ? L"" : L"\n") + event.desc;
            // The key comes from the type and the title, so the same event on the same day keeps
            // its UID. Two events that share both get "-2".
            const std::string key = Key(std::to_wstring(event.type) + L"|" + event.title);
            AllDay(day.date.dayNumber, Uid(day.date.dayNumber, "e" + key), summary, description, kIdIcsEvents);
        }
    }

    void Reminders(const DAY_FACTS& day) {
        if (!Wants(kIcsReminders))
            return;
        const std::int32_t jdn = day.date.dayNumber;
        for (const DAY_REMINDER& entry : day.reminders) {
            const _reminder& r = entry.reminder;
            const bool zman = r.timeKind == kReminderTimeZman;
            // A clock reminder rings at its hour wherever the user is; a zman reminder at
            // the moment of the zman at the location.
            const std::string key = Key(ReminderIdentity(r)) + (zman ? "-" + placeKey_ : std::string());
            BeginEvent(Fresh(Uid(jdn, "r" + key)));
            // A clock reminder is written as a floating time, which rings at that hour in any
            // zone; a zman reminder is written as a UTC moment.
            lines_.Raw("DTSTART", zman ? clock_.UtcDateTime(jdn, entry.time, jdn) : IcsFloatingDateTime(jdn, entry.time));
            Describe(IcsEscapeText(r.msg),
                     zman ? TextOfResource(DayZmanLabel(static_cast<DayZman>(r.zman - kZmanAlot))) : L"",
                     kIdIcsReminders);
            lines_.Raw("BEGIN", "VALARM");
            lines_.Raw("ACTION", "DISPLAY");
            lines_.Text("DESCRIPTION", r.msg);
            // A zman reminder's alarm is r.offset minutes from the start; a clock reminder's alarm
            // is at the start itself.
            lines_.Raw("TRIGGER", Trigger(zman ? r.offset : 0));
            lines_.Raw("END", "VALARM");
            lines_.Raw("END", "VEVENT");
        }
    }

    // Returns 0 when no row has the kind, which Describe treats as no category.
    static int LabelOf(IcsKind kind) {
        for (const ICS_KIND_ROW& row : kIcsKindRows)
            if (row.kind == kind)
                return row.labelId;
        return 0;
    }

    const ICS_REQUEST& request_;
    CIcsLines lines_;
    CIcsClock clock_;
    std::string stamp_;
    std::string placeKey_;
    std::string scope_;
    std::unordered_set<std::string> uids_;
    std::unordered_map<int, std::string> escaped_;
    struct DATE_TEXT {
        std::int32_t day = 0;
        std::string text;
    };
    std::array<DATE_TEXT, 4> dates_;
    int count_ = 0;
};

unsigned DayPartsFor(unsigned kinds) {
    // Holidays and Shabbat are always built, because Day reads holidayCount, shabbat and the
    // portion texts every day. Times are built when either times kind is wanted.
    unsigned parts = kDayHolidays | kDayShabbat;
    if (kinds & (kIcsShabbatTimes | kIcsFastTimes))
        parts |= kDayHolidayTimes | kDayShabbatTimes;
    if (kinds & kIcsStudy)
        parts |= kDayStudy;
    if (kinds & kIcsEvents)
        parts |= kDayEvents;
    if (kinds & kIcsReminders)
        parts |= kDayReminders;
    return parts;
}

} // namespace

// Stamp writes four-digit years, so the range, including its extra day, must stay from 1 January
// of year 1 up to, but not including, 1 January 10000.
bool IcsRangeValid(std::int32_t firstDay, std::int32_t lastDay) {
    // The day after the range is built too, for the candle lighting of its last evening.
    return firstDay <= lastDay && firstDay >= CivilToDayNumber(1, 1, 1, false) &&
           lastDay + 1 < CivilToDayNumber(10000, 1, 1, false);
}

bool IcsCalendarBytes(const ICS_REQUEST& request, std::string& out, int* entries) {
    out.clear();
    // Cleared first, so a false return leaves empty bytes and zero entries.
    if (entries)
        *entries = 0;
    if (!IcsRangeValid(request.firstDay, request.lastDay))
        return false;
    // The whole-day view matches the TimesView that the writer passes to the HolidayTime
    // functions.
    CDayBuilder builder(request.inputs, TimesView::WholeDay);
    const unsigned parts = DayPartsFor(request.kinds);
    CCalendarWriter writer(request, out);
    writer.Begin();
    DATE_STRUCT date;
    SetTransition(date, request.transition);
    SetDayNumber(date, request.firstDay);
    DAY_FACTS day;
    // Runs one day past the range. For firstDay 100 and lastDay 106 it builds 8 days, the last
    // with inRange false.
    for (std::int32_t jdn = request.firstDay; jdn <= request.lastDay + 1; ++jdn) {
        builder.Build(date, parts, day);
        writer.Day(day, jdn <= request.lastDay);
        AddDays(date, 1);
    }
    writer.End();
    if (entries)
        *entries = writer.Count();
    return true;
}

std::error_code WriteIcsCalendar(const std::filesystem::path& file, const ICS_REQUEST& request, int* entries) {
    std::string bytes;
    // An invalid range returns invalid_argument before any file is touched.
    if (!IcsCalendarBytes(request, bytes, entries))
        return std::make_error_code(std::errc::invalid_argument);
    return platform::WriteFileAtomically(file, bytes);
}

} // namespace vessant
