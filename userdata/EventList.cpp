/*
 * Keeps the user's events as owned EVENT_STRUCT records, read from the sections of events.ini,
 * kept sorted by an ordinal UTF-16 comparison of their titles, and written back whole. Sorting
 * runs through CCollectionSorter, which reaches the records only through CListAccessor and
 * CEventTitleComparer. Sort, Delete and Clear drop the per-position day cache that EventsOnDay
 * fills lazily, because positions and records may have moved. A read error from Load is kept and
 * makes Save refuse until a later load succeeds. The jump operations move tested_, and UserEvents
 * holds the one list that the free functions at the end forward to.
 */
#include "userdata/EventList.h"

#include "calendar/DateOperations.h"
#include "platform/AtomicFile.h"
#include "platform/ProfileFile.h"
#include "platform/SingleLine.h"
#include "userdata/EventRules.h"

#include <cstdint>

namespace vessant {
namespace {

// The UTF-16 code unit at which a code point's encoding starts, and the second unit of a
// surrogate pair (0 for a single unit).
std::uint32_t FirstUnit(std::uint32_t c) {
    // Example U+1F600: (0x1F600 - 0x10000) >> 10 = 0x3D, so the first unit is the high surrogate
    // 0xD83D.
    return c < 0x10000 ? c : 0xD800 + ((c - 0x10000) >> 10);
}
std::uint32_t SecondUnit(std::uint32_t c) {
    // Same example: 0xF600 & 0x3FF = 0x200, so the second unit is the low surrogate 0xDE00.
    return c < 0x10000 ? 0 : 0xDC00 + ((c - 0x10000) & 0x3FF);
}

} // namespace

// Works whether wchar_t holds UTF-16 units or whole code points, because each value is first
// mapped to the units it would have in UTF-16. With 16-bit units every value is below 0x10000, so
// this reduces to a plain comparison of the units.
int CompareUtf16Ordinal(std::wstring_view a, std::wstring_view b) {
    const std::size_t common = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < common; ++i) {
        const auto x = static_cast<std::uint32_t>(a[i]);
        const auto y = static_cast<std::uint32_t>(b[i]);
        if (x == y)
            continue;
        // U+1F600 against U+E000: the first units are 0xD83D and 0xE000, so the emoji sorts first
        // although its code point is larger.
        if (FirstUnit(x) != FirstUnit(y))
            return FirstUnit(x) < FirstUnit(y) ? -1 : 1;
        // The first units match but the values differ, so both start with the same high surrogate
        // and the second unit decides. A lone unit has 0 there and comes first.
        return SecondUnit(x) < SecondUnit(y) ? -1 : 1;
    }
    // When all common units are equal, the shorter string is a prefix of the other and sorts
    // first.
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

// Each answer comes from the same ordinal comparison, so Greater, Less and Equal never contradict
// one another.
bool CEventTitleComparer::Greater(const EVENT_STRUCT& a, const EVENT_STRUCT& b) const {
    return CompareUtf16Ordinal(a.title, b.title) > 0;
}
bool CEventTitleComparer::Less(const EVENT_STRUCT& a, const EVENT_STRUCT& b) const {
    return CompareUtf16Ordinal(a.title, b.title) < 0;
}
bool CEventTitleComparer::Equal(const EVENT_STRUCT& a, const EVENT_STRUCT& b) const {
    return CompareUtf16Ordinal(a.title, b.title) == 0;
}

int CListAccessor::Count() const { return static_cast<int>(records_.size()); }
const EVENT_STRUCT& CListAccessor::At(int index) const { return *records_[index]; }
// Only the owning pointers are exchanged. Each record stays where it is in memory.
void CListAccessor::Swap(int a, int b) { records_[a].swap(records_[b]); }

CEventList::CEventList() {
    SetTransition(tested_, kTransitionUK);
    SetDayNumber(tested_, 2451545);   // any valid day until the caller sets one
}

// Only the file and the read error change: a read error from the old folder must not block saves
// to the new one. The records stay, and Load appends to them.
void CEventList::SetFolder(const std::filesystem::path& folder) {
    file_ = folder / "events.ini";
    readError_.clear();
}

std::error_code CEventList::Load() {
    const auto profile = platform::ProfileFile::Open(file_);
    // On a read error the list is left exactly as it was.
    readError_ = profile.readError();
    if (readError_)
        return readError_;
    // Every section counts, a repeated name too ("[0]" twice, "[Yahrzeit]" and
    // "[yahrzeit]"): each holds an event the user wrote, and the next save keeps it.
    for (const platform::PROFILE_SECTION& section : profile.AllSections()) {
        auto event = std::make_unique<EVENT_STRUCT>();
        event->title = section.GetString(kEventKeyTitle);
        // A section without a title key takes its section name, so a bare "[Yahrzeit]" becomes an
        // event titled Yahrzeit.
        if (event->title.empty())
            event->title = section.name;
        event->desc = section.GetString(kEventKeyDesc);
        // Missing numeric keys read as 0.
        event->jdn = section.GetInt(kEventKeyJdn, 0);
        event->type = section.GetInt(kEventKeyType, 0);
        event->cal = section.GetInt(kEventKeyCal, 0);
        records_.push_back(std::move(event));
    }
    // Sorting once the whole file is read makes the file's section order irrelevant, and it also
    // drops the day cache.
    Sort();
    return {};
}

// Sections are renumbered 0, 1, 2 ... in list order, that is, by title. The loaded file's section
// names are not kept, but a title taken from one is written under the title key.
std::string CEventList::Serialize() const {
    platform::ProfileFile profile;
    int number = 0;
    for (const auto& event : records_) {
        const std::wstring section = std::to_wstring(number++);
        profile.WriteInt(section, kEventKeyJdn, event->jdn);
        profile.WriteInt(section, kEventKeyType, event->type);
        profile.WriteInt(section, kEventKeyCal, event->cal);
        // Each line break its own blank, as Add stores them (the profile alone would fold
        // CRLF into one).
        profile.WriteString(section, kEventKeyDesc, platform::SingleLine(event->desc));
        profile.WriteString(section, kEventKeyTitle, platform::SingleLine(event->title));
    }
    return profile.Serialize();
}

std::error_code CEventList::Save() const {
    // The events still in the file would be replaced by what this list holds.
    if (readError_)
        return readError_;
    // A failed copy of the previous generation must not stop the save itself: the
    // atomic write below still never leaves a damaged events.ini.
    (void)platform::KeepPreviousGeneration(file_);
    return platform::WriteFileAtomically(file_, Serialize());
}

std::error_code CEventList::Add(std::wstring_view title, std::wstring_view desc, int jdn,
                                int cal, int type) {
    auto event = std::make_unique<EVENT_STRUCT>();
    event->jdn = jdn;
    event->type = type;
    event->cal = cal;
    event->title = platform::SingleLine(title);
    event->desc = platform::SingleLine(desc);
    records_.push_back(std::move(event));
    // Sort drops the day cache before the save. A failed save leaves the event in the list,
    // unsaved.
    Sort();
    return Save();
}

// Later positions move down by one, so the cache, which is indexed by position, is dropped.
bool CEventList::Delete(int position) {
    if (position < 0 || position >= Count())
        return false;
    records_.erase(records_.begin() + position);
    ListChanged();
    return true;
}

// The new records are built completely before records_ is replaced, so the old list stays whole
// until then. Each event is copied from the caller's vector.
void CEventList::Replace(const std::vector<EVENT_STRUCT>& events) {
    EventRecords records;
    records.reserve(events.size());
    for (const EVENT_STRUCT& event : events) {
        auto record = std::make_unique<EVENT_STRUCT>(event);
        record->title = platform::SingleLine(record->title);
        record->desc = platform::SingleLine(record->desc);
        records.push_back(std::move(record));
    }
    records_ = std::move(records);
    Sort();
}

// The day cache is indexed by position, so any reordering must clear it.
void CEventList::Sort() {
    CListAccessor accessor(records_);
    CCollectionSorter<EVENT_STRUCT>::Sort(accessor, CEventTitleComparer());
    ListChanged();
}

void CEventList::SetDayBeingTested(int dayNumber) { SetDayNumber(tested_, dayNumber); }

// The cache is resized lazily: when its size differs from the list's, every entry restarts as
// invalid. An entry is recomputed when the event's day number changed (At gives write access) or
// when `like` carries another lastJulianDayNumber. Otherwise EventDay's earlier result and range
// answer are returned.
const CEventList::EVENT_DAY_CACHE& CEventList::CachedEventDay(int position, const DATE_STRUCT& like) const {
    if (dayCache_.size() != records_.size())
        dayCache_.assign(records_.size(), EVENT_DAY_CACHE{});
    EVENT_DAY_CACHE& entry = dayCache_[position];
    const int jdn = records_[position]->jdn;
    if (!entry.valid || entry.jdn != jdn || entry.lastJulianDayNumber != like.lastJulianDayNumber) {
        entry.valid = true;
        entry.jdn = jdn;
        entry.lastJulianDayNumber = like.lastJulianDayNumber;
        entry.inRange = EventDay(jdn, like, entry.day);
    }
    return entry;
}

void CEventList::EventsOnDay(const DATE_STRUCT& day, std::vector<EVENT_OCCURRENCE>& out) const {
    out.clear();
    for (int position = 0; position < Count(); ++position) {
        const EVENT_DAY_CACHE& own = CachedEventDay(position, day);
        // Events for which EventDay gave no day are skipped before any matching.
        if (!own.inRange)
            continue;
        const EVENT_STRUCT& event = *records_[position];
        // The match compares the event's own day with `day`; its years and matchedCal go into the
        // occurrence.
        const EVENT_MATCH match = MatchEventOnDay(event, own.day, day);
        if (!match.recurs)
            continue;
        EVENT_OCCURRENCE& occurrence = out.emplace_back();
        occurrence.title = event.title;
        occurrence.desc = event.desc;
        occurrence.type = event.type;
        occurrence.cal = event.cal;
        occurrence.years = match.years;
        occurrence.matchedCal = match.matchedCal;
    }
}

bool CEventList::JumpToUpcomingHebrewDate(int eventJdn, int type) {
    // Starting from a copy of tested_ keeps its settings for SetToday. tested_ changes only when
    // both steps succeed.
    DATE_STRUCT today = tested_;
    DATE_STRUCT result;
    if (!SetToday(today) || !UpcomingHebrewDate(today, eventJdn, type, result))
        return false;
    tested_ = result;
    return true;
}

bool CEventList::JumpToUpcomingCivilDate(int eventJdn) {
    DATE_STRUCT today = tested_;
    DATE_STRUCT result;
    if (!SetToday(today) || !UpcomingCivilDate(today, eventJdn, result))
        return false;
    tested_ = result;
    return true;
}

bool CEventList::JumpToBarMitzvahDate(int birthJdn, int years) {
    DATE_STRUCT result;
    // Computed from tested_ itself, not from today.
    if (!BarMitzvahDate(tested_, birthJdn, years, result))
        return false;
    tested_ = result;
    return true;
}

CEventList& UserEvents() {
    // Built on first use and kept until the program exits.
    static CEventList list;
    return list;
}

// These forward to the one list, so every window sees the same records and the same file.
void SetEventsFolder(const std::filesystem::path& folder) { UserEvents().SetFolder(folder); }
std::error_code LoadUserEvents() { return UserEvents().Load(); }
std::error_code SaveUserEvents() { return UserEvents().Save(); }
std::error_code AddUserEvent(std::wstring_view title, std::wstring_view desc, int jdn, int cal,
                             int type) {
    return UserEvents().Add(title, desc, jdn, cal, type);
}
bool DeleteUserEvent(int position) { return UserEvents().Delete(position); }

} // namespace vessant
