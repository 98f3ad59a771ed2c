/*
 * Works out when reminders fall due and keeps the program's reminders armed. DueTimeOnDay gives a
 * reminder's local time on one day: a clock time, or a zman from the injected zmanClock plus an
 * offset. ReminderRecursOn tests a day against the recurrence. NextDueTime walks days, or months
 * for day-of-month rules, from today to the first due time after now. CReminders holds the
 * reminders by id, loaded from reminders.ini, and arms each one in the shared CAlarmTable with
 * NextDueTime, using calendar_ as the template record. Ids come from count_, and alarms are
 * removed wherever ids are given afresh.
 */
#include "userdata/Reminders.h"

#include "calendar/DateOperations.h"
#include "calendar/HebrewCalendar.h"
#include "platform/Clock.h"
#include "platform/SingleLine.h"
#include "userdata/EventStruct.h"
#include "userdata/ReminderFile.h"

#include <algorithm>

namespace vessant {
namespace {

// How far ahead a due time is searched. Every valid reminder is due within a few days or
// months; the bound only stops a reminder hand-edited into never being due (a zman offset
// of days back, say) from looping.
constexpr int kSearchDays = 400;
// The Hebrew and civil day-of-month searches step by months, so this count bounds them instead of
// kSearchDays.
constexpr int kSearchMonths = 40;

// The first due time after now on one of the days produced by stepping `day`.
template <class Step>
std::optional<LocalSeconds> FirstDueAfter(const _reminder& reminder, LocalSeconds now,
                                          const ZmanClockFunction& zmanClock, DATE_STRUCT day,
                                          int limit, Step step) {
    // `day` is a copy, so stepping never moves the caller's record. A step that fails ends the
    // search with no time.
    for (int i = 0; i < limit; ++i) {
        // A due time equal to now is not taken, so a reminder that fires now is not armed again
        // for the same moment.
        if (const auto due = DueTimeOnDay(reminder, day, zmanClock); due && *due > now)
            return due;
        if (!step(day))
            return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

std::optional<LocalSeconds> DueTimeOnDay(const _reminder& reminder, const DATE_STRUCT& day,
                                         const ZmanClockFunction& zmanClock) {
    // A clock time needs no zman clock; hour and minute are used as read.
    if (reminder.timeKind == kReminderTimeClock)
        return LocalSecondsOfDay(day.dayNumber, reminder.hour, reminder.minute, 0);
    if (reminder.timeKind == kReminderTimeZman) {
        // A zman number out of range or an unset zman clock gives no time, so such a reminder is
        // never armed.
        if (reminder.zman < kZmanAlot || reminder.zman > kZmanChatzotLayla || !zmanClock)
            return std::nullopt;
        int hour = 0;
        int minute = 0;
        if (!zmanClock(reminder.zman, day, hour, minute))
            return std::nullopt;
        // The offset is in minutes and is widened to LocalSeconds before multiplying: a zman at
        // 6:12 with offset -10 is due at 6:02.
        return LocalSecondsOfDay(day.dayNumber, hour, minute, 0) +
               static_cast<LocalSeconds>(reminder.offset) * 60;
    }
    // A reminder with no time kind has no due time on any day.
    return std::nullopt;
}

bool ReminderRecursOn(const _reminder& reminder, const DATE_STRUCT& day) {
    if (reminder.deleted == 1)
        return false;
    switch (reminder.recurrence) {
    case kReminderDaily:
        return true;
    case kReminderWeekdays:
        // Weekday counts from 1, so the flag for the day's weekday sits at index Weekday - 1.
        return reminder.weekdays[static_cast<std::size_t>(Weekday(day) - 1)] != 0;
    case kReminderHebrewDay:
        // A reminder day past the month's end is lowered to the last day, so 30 in a 29-day month
        // recurs on the 29th. Values below 1 never recur.
        return reminder.hebrewDay >= 1 &&
               day.hebDay == std::min(reminder.hebrewDay, HebrewMonthLength(day.hebMonth, day.hebYear));
    case kReminderCivilDay: {
        if (reminder.civilDay < 1)
            return false;
        // The day and month compared are those CivilDateForDisplay gives for the record, with the
        // same lowering to the month's length.
        const DATE_TRIPLE shown = CivilDateForDisplay(day);
        return shown.day == std::min(reminder.civilDay, CivilMonthLength(day, shown.month));
    }
    default:
        return false;
    }
}

std::optional<LocalSeconds> NextDueTime(const _reminder& reminder, LocalSeconds now,
                                        const ZmanClockFunction& zmanClock,
                                        const DATE_STRUCT& like) {
    DATE_STRUCT today = like;
    // today copies `like`, keeping its transition, and is moved to the local day of now. A
    // non-zero result means the day could not be set.
    if (SetDayNumber(today, DayNumberOf(LocalTimeOf(now))) != 0)
        return std::nullopt;
    // Stepping a single day never ends the search early.
    const auto nextDay = [](DATE_STRUCT& day) {
        AddDays(day, 1);
        return true;
    };

    switch (reminder.recurrence) {
    case kReminderDaily:
        return FirstDueAfter(reminder, now, zmanClock, today, kSearchDays, nextDay);

    case kReminderWeekdays: {
        // With no weekday flagged, no day can match, so the search is skipped instead of walking
        // 400 days.
        if (std::none_of(reminder.weekdays.begin(), reminder.weekdays.end(),
                         [](int flag) { return flag != 0; }))
            return std::nullopt;
        DATE_STRUCT day = today;
        // Each day is tried from today on, and days whose weekday flag is 0 are passed over.
        for (int i = 0; i < kSearchDays; ++i, AddDays(day, 1)) {
            if (reminder.weekdays[Weekday(day) - 1] == 0)
                continue;
            if (const auto due = DueTimeOnDay(reminder, day, zmanClock); due && *due > now)
                return due;
        }
        return std::nullopt;
    }

    case kReminderHebrewDay: {
        if (reminder.hebrewDay < 1)
            return std::nullopt;
        // `first` walks the 1st of each Hebrew month; the candidate is the reminder's day
        // of that month, lowered to the month's length.
        DATE_STRUCT first = like;
        // The search starts at this month's 1st, so a reminder day already past this month gives a
        // time before now. That time is rejected, and the next month is tried.
        if (!SetHebrewDate(first, today.hebYear, today.hebMonth, 1))
            return std::nullopt;
        for (int i = 0; i < kSearchMonths; ++i, StepHebrewMonth(first, 1)) {
            const int length = HebrewMonthLength(first.hebMonth, first.hebYear);
            DATE_STRUCT day = first;
            // For example, hebrewDay 30 in a month of 29 days gives the 29th. A date that cannot
            // be set ends the search.
            if (!SetHebrewDate(day, first.hebYear, first.hebMonth,
                               std::min(reminder.hebrewDay, length)))
                return std::nullopt;
            if (const auto due = DueTimeOnDay(reminder, day, zmanClock); due && *due > now)
                return due;
        }
        return std::nullopt;
    }

    case kReminderCivilDay: {
        if (reminder.civilDay < 1)
            return std::nullopt;
        const DATE_TRIPLE shown = CivilDateForDisplay(today);
        DATE_STRUCT first = like;
        // The search starts at the 1st of the civil month shown for today, built on `like`.
        if (!SetCivilDate(first, shown.year, shown.month, 1))
            return std::nullopt;
        for (int i = 0; i < kSearchMonths; ++i, StepCivilMonth(first, 1)) {
            const DATE_TRIPLE month = CivilDateForDisplay(first);
            // The length comes from CivilMonthLength for the stepped record and its displayed
            // month. The reminder's day is lowered to it as in the Hebrew case.
            const int length = CivilMonthLength(first, month.month);
            DATE_STRUCT day = first;
            if (!SetCivilDate(day, month.year, month.month, std::min(reminder.civilDay, length)))
                return std::nullopt;
            if (const auto due = DueTimeOnDay(reminder, day, zmanClock); due && *due > now)
                return due;
        }
        return std::nullopt;
    }

    default:
        return std::nullopt;
    }
}

CReminders::CReminders(CAlarmTable& alarms) : alarms_(alarms) {
    // The call is qualified because the member SetTransition hides the free function inside the
    // class. calendar_ gets a transition and a valid day before any due time is computed from it.
    vessant::SetTransition(calendar_, kTransitionUK);
    SetDayNumber(calendar_, 2451545);
}

// Stops the alarm table and removes this table's alarms before the reminders go.
CReminders::~CReminders() { Shutdown(); }

void CReminders::SetFolder(const std::filesystem::path& folder) {
    file_ = folder / "reminders.ini";
    // A read error from the old folder must not block saves to the new one.
    readError_.clear();
}

void CReminders::SetTransition(int choice) { vessant::SetTransition(calendar_, choice); }

std::error_code CReminders::Load() {
    // Ids are given afresh, so alarms armed under the old ones must not fire for others.
    for (const auto& [id, reminder] : table_)
        alarms_.Remove(id);
    table_.clear();
    count_ = 0;
    for (_reminder& reminder : ReadReminders(file_, readError_)) {
        // count_ ends as the last id read, so Add continues after it. Nothing is armed here;
        // ArmAll or Arm does that.
        count_ = reminder.id;
        table_.emplace(reminder.id, std::move(reminder));
    }
    return readError_;
}

std::error_code CReminders::Save() const {
    // The reminders still in the file would be replaced by what this table holds.
    if (readError_)
        return readError_;
    // The pointers follow the table's iteration order. SerializeReminders leaves deleted reminders
    // out, so a later load renumbers the rest.
    std::vector<const _reminder*> ordered;
    ordered.reserve(table_.size());
    for (const auto& [id, reminder] : table_)
        ordered.push_back(&reminder);
    return WriteReminders(file_, ordered);
}

void CReminders::SetLocation(const REMINDER_LOCATION& location) {
    // Alarms already armed keep their times, because Arm returns a waiting time without
    // recomputing it.
    zmanClock_ = ZmanClockAt(location);
}

void CReminders::SetZmanClock(ZmanClockFunction zmanClock) { zmanClock_ = std::move(zmanClock); }

const _reminder* CReminders::Find(int id) const {
    const auto it = table_.find(id);
    return it == table_.end() ? nullptr : &it->second;
}

void CReminders::ArmAll(CAlarmTable::DueCallback onDue, std::chrono::milliseconds interval) {
    // The alarm table is started before the reminders are added to it.
    alarms_.Start(std::move(onDue), interval);
    for (const auto& [id, reminder] : table_)
        Arm(id);
}

std::optional<LocalSeconds> CReminders::Arm(int id) {
    const _reminder* reminder = Find(id);
    if (!reminder || reminder->deleted == 1)
        return std::nullopt;
    // An alarm already waiting is returned as it is, so repeated calls do not move it.
    if (const auto waiting = alarms_.DueTime(id))
        return waiting;
    const LocalSeconds now = LocalSecondsOf(platform::Now());
    // calendar_ lends its transition to the search. With no due time the reminder is not armed.
    const auto due = NextDueTime(*reminder, now, zmanClock_, calendar_);
    if (!due)
        return std::nullopt;
    alarms_.Add(id, *due);
    // The returned time is the one the alarm table holds after the add.
    return alarms_.DueTime(id);
}

int CReminders::Add(_reminder reminder, std::error_code* saveResult) {
    // count_ only grows until the next Load or Shutdown, so no id is given twice, even after a
    // Delete.
    reminder.id = count_ + 1;
    reminder.msg = platform::SingleLine(reminder.msg);
    count_ = reminder.id;
    const int id = reminder.id;
    table_[id] = std::move(reminder);
    // The save's result goes to saveResult when one is given. The reminder stays in the table and
    // is armed either way.
    const std::error_code saved = Save();
    if (saveResult)
        *saveResult = saved;
    Arm(id);
    return id;
}

bool CReminders::Delete(int id) {
    const auto it = table_.find(id);
    if (it == table_.end())
        return false;
    alarms_.Remove(id);
    // The entry stays, marked deleted, so its id is not reused and Find still returns it; Save
    // leaves it out of the file. Nothing is saved here.
    it->second.deleted = 1;
    return true;
}

const _reminder* CReminders::HandleDue(int id) {
    const _reminder* reminder = Find(id);
    if (!reminder || reminder->deleted == 1)
        return nullptr;
    // Arm runs before the popup test, so a reminder without a popup is also asked for its next
    // time.
    Arm(id);
    return reminder->popup == 1 ? reminder : nullptr;
}

void CReminders::Shutdown() {
    // The alarm table is stopped first; then this table's alarms are removed and ids restart from
    // 1.
    alarms_.Stop();
    for (const auto& [id, reminder] : table_)
        alarms_.Remove(id);
    table_.clear();
    count_ = 0;
}

CReminders& ProgramReminders() {
    // Built on first use around the program's alarm table and kept until exit. Its destructor
    // shuts it down.
    static CReminders reminders(Alarms());
    return reminders;
}

// These forward to the one program-wide table.
void SetRemindersFolder(const std::filesystem::path& folder) {
    ProgramReminders().SetFolder(folder);
}
std::error_code LoadReminders() { return ProgramReminders().Load(); }
std::error_code SaveReminders() { return ProgramReminders().Save(); }
void SetReminderLocation(double longitude, double latitude, int timeZoneTenths, int shita,
                         int dstRule) {
    ProgramReminders().SetLocation({longitude, latitude, timeZoneTenths, shita, dstRule});
}
void ArmAllReminders(CAlarmTable::DueCallback onDue) { ProgramReminders().ArmAll(std::move(onDue)); }
int AddReminder(const _reminder& reminder, std::error_code* saveResult) {
    return ProgramReminders().Add(reminder, saveResult);
}
bool DeleteReminder(int id) { return ProgramReminders().Delete(id); }
std::optional<LocalSeconds> ArmReminder(int id) { return ProgramReminders().Arm(id); }

} // namespace vessant
