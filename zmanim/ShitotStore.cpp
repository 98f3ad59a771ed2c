/*
 * Keeps the program's custom shitot in memory and in shitot.ini, one section per shita named after
 * it. Reading and writing both walk kKeys, which pairs each key with a SHITA_STRUCT field and the
 * range it may hold. SetShitotFolder must come before LoadShitot and SaveShitot; a load that fails
 * to read the file blocks every save until a later load succeeds or the folder is set again.
 * AddShita and ModifyShita rewrite the whole file at once, while DeleteShita changes only the
 * list. ProgramShitot holds one store for the program, and the free functions forward to it.
 */
#include "zmanim/ShitotStore.h"

#include "platform/ProfileFile.h"
#include "platform/SingleLine.h"
#include "text/TextTable.h"
#include "zmanim/OpinionCodes.h"
#include "zmanim/ZmanimStruct.h"

#include <algorithm>
#include <cstdint>
#include <cwctype>
#include <utility>

namespace vessant {

namespace {

// The values a key may hold; anything outside is read as if the key were missing, so a
// damaged file cannot put absurd times on the screen.
struct VALUE_RANGE {
    std::int32_t low;
    std::int32_t high;
};
// Spans every int32, so a key with this range is kept as read; only a missing key takes its
// default.
constexpr VALUE_RANGE kAnyValue{INT32_MIN, INT32_MAX}; // kept, never used
constexpr VALUE_RANGE kDayOfMinutes{-1440, 1440};
// Fields that hold hundredths of a degree under one code and minutes under the others.
constexpr VALUE_RANGE kDegreesOrMinutes{-9000, 9000};
// Codes(n) admits 0..n, so any code past the highest known one falls back to the default.
constexpr VALUE_RANGE Codes(std::int32_t highest) { return {0, highest}; }

struct INI_KEY {
    const wchar_t* key;
    std::int32_t SHITA_STRUCT::*field;
    VALUE_RANGE range;
};

// The keys of a section, in the order they are written.
constexpr INI_KEY kKeys[] = {
    {L"id", &SHITA_STRUCT::id, kAnyValue},
    {L"alot shita", &SHITA_STRUCT::alotShita, Codes(kAlotDegrees)},
    {L"alot val", &SHITA_STRUCT::alotVal, kDegreesOrMinutes},
    {L"misheyakir shita", &SHITA_STRUCT::misheyakirShita, Codes(kMisheyakir50Minutes)},
    {L"misheyakir val", &SHITA_STRUCT::misheyakirVal, kAnyValue},
    {L"shema shita", &SHITA_STRUCT::shemaShita, Codes(kShemaDayAlotToShkia)},
    {L"shema val", &SHITA_STRUCT::shemaVal, kAnyValue},
    {L"mincha gedolah shita", &SHITA_STRUCT::minchaGedolahShita, Codes(kMinchaGedolahStrict30)},
    {L"mincha gedolah val", &SHITA_STRUCT::minchaGedolahVal, kAnyValue},
    {L"plag hamincha shita", &SHITA_STRUCT::plagHaminchaShita, kAnyValue},
    {L"plag hamincha val", &SHITA_STRUCT::plagHaminchaVal, kAnyValue},
    {L"tzeit shita", &SHITA_STRUCT::tzeitShita, Codes(kTzeitStrictMinutes)},
    {L"tzeit val", &SHITA_STRUCT::tzeitVal, kDayOfMinutes},
    {L"tzeit shabbat shita", &SHITA_STRUCT::tzeitShabbatShita, Codes(kTzeitShabbatMinutes)},
    {L"tzeit shabbat val", &SHITA_STRUCT::tzeitShabbatVal, kDegreesOrMinutes},
    {L"tzeit shabbat tosefet from", &SHITA_STRUCT::tosefetFrom, Codes(kTosefetFromTzeit)},
    {L"tzeit shabbat tosefet type", &SHITA_STRUCT::tosefetType, Codes(kTosefetStrictMinutes)},
    {L"tchilat taanit shita", &SHITA_STRUCT::tchilatTaanitShita, Codes(kAlotDegrees)},
    {L"tchilat taanit val", &SHITA_STRUCT::tchilatTaanitVal, kDegreesOrMinutes},
    {L"sof taanit shita", &SHITA_STRUCT::sofTaanitShita, Codes(kTzeitStrictMinutes)},
    {L"sof taanit val", &SHITA_STRUCT::sofTaanitVal, kDayOfMinutes},
    {L"chametz shita", &SHITA_STRUCT::chametzShita, Codes(kChametzDayAlotToShkia)},
    {L"chametz val", &SHITA_STRUCT::chametzVal, kAnyValue},
};

// Serves both a missing and an out-of-range key: tchilat taanit shita falls back to kAlotRambam72,
// every other key to 0.
int DefaultOfKey(const INI_KEY& k) { return k.field == &SHITA_STRUCT::tchilatTaanitShita ? kAlotRambam72 : 0; }

// The file compares section names without regard to case, so the store must too.
bool SameName(std::wstring_view a, std::wstring_view b) { return platform::EqualIgnoringCase(a, b); }

std::wstring CleanName(std::wstring_view name) {
    std::wstring s = platform::SingleLine(name);
    for (wchar_t& c : s) {
        // A section name ends at the first ']': brackets would not survive a reload.
        if (c == L'[') c = L'(';
        if (c == L']') c = L')';
    }
    const auto notBlank = [](wchar_t c) { return !std::iswspace(static_cast<wint_t>(c)); };
    // Trims leading blanks, then trailing ones; for example "  [Mine]  " becomes "(Mine)".
    s.erase(s.begin(), std::find_if(s.begin(), s.end(), notBlank));
    s.erase(std::find_if(s.rbegin(), s.rend(), notBlank).base(), s.end());
    // A name left empty would give an empty section name, so it takes a fixed one.
    if (s.empty()) s = L"New";
    return s;
}

// A key's value, or its default when it is missing or out of range.
std::int32_t ReadKey(const platform::ProfileFile& file, const std::wstring& section, const INI_KEY& k) {
    const std::int32_t value = file.GetInt(section, k.key, DefaultOfKey(k));
    // Example: a tzeit val of 2000 is past 1440 and reads as 0, as if the key were missing.
    return (value < k.range.low || value > k.range.high) ? DefaultOfKey(k) : value;
}

// A value in minutes beyond a day under a code that counts minutes is as bad as any other
// out-of-range value: the code's degrees allow more.
void CheckMinutes(std::int32_t code, std::int32_t degreesCode, std::int32_t& value) {
    // Example: an alot val of 5000 passes kDegreesOrMinutes, but unless alot shita is kAlotDegrees
    // it becomes 0 here.
    if (code != degreesCode && (value < kDayOfMinutes.low || value > kDayOfMinutes.high))
        value = 0;
}

void CopyValues(const SHITA_STRUCT& from, SHITA_STRUCT& to) {
    // Every field of from is taken except id and name, which stay those of to.
    const std::int32_t id = to.id;
    const std::wstring name = to.name;
    to = from;
    to.id = id;
    to.name = name;
}

} // namespace

void CShitotStore::SetShitotFolder(const std::filesystem::path& folder) {
    path_ = folder / "shitot.ini";
    // A new folder drops the old file's read error, so saving is allowed again.
    readError_.clear();
}

void CShitotStore::Clear() {
    list_.clear();
    loadedCount_ = 0;
}

void CShitotStore::LoadShitot() {
    // Cleared first, so a load with no folder set leaves an empty list rather than the old one.
    Clear();
    if (path_.empty()) return;
    const platform::ProfileFile file = platform::ProfileFile::Open(path_);
    readError_ = file.readError();
    // SectionNames lists a name repeated without regard to case once, so every name is
    // unique here without comparing each with all before it.
    for (const std::wstring& section : file.SectionNames()) {
        auto shita = std::make_unique<SHITA_STRUCT>();
        shita->name = section;
        for (const INI_KEY& k : kKeys) (*shita).*k.field = ReadKey(file, section, k);
        // Runs after all keys are read, since each check needs both the shita code and its value.
        CheckMinutes(shita->alotShita, kAlotDegrees, shita->alotVal);
        CheckMinutes(shita->tchilatTaanitShita, kAlotDegrees, shita->tchilatTaanitVal);
        CheckMinutes(shita->tzeitShabbatShita, kTzeitShabbatDegrees, shita->tzeitShabbatVal);
        list_.push_back(std::move(shita));
    }
    loadedCount_ = static_cast<int>(list_.size());
}

std::error_code CShitotStore::SaveShitot() const {
    if (path_.empty()) return std::make_error_code(std::errc::no_such_file_or_directory);
    // Shitot still in a file that could not be read would be lost.
    if (readError_) return readError_;
    platform::ProfileFile file = platform::ProfileFile::Open(path_);
    if (file.readError()) return file.readError();
    // The file is rebuilt from list_ alone: a shita gone from the list vanishes, and every key of
    // each remaining shita is written.
    file.DeleteAllSections();
    for (const auto& shita : list_) {
        for (const INI_KEY& k : kKeys) file.WriteInt(shita->name, k.key, (*shita).*k.field);
    }
    return file.Save();
}

const SHITA_STRUCT* CShitotStore::FindShita(std::int32_t id) const {
    for (const auto& s : list_) {
        if (s->id == id) return s.get();
    }
    return nullptr;
}

SHITA_STRUCT* CShitotStore::FindShita(std::int32_t id) {
    // Reuses the const search; the cast only removes the const that as_const added, and *this is
    // not const here.
    return const_cast<SHITA_STRUCT*>(std::as_const(*this).FindShita(id));
}

std::wstring CShitotStore::UniqueName(std::wstring_view name, std::int32_t exceptId) const {
    const std::wstring base = CleanName(name);
    const auto taken = [&](std::wstring_view candidate) {
        return std::any_of(list_.begin(), list_.end(), [&](const auto& s) {
            // exceptId 0 checks every shita; otherwise the shita being renamed is skipped, so
            // keeping its own name is no clash. Case is ignored, so "mine" clashes with "Mine".
            return (exceptId == 0 || s->id != exceptId) && SameName(s->name, candidate);
        });
    };
    if (!taken(base)) return base;
    // Example: with "Mine" and "Mine (2)" taken, the loop returns "Mine (3)".
    for (int n = 2;; ++n) {
        std::wstring candidate = base + L" (" + std::to_wstring(n) + L")";
        if (!taken(candidate)) return candidate;
    }
}

ADD_SHITA_RESULT CShitotStore::AddShita(std::wstring_view name, const SHITA_STRUCT& values) {
    std::int32_t id = list_.empty() ? kFirstCustomShita : list_.back()->id + 1;
    // The list need not be in id order, so when last id + 1 is below kFirstCustomShita or already
    // used, the id goes one past the highest, never below kFirstCustomShita. An empty list starts
    // at kFirstCustomShita.
    if (id < kFirstCustomShita || FindShita(id) != nullptr) {
        std::int32_t highest = kFirstCustomShita - 1;
        for (const auto& s : list_) highest = std::max(highest, s->id);
        id = highest + 1;
    }
    auto shita = std::make_unique<SHITA_STRUCT>();
    shita->id = id;
    shita->name = UniqueName(name);
    CopyValues(values, *shita);
    ADD_SHITA_RESULT result;
    result.id = id;
    result.name = shita->name;
    list_.push_back(std::move(shita));
    // The shita stays in the list even when saving fails; the caller finds the error in saved.
    result.saved = SaveShitot();
    return result;
}

bool CShitotStore::ModifyShita(std::int32_t id, const SHITA_STRUCT& edited, std::error_code* saved) {
    SHITA_STRUCT* shita = FindShita(id);
    if (shita == nullptr) return false;
    // Excluding the shita's own id lets it keep its current name without a suffix.
    shita->name = UniqueName(edited.name, id);
    // Only the fields listed here come from edited; the id and every field not listed keep their
    // values.
    shita->alotShita = edited.alotShita;
    shita->alotVal = edited.alotVal;
    shita->misheyakirShita = edited.misheyakirShita;
    shita->shemaShita = edited.shemaShita;
    shita->minchaGedolahShita = edited.minchaGedolahShita;
    shita->tzeitShita = edited.tzeitShita;
    shita->tzeitVal = edited.tzeitVal;
    shita->tzeitShabbatShita = edited.tzeitShabbatShita;
    shita->tzeitShabbatVal = edited.tzeitShabbatVal;
    shita->tosefetFrom = edited.tosefetFrom;
    shita->tosefetType = edited.tosefetType;
    shita->tchilatTaanitShita = edited.tchilatTaanitShita;
    shita->tchilatTaanitVal = edited.tchilatTaanitVal;
    shita->sofTaanitShita = edited.sofTaanitShita;
    shita->sofTaanitVal = edited.sofTaanitVal;
    shita->chametzShita = edited.chametzShita;
    const std::error_code ec = SaveShitot();
    if (saved != nullptr) *saved = ec;
    return true;
}

DeleteShitaResult CShitotStore::DeleteShita(std::int32_t id) {
    const auto it = std::find_if(list_.begin(), list_.end(), [&](const auto& s) { return s->id == id; });
    if (it == list_.end()) return DeleteShitaResult::NotFound;
    // The query is asked only when one has been set; with none, any shita that is found can be
    // deleted.
    if (inUse_ && inUse_(id)) return DeleteShitaResult::InUse;
    list_.erase(it);
    return DeleteShitaResult::Deleted;
}

void CShitotStore::SetShitaInUseQuery(std::function<bool(std::int32_t)> query) { inUse_ = std::move(query); }

CShitotStore& ProgramShitot() {
    // Function-local static: built on the first call and shared by every free function below.
    static CShitotStore store;
    return store;
}

void SetShitotFolder(const std::filesystem::path& folder) { ProgramShitot().SetShitotFolder(folder); }
void LoadShitot() { ProgramShitot().LoadShitot(); }
std::error_code SaveShitot() { return ProgramShitot().SaveShitot(); }
const SHITA_STRUCT* FindShita(std::int32_t id) { return std::as_const(ProgramShitot()).FindShita(id); }
ADD_SHITA_RESULT AddShita(std::wstring_view name, const SHITA_STRUCT& values) {
    return ProgramShitot().AddShita(name, values);
}
DeleteShitaResult DeleteShita(std::int32_t id) { return ProgramShitot().DeleteShita(id); }

std::vector<SHITA_DISPLAY_NAME> ShitaDisplayNames(const CShitotStore& store) {
    std::vector<SHITA_DISPLAY_NAME> names;
    names.reserve(kBuiltinShitot + store.Shitot().size());
    // Built-in shitot 1..kBuiltinShitot come first, then the custom ones in list order, each
    // paired with its id.
    for (std::int32_t n = 1; n <= kBuiltinShitot; ++n) names.push_back({BuiltinShitaName(n), n});
    for (const auto& s : store.Shitot()) names.push_back({s->name, s->id});
    return names;
}

std::wstring CopyShitaName(std::wstring_view sourceName) {
    constexpr int kCopyResource = 873;
    // Resource text, a space and the source name; AddShita makes it unique through UniqueName.
    return TextOfResource(kCopyResource) + L" " + std::wstring(sourceName);
}

} // namespace vessant
