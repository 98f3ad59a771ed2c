/*
 * Tests CEventList, the list of events stored in events.ini. The tests cover loading, the exact
 * UTF-16 form a save writes, keeping the previous file as events.ini.txt, refusing to save over a
 * file that could not be read, and sorting by title. Each test writes or copies a file into a
 * fresh folder, calls Load, Add, Save, Delete or Replace, and checks the list through Count and At
 * or the bytes on disk. The list is kept sorted by title in UTF-16 code-unit order, and
 * CompareUtf16Ordinal and the quicksort are also tested on their own.
 */
#include "userdata/EventList.h"

#include "calendar/DateOperations.h"
#include "platform/TextCodec.h"
#include "userdata/tests/TestFiles.h"
#include "testsupport/Unprivileged.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sys/stat.h>
#include <random>

using namespace vessant;
using namespace vessant::testing_files;

namespace {

// An events.ini as the program writes it: the UTF-16 little-endian byte order mark followed by the
// text in UTF-16 little-endian.
std::string Utf16File(std::wstring_view text) {
    return "\xFF\xFE" + platform::Utf16LeFromWide(text);
}

// The titles in list order, which after Load, Add or Replace is the sorted order.
std::vector<std::wstring> Titles(const CEventList& list) {
    std::vector<std::wstring> titles;
    for (int i = 0; i < list.Count(); ++i)
        titles.push_back(list.At(i).title);
    return titles;
}

} // namespace

// The fixture holds five sections. The one without a title takes its section name as title, which
// sorts it third. A second Load adds the same five again instead of replacing them, giving ten.
TEST(EventFile, LoadsEverySectionSortedByTitleWithTheSectionNameForAMissingTitle) {
    CEventList list;
    list.SetFolder(VESSANT_TEST_DATA);
    ASSERT_FALSE(list.Load());
    EXPECT_EQ(Titles(list), (std::vector<std::wstring>{L"Broken cal", L"Broken type",
                                                       L"Grandfather Avraham",
                                                       L"Wedding of Dina", L"\u05e9\u05e8\u05d4"}));
    const EVENT_STRUCT& untitled = list.At(2);
    EXPECT_EQ(untitled.jdn, 2451492);
    EXPECT_EQ(untitled.type, kEventYahrzeitAshkenazi);
    EXPECT_EQ(untitled.cal, kEventCalendarHebrew);
    EXPECT_EQ(untitled.desc, L"Died on 30 Cheshvan");
    EXPECT_EQ(list.At(4).desc, L"") << "a missing desc is empty";

    ASSERT_FALSE(list.Load());
    EXPECT_EQ(list.Count(), 10) << "loading appends";
}

// A missing events.ini is no error. A section with no keys still gives an event whose title is its
// section name, and a key that is missing or not a number, such as jdn=abc, reads as 0.
TEST(EventFile, MissingFileGivesAnEmptyListAndKeysTakeTheirDefaults) {
    const auto folder = FreshFolder("defaults");
    CEventList list;
    list.SetFolder(folder);
    EXPECT_FALSE(list.Load());
    EXPECT_EQ(list.Count(), 0);

    WriteBytes(folder / "events.ini", Utf16File(L"[Only a name]\r\n[7]\r\ntitle=x\r\njdn=abc\r\n"));
    ASSERT_FALSE(list.Load());
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.At(0).title, L"Only a name");
    EXPECT_EQ(list.At(0).jdn, 0);
    EXPECT_EQ(list.At(0).type, 0);
    EXPECT_EQ(list.At(0).cal, 0);
    EXPECT_EQ(list.At(1).title, L"x");
    EXPECT_EQ(list.At(1).jdn, 0);
}

// The first Add saves at once, writing under [0] the keys jdn, type, cal, desc and title in that
// order with CRLF line ends. There was no earlier file, so no events.ini.txt is made.
TEST(EventFile, WritesTheExactFormAndKeepsThePreviousGeneration) {
    const auto folder = FreshFolder("written");
    CEventList list;
    list.SetFolder(folder);
    ASSERT_FALSE(list.Add(L"Zelig", L"", 2460204, kEventCalendarBoth, kEventBirthdayMale));
    const std::string first = ReadBytes(folder / "events.ini");
    EXPECT_EQ(first, Utf16File(L"[0]\r\njdn=2460204\r\ntype=0\r\ncal=3\r\ndesc=\r\ntitle=Zelig\r\n"));
    EXPECT_FALSE(std::filesystem::exists(folder / "events.ini.txt"));

    // A line break in a title or description would plant a forged key; it becomes a blank.
    ASSERT_FALSE(list.Add(L"Aunt\r\n[9]\r\ntitle=forged", L"two\nlines", 2451492,
                          kEventCalendarHebrew, kEventYahrzeitMizrach));
    // "Aunt" sorts before "Zelig", so it is written as [0] and Zelig moves to [1]: sections are
    // numbered by sorted position. Each CR and each LF becomes one blank, so "\r\n" gives two.
    EXPECT_EQ(ReadBytes(folder / "events.ini"),
              Utf16File(L"[0]\r\njdn=2451492\r\ntype=4\r\ncal=1\r\ndesc=two lines\r\n"
                        L"title=Aunt  [9]  title=forged\r\n"
                        L"[1]\r\njdn=2460204\r\ntype=0\r\ncal=3\r\ndesc=\r\ntitle=Zelig\r\n"));
    // The file of the first save is now the previous generation.
    EXPECT_EQ(ReadBytes(folder / "events.ini.txt"), first);

    CEventList reloaded;
    reloaded.SetFolder(folder);
    ASSERT_FALSE(reloaded.Load());
    ASSERT_EQ(reloaded.Count(), 2);
    EXPECT_EQ(reloaded.At(0).title, L"Aunt  [9]  title=forged");
    EXPECT_EQ(reloaded.At(0).desc, L"two lines");
}

