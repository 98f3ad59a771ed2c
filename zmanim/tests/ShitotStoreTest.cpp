/*
 * Checks the store that keeps user-made shitot as sections of a shitot.ini profile file in a
 * chosen folder, together with the free helpers for built-in templates, copy names, display names
 * and degree conversion. Each test starts from an empty folder of its own and points store_ at it.
 * AddShita, ModifyShita and DeleteShita change the in-memory list and write the file. LoadShitot
 * rebuilds the list from disk, so Reloaded() opens a second store on the same folder to see what
 * actually reached the file. Save results are error codes, where false means the write succeeded.
 */
#include "zmanim/ShitotStore.h"

#include "platform/ProfileFile.h"
#include "testsupport/TestFiles.h"
#include "text/Language.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

namespace vessant {
namespace {

namespace fs = std::filesystem;

class ShitotStoreTest : public ::testing::Test {
protected:
    // The expected names throughout, such as "New" and the built-in names, are English text, so
    // the language is loaded before any store call.
    void SetUp() override {
        LoadLanguage(kLanguageEnglish);
        // A fresh folder per test keeps one test's shitot.ini from being read by another.
        folder_ = testsupport::FreshFolderForThisTest();
        store_.SetShitotFolder(folder_);
    }

    // Starts from the editor's defaults and changes only the alot code, so a test can tell two
    // added shitot apart after a reload, for example Values(2) against Values(6).
    SHITA_STRUCT Values(int alot = 1) const {
        SHITA_STRUCT s = NewShitaDefaults();
        s.alotShita = alot;
        return s;
    }
    // Returned by value as a separate store that has read the file itself, so assertions on it
    // check the disk and not store_'s memory.
    CShitotStore Reloaded() const {
        CShitotStore other;
        other.SetShitotFolder(folder_);
        other.LoadShitot();
        return other;
    }