// The fixture's untitled section is saved under a number with its old name as an explicit title.
// The first save keeps the fixture unchanged as events.ini.txt, and a reload gives the same events
// field by field.
TEST(EventFile, AnUntitledSectionIsWrittenUnderANumberWithItsNameAsTitle) {
    const auto folder = FreshFolder("untitled");
    std::filesystem::copy_file(Fixture("events.ini"), folder / "events.ini");
    CEventList list;
    list.SetFolder(folder);
    ASSERT_FALSE(list.Load());
    ASSERT_FALSE(list.Save());
    EXPECT_EQ(ReadBytes(folder / "events.ini.txt"), ReadBytes(Fixture("events.ini")));

    // substr(2) drops the two-byte byte order mark before decoding.
    const auto saved = platform::WideFromUtf16Le(ReadBytes(folder / "events.ini").substr(2));
    EXPECT_NE(saved.find(L"[2]\r\njdn=2451492\r\ntype=3\r\ncal=1\r\ndesc=Died on 30 Cheshvan\r\n"
                         L"title=Grandfather Avraham\r\n[3]\r\n"),
              std::wstring::npos)
        << platform::Utf8FromWide(saved);
    EXPECT_EQ(saved.find(L"[Grandfather"), std::wstring::npos);

    CEventList again;
    again.SetFolder(folder);
    ASSERT_FALSE(again.Load());
    ASSERT_EQ(again.Count(), list.Count());
    for (int i = 0; i < list.Count(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(again.At(i).title, list.At(i).title);
        EXPECT_EQ(again.At(i).desc, list.At(i).desc);
        EXPECT_EQ(again.At(i).jdn, list.At(i).jdn);
        EXPECT_EQ(again.At(i).type, list.At(i).type);
        EXPECT_EQ(again.At(i).cal, list.At(i).cal);
    }
}

TEST(EventFile, ASaveThatCannotWriteIsReportedAndTheFileSurvives) {
    const auto folder = FreshFolder("full");
    CEventList list;
    list.SetFolder(folder);
    ASSERT_FALSE(list.Add(L"First", L"", 2460204, 1, 2));
    const std::string before = ReadBytes(folder / "events.ini");

    for (int i = 0; i < 50; ++i)
        list.At(0).desc += L"a long description that no longer fits on the disk ";
    std::error_code error;
    {
        FileSizeLimit limit(before.size() + 64);
        error = list.Save();
    }
    EXPECT_EQ(error, std::errc::file_too_large);
    EXPECT_EQ(ReadBytes(folder / "events.ini"), before);

    // A folder that cannot exist.
    CEventList nowhere;
    // A path under the file events.ini cannot be made a folder, so Add returns an error yet keeps
    // the event in memory.
    nowhere.SetFolder(folder / "events.ini" / "sub");
    EXPECT_TRUE(nowhere.Add(L"x", L"", 2460204, 1, 2)) << "the failure reaches the caller";
    EXPECT_EQ(nowhere.Count(), 1) << "the event stays in the list";
}

// An events.ini the program cannot read still holds the user's events: adding one must
// not replace them with a file of that one event. The cases are what root cannot read
// either, and the everyday one, a file of another user, in a child that gave up root.
TEST(EventFile, AFileThatCannotBeReadIsNeverSavedOver) {
    // events.ini is a folder or a FIFO, which even root cannot read as a file. Load fails,
    // ReadError keeps that error, and Add returns the same error without writing, so no regular
    // events.ini and no events.ini.txt appear.
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
    };
    const Case cases[] = {
        {"folder", [](const std::filesystem::path& file) { std::filesystem::create_directory(file); }},
        {"fifo", [](const std::filesystem::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto folder = FreshFolder(std::string("unreadable-") + c.name);
        c.make(folder / "events.ini");
        CEventList list;
        list.SetFolder(folder);
        const std::error_code error = list.Load();
        EXPECT_TRUE(error);
        EXPECT_EQ(list.ReadError(), error);
        EXPECT_EQ(list.Add(L"New", L"", 2460204, 1, 2), error);
        EXPECT_EQ(list.Count(), 1) << "the event stays in the list";
        EXPECT_FALSE(std::filesystem::is_regular_file(folder / "events.ini"));
        EXPECT_FALSE(std::filesystem::exists(folder / "events.ini.txt"));
    }

    // The folder is open to everyone, but the file can be read and written only by its owner. The
    // unprivileged child gets permission_denied from Load and the same error from Add, and the
    // file keeps its original bytes.
    const auto folder = FreshFolder("another-user");
    std::filesystem::permissions(folder, std::filesystem::perms::all);
    const std::string original = Utf16File(L"[0]\r\njdn=2451492\r\ntype=3\r\ncal=1\r\ntitle=Avraham\r\n");
    WriteBytes(folder / "events.ini", original);
    std::filesystem::permissions(folder / "events.ini", std::filesystem::perms::owner_read |
                                                            std::filesystem::perms::owner_write);
    const int status = testsupport::RunUnprivileged([&] {
        CEventList list;
        list.SetFolder(folder);
        const std::error_code read = list.Load();
        const std::error_code added = list.Add(L"New", L"", 2460204, 1, 2);
        return (read == std::errc::permission_denied && added == read) ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ReadBytes(folder / "events.ini"), original);
    EXPECT_FALSE(std::filesystem::exists(folder / "events.ini.txt"));
}

// A section name written twice, in the same or another letter case, holds an event of its
// own each time: every one is seen and the next two saves keep it in events.ini and in
// events.ini.txt.
TEST(EventFile, EventsOfARepeatedSectionAreKept) {
    // [0] appears twice, and Yahrzeit appears in two letter cases. Each repeat is its own event,
    // so At(1) is Dina's and At(3) is the lowercase one, with "Y" sorting before "y".
    const auto folder = FreshFolder("repeated");
    WriteBytes(folder / "events.ini",
               Utf16File(L"[0]\r\njdn=2451492\r\ntitle=Avraham\r\n"
                         L"[0]\r\njdn=2460204\r\ntitle=Dina\r\n"
                         L"[Yahrzeit]\r\njdn=2451000\r\n"
                         L"[yahrzeit]\r\njdn=2452000\r\n"));
    CEventList list;
    list.SetFolder(folder);
    ASSERT_FALSE(list.Load());
    ASSERT_EQ(Titles(list), (std::vector<std::wstring>{L"Avraham", L"Dina", L"Yahrzeit", L"yahrzeit"}));
    EXPECT_EQ(list.At(1).jdn, 2460204);
    EXPECT_EQ(list.At(3).jdn, 2452000);

    ASSERT_FALSE(list.Save());
    ASSERT_FALSE(list.Save());
    for (const char* name : {"events.ini", "events.ini.txt"}) {
        SCOPED_TRACE(name);
        const auto check = FreshFolder(std::string("repeated-check-") + name);
        // Each file is copied as events.ini into its own fresh folder, because Load reads only
        // that name.
        std::filesystem::copy_file(folder / name, check / "events.ini");
        CEventList again;
        again.SetFolder(check);
        ASSERT_FALSE(again.Load());
        EXPECT_EQ(Titles(again), Titles(list));
    }
}

// The positions hold A, B and C in sorted order. Positions 3 and -1 lie outside 0..2 and give
// false, and deleting position 1 removes B.
TEST(EventFile, DeleteRemovesOnePosition) {
    CEventList list;
    list.SetFolder(FreshFolder("delete"));
    for (const wchar_t* title : {L"C", L"A", L"B"})
        list.Add(title, L"", 2460204, 1, 2);
    EXPECT_FALSE(list.Delete(3));
    EXPECT_FALSE(list.Delete(-1));
    EXPECT_TRUE(list.Delete(1));
    EXPECT_EQ(Titles(list), (std::vector<std::wstring>{L"A", L"C"}));
}

TEST(EventFile, ReplaceSortsFoldsLineBreaksAndForgetsTheOldDays) {
    // Builds a civil date with the UK transition. Its dayNumber is the value an event stores as
    // jdn.
    auto civil = [](int y, int m, int d) {
        DATE_STRUCT day;
        SetTransition(day, kTransitionUK);
        EXPECT_TRUE(SetCivilDate(day, y, m, d));
        return day;
    };
    CEventList list;
    list.SetFolder(FreshFolder("replace"));
    ASSERT_FALSE(list.Add(L"Old", L"", civil(2023, 9, 1).dayNumber, kEventCalendarCivil, kEventAnniversary));
    std::vector<EVENT_OCCURRENCE> found;
    list.EventsOnDay(civil(2024, 9, 1), found);   // fills the cache of the old event's day
    ASSERT_EQ(found.size(), 1u);

    // The same position now holds an event on another day: nothing of the old one remains.
    list.Replace({{civil(2023, 9, 11).dayNumber, kEventAnniversary, kEventCalendarCivil, L"Zeta\r\nforged=1", L"a\nb"},
                  {civil(2023, 9, 21).dayNumber, kEventOneTime, kEventCalendarHebrew, L"Alpha", L""}});
    // Replace sorts the new events and turns line breaks into blanks as Add does:
    // "Zeta\r\nforged=1" becomes "Zeta  forged=1" and sorts after "Alpha".
    EXPECT_EQ(Titles(list), (std::vector<std::wstring>{L"Alpha", L"Zeta  forged=1"}));
    EXPECT_EQ(list.At(1).desc, L"a b");
    // 2024-09-01 found the old anniversary before Replace and finds nothing now, so results kept
    // per day do not outlive the events they came from.
    list.EventsOnDay(civil(2024, 9, 1), found);
    EXPECT_TRUE(found.empty());
    list.EventsOnDay(civil(2024, 9, 11), found);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].title, L"Zeta  forged=1");
}

// CompareUtf16Ordinal orders by UTF-16 code units, not by code point or alphabet, and a prefix
// sorts before the longer string, as "ab" before "abc". Each case is checked both ways, so the
// sign must flip.
TEST(EventSort, TitlesCompareByUtf16CodeUnits) {
    struct Case {
        std::wstring a, b;
        int sign;
    };
    const Case cases[] = {
        {L"", L"", 0},
        {L"a", L"", 1},
        {L"Abe", L"abe", -1},             // no case folding
        {L"Zed", L"\u00c5sa", -1},        // code units, not alphabet
        {L"\u05d0", L"z", 1},
        // U+1F600 is D83D DE00 in UTF-16, so it sorts before U+FB01 although its code
        // point is larger.
        {L"\U0001F600", L"\uFB01", -1},
        {L"\U0001F600", L"\U0001F601", -1},
        {L"\U0001F600", L"\U0001F600", 0},
        {L"ab", L"abc", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(platform::Utf8FromWide(c.a) + " vs " + platform::Utf8FromWide(c.b));
        const int forward = CompareUtf16Ordinal(c.a, c.b);
        // (x > 0) - (x < 0) reduces any result to -1, 0 or 1, because the test checks only the
        // sign.
        EXPECT_EQ((forward > 0) - (forward < 0), c.sign);
        const int backward = CompareUtf16Ordinal(c.b, c.a);
        EXPECT_EQ((backward > 0) - (backward < 0), -c.sign);
    }
}

// CCollectionSorter sorts the records in place through CListAccessor with CEventTitleComparer.
// Every shape (random titles with duplicates, ascending, descending, all equal) at sizes from 0 to
// 5000 must come out in the order std::sort gives. The jdn field holds each record's first index,
// to check that no record is lost or doubled.
TEST(EventSort, QuicksortOrdersEveryShapeOfList) {
    std::mt19937 random(5785);
    const auto makeList = [&](int count, int shape) {
        EventRecords records;
        for (int i = 0; i < count; ++i) {
            auto event = std::make_unique<EVENT_STRUCT>();
            switch (shape) {
            case 0: event->title = std::to_wstring(random() % 1000); break;   // duplicates
            case 1: event->title = std::to_wstring(100000 + i); break;        // sorted
            case 2: event->title = std::to_wstring(100000 - i); break;        // reversed
            default: event->title = L"same"; break;
            }
            event->jdn = i;
            records.push_back(std::move(event));
        }
        return records;
    };
    for (int shape = 0; shape < 4; ++shape) {
        for (int count : {0, 1, 2, 3, 13, 200, 5000}) {
            SCOPED_TRACE(testing::Message() << "shape " << shape << ", count " << count);
            EventRecords records = makeList(count, shape);
            std::vector<std::wstring> expected;
            std::vector<int> ids;
            for (const auto& e : records)
                expected.push_back(e->title);
            std::sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) {
                return CompareUtf16Ordinal(a, b) < 0;
            });
            CListAccessor accessor(records);
            CCollectionSorter<EVENT_STRUCT>::Sort(accessor, CEventTitleComparer());
            std::vector<std::wstring> sorted;
            for (const auto& e : records) {
                sorted.push_back(e->title);
                ids.push_back(e->jdn);
            }
            EXPECT_EQ(sorted, expected);
            // Sorted, the jdn values must be exactly 0 to count - 1.
            std::sort(ids.begin(), ids.end());
            for (int i = 0; i < count; ++i)
                ASSERT_EQ(ids[i], i) << "every record is kept exactly once";
        }
    }
}