    fs::path folder_;
    CShitotStore store_;
};

TEST_F(ShitotStoreTest, FilePathIsInTheDataFolder) {
    // The file sits directly in the folder given to SetShitotFolder, with no subfolder.
    EXPECT_EQ(store_.FilePath(), folder_ / "shitot.ini");
}

TEST_F(ShitotStoreTest, MissingFileGivesAnEmptyList) {
    // A missing file is not an error: the list stays empty and LoadedCount reports zero.
    store_.LoadShitot();
    EXPECT_TRUE(store_.Shitot().empty());
    EXPECT_EQ(store_.LoadedCount(), 0);
}

TEST_F(ShitotStoreTest, SavedShitotComeBackWithEveryValue) {
    SHITA_STRUCT a = Values(6);
    a.alotVal = 1612;
    a.misheyakirShita = 4;
    a.misheyakirVal = -3;
    a.shemaShita = 5;
    a.shemaVal = 11;
    a.minchaGedolahShita = 2;
    a.minchaGedolahVal = 12;
    a.plagHaminchaShita = 13;
    a.plagHaminchaVal = 14;
    a.tzeitShita = 9;
    a.tzeitVal = 90;
    a.tchilatTaanitShita = 5;
    a.tchilatTaanitVal = 72;
    a.sofTaanitShita = 8;
    a.sofTaanitVal = 36;
    a.chametzShita = 7;
    a.chametzVal = 15;
    a.tzeitShabbatShita = 6;
    a.tzeitShabbatVal = 40;
    a.tosefetFrom = 2;
    a.tosefetType = 3;
    // Every field is set to a distinct value so that any field dropped or swapped in the round
    // trip changes the comparison at the end.
    const ADD_SHITA_RESULT first = store_.AddShita(L"Mine", a);
    // An empty error code means the file was written.
    EXPECT_FALSE(first.saved);
    // A Hebrew name checks that wide characters survive the write and the read.
    const ADD_SHITA_RESULT second = store_.AddShita(L"\u05E9\u05D9\u05D8\u05D4", Values(2));
    // Custom ids start at 100 and go up by one per added shita.
    EXPECT_EQ(first.id, 100);
    EXPECT_EQ(second.id, 101);

    const CShitotStore other = Reloaded();
    ASSERT_EQ(other.Shitot().size(), 2u);
    EXPECT_EQ(other.LoadedCount(), 2);
    // AddShita assigns the id and the stored name itself, so the expected record takes those two
    // from the store and every other field from a.
    SHITA_STRUCT expected = a;
    expected.id = 100;
    expected.name = L"Mine";
    EXPECT_EQ(*other.Shitot()[0], expected);
    EXPECT_EQ(other.Shitot()[1]->name, L"\u05E9\u05D9\u05D8\u05D4");
    EXPECT_EQ(other.Shitot()[1]->alotShita, 2);
}

TEST_F(ShitotStoreTest, KeysAreWrittenInTheirOrder) {
    store_.AddShita(L"Order", Values());
    const platform::ProfileFile file = platform::ProfileFile::Open(store_.FilePath());
    // The tzeit shabbat keys and its two tosefet keys come right after tzeit, before the fast-day
    // and chametz keys, so the file's order is not the struct's field order.
    const std::vector<std::wstring> expected = {
        L"id", L"alot shita", L"alot val", L"misheyakir shita", L"misheyakir val", L"shema shita",
        L"shema val", L"mincha gedolah shita", L"mincha gedolah val", L"plag hamincha shita",
        L"plag hamincha val", L"tzeit shita", L"tzeit val", L"tzeit shabbat shita", L"tzeit shabbat val",
        L"tzeit shabbat tosefet from", L"tzeit shabbat tosefet type", L"tchilat taanit shita",
        L"tchilat taanit val", L"sof taanit shita", L"sof taanit val", L"chametz shita", L"chametz val",
    };
    EXPECT_EQ(file.KeyNames(L"Order"), expected);
    // A shita made from the editor's defaults stores 0 for the values it never edits.
    for (const wchar_t* key : {L"misheyakir val", L"shema val", L"mincha gedolah val", L"plag hamincha shita",
                               L"plag hamincha val", L"chametz val"}) {
        // These keys are written even when their value is 0, rather than left out.
        EXPECT_EQ(file.GetString(L"Order", key), L"0") << key;
    }
}

TEST_F(ShitotStoreTest, MissingKeysReadZeroExceptTchilatTaanit) {
    // The fixture file lacks some keys in its sections; a missing key reads as 0, except tchilat
    // taanit shita, which reads as 1.
    fs::copy_file(fs::path(VESSANT_TEST_DATA) / "shitot-missing-keys.ini", store_.FilePath());
    store_.LoadShitot();
    ASSERT_EQ(store_.Shitot().size(), 2u);
    const SHITA_STRUCT& first = *store_.Shitot()[0];
    EXPECT_EQ(first.name, L"Old shita");
    EXPECT_EQ(first.id, 100);
    EXPECT_EQ(first.alotShita, 3);
    EXPECT_EQ(first.alotVal, 72);
    EXPECT_EQ(first.tzeitShita, 7);
    EXPECT_EQ(first.tchilatTaanitShita, 1);
    EXPECT_EQ(first.sofTaanitShita, 0);
    EXPECT_EQ(first.chametzShita, 0);
    const SHITA_STRUCT& second = *store_.Shitot()[1];
    // The second section in the fixture carries id 103, and that is what sets the next id to 104
    // below.
    EXPECT_EQ(second.id, 103);
    EXPECT_EQ(second.sofTaanitVal, 5);
    EXPECT_EQ(second.tchilatTaanitShita, 1);
    // The next shita follows the last one in the file.
    EXPECT_EQ(store_.AddShita(L"Next", Values()).id, 104);
}

// Traced: A, B and C get 100, 101 and 102; deleting 102 lets D get 102 again; deleting 100 leaves
// that gap unfilled, and E gets 103 after D.
TEST_F(ShitotStoreTest, IdsFollowTheLastShita) {
    EXPECT_EQ(store_.AddShita(L"A", Values()).id, 100);
    EXPECT_EQ(store_.AddShita(L"B", Values()).id, 101);
    EXPECT_EQ(store_.AddShita(L"C", Values()).id, 102);
    EXPECT_EQ(store_.DeleteShita(102), DeleteShitaResult::Deleted);
    EXPECT_EQ(store_.AddShita(L"D", Values()).id, 102); // the last id is given again
    EXPECT_EQ(store_.DeleteShita(100), DeleteShitaResult::Deleted);
    EXPECT_EQ(store_.AddShita(L"E", Values()).id, 103);
    // Deleting 100 removed only that shita; 101 keeps its record and name.
    ASSERT_NE(store_.FindShita(101), nullptr);
    EXPECT_EQ(store_.FindShita(101)->name, L"B");
    EXPECT_EQ(store_.FindShita(100), nullptr);
}

TEST_F(ShitotStoreTest, HandEditedIdsNeverCollideOrFallAmongTheBuiltinShitot) {
    {
        platform::ProfileFile file = platform::ProfileFile::Open(store_.FilePath());
        // Sections are written out of id order, so the last section in the file is not the highest
        // id.
        file.WriteInt(L"High", L"id", 103);
        file.WriteInt(L"Low", L"id", 100);
        file.WriteInt(L"Also", L"id", 102);
        ASSERT_FALSE(file.Save());
    }
    store_.LoadShitot();
    // With 100, 102 and 103 present, the next id must step past every taken one.
    EXPECT_EQ(store_.AddShita(L"Next", Values()).id, 104); // 103, one past the last, is taken

    // A second store in its own subfolder, so its file holds only a section with no id key.
    CShitotStore noIds;
    noIds.SetShitotFolder(folder_ / "other");
    fs::create_directories(folder_ / "other");
    {
        platform::ProfileFile file = platform::ProfileFile::Open(noIds.FilePath());
        file.WriteInt(L"Without id", L"alot shita", 2);
        ASSERT_FALSE(file.Save());
    }
    noIds.LoadShitot();
    ASSERT_EQ(noIds.Shitot().size(), 1u);
    // A section with no id key reads its id as 0, like other missing keys.
    EXPECT_EQ(noIds.Shitot()[0]->id, 0);
    // Ids below 100 are never issued, even when the only id present is 0.
    EXPECT_EQ(noIds.AddShita(L"Next", Values()).id, 100); // never 1, which is a built-in shita
}

// Traced: the second GR"A copy clashes and gets " (2)"; the lowercase one clashes with both,
// ignoring case, and gets " (3)"; empty and all-space names become "New" after trimming, so "   "
// becomes "New (2)" and "New" itself "New (3)". Padding is trimmed, a line break becomes a space,
// and square brackets become parentheses, since a bracket would be read as a section header in the
// ini file.
TEST_F(ShitotStoreTest, NamesAreKeptUnique) {
    struct Case {
        const wchar_t* asked;
        const wchar_t* stored;
    };
    const Case kCases[] = {
        {L"Copy Diaspora (GR\"A)", L"Copy Diaspora (GR\"A)"},
        {L"Copy Diaspora (GR\"A)", L"Copy Diaspora (GR\"A) (2)"},
        {L"copy diaspora (gr\"a)", L"copy diaspora (gr\"a) (3)"}, // case does not make a name new
        {L"", L"New"},
        {L"   ", L"New (2)"},
        {L"New", L"New (3)"},
        {L" Padded ", L"Padded"},
        {L"Two\nlines", L"Two lines"},
        {L"Shita [mine]", L"Shita (mine)"},
    };
    for (const Case& c : kCases) {
        const ADD_SHITA_RESULT r = store_.AddShita(c.asked, Values());
        EXPECT_EQ(r.name, c.stored);
        EXPECT_FALSE(r.saved);
    }
    // Every shita survives a reload under its own name.
    const CShitotStore other = Reloaded();
    // No shita was deleted, so the ids run from 100 in the same order as the cases.
    ASSERT_EQ(other.Shitot().size(), std::size(kCases));
    for (std::size_t i = 0; i < std::size(kCases); ++i) {
        EXPECT_EQ(other.Shitot()[i]->name, kCases[i].stored);
        EXPECT_EQ(other.Shitot()[i]->id, static_cast<std::int32_t>(100 + i));
    }
}

TEST_F(ShitotStoreTest, CopyingTheSameShitaTwiceKeepsBoth) {
    // Template 3 is the Diaspora (GR"A) row; CopyShitaName prefixes "Copy " to its name.
    const SHITA_STRUCT source = BuiltinShitaTemplate(3);
    const std::wstring name = CopyShitaName(source.name);
    EXPECT_EQ(name, L"Copy Diaspora (GR\"A)");
    // Adding the same name twice keeps both records, the second renamed by the clash rule.
    store_.AddShita(name, source);
    store_.AddShita(name, source);
    const CShitotStore other = Reloaded();
    ASSERT_EQ(other.Shitot().size(), 2u);
    const SHITA_STRUCT& copy = *other.Shitot()[0];
    EXPECT_EQ(copy.name, L"Copy Diaspora (GR\"A)");
    // The copy carries the template's codes unchanged, matching row 3 of the built-in table below.
    EXPECT_EQ(copy.alotShita, 1);
    EXPECT_EQ(copy.misheyakirShita, 1);
    EXPECT_EQ(copy.shemaShita, 1);
    EXPECT_EQ(copy.minchaGedolahShita, 2);
    EXPECT_EQ(copy.tzeitShita, 2);
    EXPECT_EQ(copy.tchilatTaanitShita, 1);
    EXPECT_EQ(copy.sofTaanitShita, 1);
    EXPECT_EQ(copy.chametzShita, 1);
    EXPECT_EQ(copy.tzeitShabbatShita, 1);
    EXPECT_EQ(other.Shitot()[1]->name, L"Copy Diaspora (GR\"A) (2)");
}

// ModifyShita stores the fields the editor edits and keeps the stored value of the others, here
// misheyakirVal and plagHaminchaShita. A new name is checked against the other shitot but not
// against the shita itself.
TEST_F(ShitotStoreTest, ModifyWritesTheEditedFieldsAndKeepsTheOthers) {
    SHITA_STRUCT values = Values();
    values.misheyakirVal = 7;
    values.plagHaminchaShita = 2;
    const std::int32_t a = store_.AddShita(L"A", values).id;
    const std::int32_t b = store_.AddShita(L"B", Values()).id;
    SHITA_STRUCT edited = *store_.FindShita(b);
    edited.name = L"a"; // already taken by the other shita, ignoring case
    edited.alotShita = 5;
    edited.alotVal = 90;
    edited.chametzShita = 7;
    edited.misheyakirVal = 99; // the editor never changes it
    // The optional third argument receives the save error; empty means the file was written.
    std::error_code saved;
    ASSERT_TRUE(store_.ModifyShita(b, edited, &saved));
    EXPECT_FALSE(saved);
    EXPECT_EQ(store_.FindShita(b)->name, L"a (2)");
    // The 99 set on the edited copy is ignored: b was added with 0, and 0 stays.
    EXPECT_EQ(store_.FindShita(b)->misheyakirVal, 0);
    // Keeping its own name is not a clash.
    SHITA_STRUCT same = *store_.FindShita(a);
    same.tzeitShita = 9;
    // Called without the error argument; the return value only reports whether the id was found.
    ASSERT_TRUE(store_.ModifyShita(a, same));
    EXPECT_EQ(store_.FindShita(a)->name, L"A");
    EXPECT_EQ(store_.FindShita(a)->misheyakirVal, 7);
    EXPECT_EQ(store_.FindShita(a)->plagHaminchaShita, 2);
    const CShitotStore other = Reloaded();
    EXPECT_EQ(other.FindShita(b)->alotShita, 5);
    EXPECT_EQ(other.FindShita(b)->alotVal, 90);
    EXPECT_EQ(other.FindShita(b)->chametzShita, 7);
    EXPECT_EQ(other.FindShita(a)->tzeitShita, 9);
    // An id that is not in the list returns false and changes nothing.
    EXPECT_FALSE(store_.ModifyShita(555, same));
}

TEST_F(ShitotStoreTest, AShitaInUseIsNotDeleted) {
    const std::int32_t used = store_.AddShita(L"Used", Values()).id;
    const std::int32_t unused = store_.AddShita(L"Unused", Values()).id;
    // The store asks this callback before deleting; any id for which it returns true is refused.
    store_.SetShitaInUseQuery([&](std::int32_t id) { return id == used; });
    EXPECT_EQ(store_.DeleteShita(used), DeleteShitaResult::InUse);
    EXPECT_NE(store_.FindShita(used), nullptr);
    EXPECT_EQ(store_.DeleteShita(unused), DeleteShitaResult::Deleted);
    // A second delete of the same id reports NotFound rather than Deleted again.
    EXPECT_EQ(store_.DeleteShita(unused), DeleteShitaResult::NotFound);
    // Saving explicitly then reloading shows the deletion reached the file and the refused shita
    // did not leave it.
    EXPECT_FALSE(store_.SaveShitot());
    const CShitotStore other = Reloaded();
    ASSERT_EQ(other.Shitot().size(), 1u);
    EXPECT_EQ(other.Shitot()[0]->name, L"Used");
}

TEST_F(ShitotStoreTest, SaveReportsAFailureAndLeavesTheOldFile) {
    // The good folder gets one shita; the broken store must not disturb that file.
    store_.AddShita(L"Kept", Values());
    // A folder that does not exist: nothing can be written there.
    CShitotStore broken;
    broken.SetShitotFolder(folder_ / "missing" / "deeper");
    const ADD_SHITA_RESULT r = broken.AddShita(L"Lost", Values());
    // The add is kept but saved carries the write error, so the caller can tell the user.
    EXPECT_TRUE(r.saved);
    EXPECT_EQ(broken.Shitot().size(), 1u); // still in memory for this run
    // Reading the good folder again shows only "Kept": nothing from the broken store reached it.
    const CShitotStore other = Reloaded();
    ASSERT_EQ(other.Shitot().size(), 1u);
    EXPECT_EQ(other.Shitot()[0]->name, L"Kept");
}

// A value no editor could have written is read as a missing key: absurd numbers must not
// become times on the screen ("Tzeit Hakochavim 35791376:00p").
TEST_F(ShitotStoreTest, OutOfRangeValuesReadAsMissingKeys) {
    // Traced: 2147483647 minutes under tzeit code 7 reads as 0 while the code stays 7; alot code
    // 99 reads as 0 and so does its value; tchilat code -1 takes its missing value 1; sof taanit
    // val 1441 reads as 0 while tzeit val 1440 in [Sound] is kept; 5000 under tzeit shabbat code 6
    // is rejected, but 8500 under code 5 is kept, so the allowed range depends on the code.
    testsupport::WriteUtf16File(folder_ / "shitot.ini",
        L"[Damaged]\r\nid=100\r\n"
        L"tzeit shita=7\r\ntzeit val=2147483647\r\n"        // minutes far beyond a day
        L"alot shita=99\r\nalot val=-2147483648\r\n"        // no such code
        L"tchilat taanit shita=-1\r\n"                        // its missing value is 1
        L"sof taanit shita=9\r\nsof taanit val=1441\r\n"
        L"tzeit shabbat shita=6\r\ntzeit shabbat val=5000\r\n" // minutes under code 6
        L"misheyakir val=123456789\r\n"                       // never used: kept as it is
        L"[Sound]\r\nid=101\r\n"
        L"tzeit shita=9\r\ntzeit val=1440\r\n"
        L"alot shita=6\r\nalot val=1611\r\n"                // hundredths of a degree
        L"tzeit shabbat shita=5\r\ntzeit shabbat val=8500\r\n"
        L"chametz shita=7\r\n");
    store_.LoadShitot();
    ASSERT_EQ(store_.Shitot().size(), 2u);
    const SHITA_STRUCT& damaged = *store_.Shitot()[0];
    EXPECT_EQ(damaged.tzeitShita, 7);
    EXPECT_EQ(damaged.tzeitVal, 0);
    EXPECT_EQ(damaged.alotShita, 0);
    EXPECT_EQ(damaged.alotVal, 0);
    EXPECT_EQ(damaged.tchilatTaanitShita, 1);
    EXPECT_EQ(damaged.sofTaanitVal, 0);
    EXPECT_EQ(damaged.tzeitShabbatVal, 0);
    EXPECT_EQ(damaged.misheyakirVal, 123456789);
    const SHITA_STRUCT& sound = *store_.Shitot()[1];
    EXPECT_EQ(sound.tzeitVal, 1440);
    EXPECT_EQ(sound.alotVal, 1611);
    EXPECT_EQ(sound.tzeitShabbatVal, 8500);
    EXPECT_EQ(sound.chametzShita, 7);
}

// 40,000 sections once took seconds and 200,000 never finished: every section was
// compared with all before it. Four times the sections must take about four times as long,
// not sixteen; a ratio is what a loaded machine leaves intact, where a bound in seconds is not.
TEST_F(ShitotStoreTest, ManySectionsLoadInLinearTime) {
    const auto secondsToLoad = [this](int sections) {
        std::wstring text;
        // About 24 characters per section, enough for "[S39999]\r\nid=40099\r\n", so the string is
        // not regrown in the loop.
        text.reserve(static_cast<std::size_t>(sections) * 24);
        for (int i = 0; i < sections; ++i)
            text += L"[S" + std::to_wstring(i) + L"]\r\nid=" + std::to_wstring(100 + i) + L"\r\n";
        testsupport::WriteUtf16File(folder_ / "shitot.ini", text);
        double best = 1e9;
        // The better of two loads discounts a single run slowed by other work on the machine.
        for (int run = 0; run < 2; ++run) {
            const auto start = std::chrono::steady_clock::now();
            store_.LoadShitot();
            best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        // The counts check that the fast load still read every section and in file order.
        EXPECT_EQ(store_.LoadedCount(), sections);
        EXPECT_EQ(store_.Shitot().back()->id, 100 + sections - 1);
        return best;
    };
    const double small = secondsToLoad(10000);
    const double large = secondsToLoad(40000);
    EXPECT_LT(large, 8 * small + 0.2) << small << " s for 10,000 sections, " << large << " s for 40,000";
}

// An unreadable shitot.ini still holds the user's shitot: adding one must not replace them.
TEST_F(ShitotStoreTest, AFileThatCannotBeReadIsNeverSavedOver) {
    // A folder where the file should be makes the read fail with a real error, not as a missing
    // file.
    fs::create_directory(folder_ / "shitot.ini");
    store_.LoadShitot();
    // The read error is kept after LoadShitot, so later saves can see it.
    EXPECT_EQ(store_.ReadError(), std::errc::is_a_directory);
    // AddShita does not write while a read error is held; saved reports that same error.
    EXPECT_EQ(store_.AddShita(L"New", Values()).saved, std::errc::is_a_directory);
    EXPECT_TRUE(fs::is_directory(folder_ / "shitot.ini"));
}

TEST_F(ShitotStoreTest, DisplayNamesListBuiltinThenCustom) {
    store_.AddShita(L"Mine", Values());
    // The six built-in shitot come first with ids 1 to 6, then the custom ones with their own ids.
    const std::vector<SHITA_DISPLAY_NAME> names = ShitaDisplayNames(store_);
    ASSERT_EQ(names.size(), 7u);
    const wchar_t* builtin[] = {L"Eretz Yisrael (GR\"A)", L"Eretz Yisrael (M\"A)", L"Diaspora (GR\"A)",
                                L"Diaspora (M\"A)", L"Maase Nissim", L"Kisei Rachamim"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(names[static_cast<std::size_t>(i)].name, builtin[i]);
        EXPECT_EQ(names[static_cast<std::size_t>(i)].shita, i + 1);
    }
    EXPECT_EQ(names[6].name, L"Mine");
    EXPECT_EQ(names[6].shita, 100);
}

// Each row lists the codes and values BuiltinShitaTemplate must return for one built-in id; the
// fields not in the row are checked together through their sum, which must be 0.
TEST(ShitaTemplates, TheSixBuiltinRows) {
    struct Row {
        int id, alot, alotVal, misheyakir, shema, mincha, tzeit, tzeitVal, tchilat, tchilatVal, sof, chametz, shabbat;
    };
    constexpr Row kRows[] = {
        {1, 2, 0, 1, 1, 2, 2, 0, 2, 0, 1, 1, 1},    {2, 2, 0, 1, 2, 2, 2, 0, 2, 0, 2, 2, 1},
        {3, 1, 0, 1, 1, 2, 2, 0, 1, 0, 1, 1, 1},    {4, 1, 0, 1, 2, 2, 2, 0, 1, 0, 2, 2, 1},
        {5, 4, 72, 3, 4, 2, 9, 72, 4, 72, 2, 4, 1}, {6, 2, 0, 4, 5, 2, 8, 25, 2, 0, 2, 5, 1},
    };
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.id);
        const SHITA_STRUCT s = BuiltinShitaTemplate(r.id);
        EXPECT_EQ(s.id, r.id);
        EXPECT_EQ(s.alotShita, r.alot);
        EXPECT_EQ(s.alotVal, r.alotVal);
        EXPECT_EQ(s.misheyakirShita, r.misheyakir);
        EXPECT_EQ(s.shemaShita, r.shema);
        EXPECT_EQ(s.minchaGedolahShita, r.mincha);
        EXPECT_EQ(s.tzeitShita, r.tzeit);
        EXPECT_EQ(s.tzeitVal, r.tzeitVal);
        EXPECT_EQ(s.tchilatTaanitShita, r.tchilat);
        EXPECT_EQ(s.tchilatTaanitVal, r.tchilatVal);
        EXPECT_EQ(s.sofTaanitShita, r.sof);
        EXPECT_EQ(s.chametzShita, r.chametz);
        EXPECT_EQ(s.tzeitShabbatShita, r.shabbat);
        EXPECT_EQ(s.tzeitShabbatVal + s.tosefetFrom + s.tosefetType + s.sofTaanitVal + s.chametzVal +
                      s.plagHaminchaShita + s.misheyakirVal,
                  0);
    }
}

// Degrees become whole hundredths rounded up: 16.111 gives 1611.1, so 1612, and 8.501 gives 851.
// Values already in whole hundredths, such as 16.1 and 19.86, must come out as 1610 and 1986, not
// one higher.
TEST(ShitaTemplates, EditorDegreesAreHundredthsRoundedUp) {
    EXPECT_EQ(DegreesToHundredths(16.111), 1612);
    EXPECT_EQ(DegreesToHundredths(16.1), 1610);
    EXPECT_EQ(DegreesToHundredths(19.86), 1986);
    EXPECT_EQ(DegreesToHundredths(0.29), 29);
    EXPECT_EQ(DegreesToHundredths(8.501), 851);
}

} // namespace
} // namespace vessant
