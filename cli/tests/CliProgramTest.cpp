// The built program, run as a user runs it: its output for real days, its exit status
// and one-line messages for bad input, the export file it writes (or, on failure, does
// not leave behind), and a data folder that it reads and never changes.

#include "calendar/DateOperations.h"
#include "cli/tests/ProgramRun.h"
#include "testsupport/TestFiles.h"
#include "locations/LocationRow.h"
#include "platform/ProfileFile.h"
#include "platform/TextCodec.h"
#include "text/Language.h"
#include "userdata/EventList.h"
#include "dayview/ExportCsv.h"
#include "zmanim/ShitotStore.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace vessant {
namespace {

namespace fs = std::filesystem;
using clitest::ReadBytes;
using clitest::RunProgram;
using clitest::TestFolder;
using clitest::RUN;

const fs::path kNoDataFolder = "/nonexistent/vessant-cli-test";

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

int CountLines(const std::string& text) {
    int lines = 0;
    for (const char ch : text)
        lines += ch == '\n';
    return lines;
}

TEST(CliProgram, ErevPesachInJerusalemShowsBothChametzTimes) {
    const RUN run = RunProgram({"day", "2024-04-22", "--place", "Jerusalem"}, kNoDataFolder);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(Contains(run.out, "Monday, 22 April 2024\n14 Nissan 5784\n")) << run.out;
    EXPECT_TRUE(Contains(run.out, "  Erev Pesach\n")) << run.out;
    const std::regex eat("Latest time to eat chametz: +(9|10):[0-5][0-9]a");
    const std::regex burn("Latest time to burn chametz: +(10|11):[0-5][0-9]a");
    EXPECT_TRUE(std::regex_search(run.out, eat)) << run.out;
    EXPECT_TRUE(std::regex_search(run.out, burn)) << run.out;
    EXPECT_TRUE(Contains(run.out, "Location: Jerusalem, Israel")) << run.out;
}

// The Shabbat in Pesach: no weekly portion, the Chol Hamoed haftarah, and the day counted
// as the Diaspora counts it (its Chol Hamoed starts a day later than Israel's).
TEST(CliProgram, ShabbatCholHamoedInTheDiasporaAndInIsrael) {
    const RUN diaspora = RunProgram({"day", "2024-04-27", "--place", "New York"}, kNoDataFolder);
    ASSERT_EQ(diaspora.status, 0) << diaspora.err;
    EXPECT_TRUE(Contains(diaspora.out, "  Chol Hamoed 3\n")) << diaspora.out;
    EXPECT_TRUE(Contains(diaspora.out, "No weekly portion")) << diaspora.out;
    EXPECT_TRUE(Contains(diaspora.out, "Haftarah (Ashkenazi):\n  Yechezkel 37:1 - 37:14\n")) << diaspora.out;
    EXPECT_TRUE(Contains(diaspora.out, "daylight saving: USA")) << diaspora.out;
    EXPECT_TRUE(Contains(diaspora.out, "Daylight saving: Daylight saving time")) << diaspora.out;

    const RUN israel = RunProgram({"day", "19 Nisan 5784", "--place", "jerusalem"}, kNoDataFolder);
    ASSERT_EQ(israel.status, 0) << israel.err;
    EXPECT_TRUE(Contains(israel.out, "Shabbat, 27 April 2024")) << israel.out;
    EXPECT_TRUE(Contains(israel.out, "  Chol Hamoed 4\n")) << israel.out;
}

TEST(CliProgram, DayAsJson) {
    const RUN run = RunProgram({"day", "2024-04-22", "--place", "Jerusalem", "--json"}, kNoDataFolder);
    ASSERT_EQ(run.status, 0) << run.err;
    for (const char* part : {"\"date\": \"2024-04-22\"", "\"code\": 48", "\"latestChametzEating\": \"10:",
                             "\"latestChametzBurning\": \"11:", "\"shabbat\": null", "\"dafYomi\": \"Bava Metzia 54\"",
                             "\"shitaName\": \"Eretz Yisrael (GR\\\"A)\"", "\"inForce\": true"})
        EXPECT_TRUE(Contains(run.out, part)) << part << "\n" << run.out;
    EXPECT_EQ(run.out.back(), '\n');
}

TEST(CliProgram, BadInputGetsOneLineAndTheRightStatus) {
    struct Case {
        std::vector<std::string> words;
        int status;
        const char* message;
    };
    const Case kCases[] = {
        {{"day", "2024-02-30"}, 2, "\"2024-02-30\" is not a day of the civil calendar"},
        {{"day", "April", "23"}, 2, "malformed date"},
        {{"day", "--place", "Sunken Atlantis"}, 2, "unknown place \"Sunken Atlantis\""},
        {{"zmanim", "--row", "Nowhere,Land,1,2,3"}, 2, "malformed --row"},
        {{"month", "15", "Adar", "5784"}, 2, "5784 is a leap year: say Adar I or Adar II"},
        {{"year", "five"}, 2, "year takes one Hebrew year"},
        {{"day", "--lang", "99"}, 2, "no language module for language 99"},
        {{"zmanim", "--shita", "150"}, 2, "custom shita 150 is not in shitot.ini"},
        {{"bogus"}, 2, "unknown command \"bogus\""},
        {{}, 2, "no command given"},
        {{"export", "-o", "/nonexistent/folder/2024.csv"}, 1, "cannot write \"/nonexistent/folder/2024.csv\""},
        {{"ics", "-o", "/nonexistent/folder/a.ics"}, 1, "cannot write \"/nonexistent/folder/a.ics\""},
        {{"ics", "--from", "2025-02-01", "--to", "2025-01-31"}, 2,
         "the range ends on 2025-01-31, before it begins on 2025-02-01"},
        {{"ics", "--include", "festivals,chanukah"}, 2, "unknown kind \"chanukah\" in --include"},
        {{"ics", "--to", "2026-01-01", "--months", "3"}, 2, "--to and --months both end the range"},
        {{"ics", "--months", "0"}, 2, "--months must be 1 to 1200, not 0"},
        {{"ics", "--from", "9999-06-01"}, 2, "the range must lie within the civil years 1 to 9999"},
        {{"ics", "2025"}, 2, "ics takes no words"},
        {{"ics", "--json"}, 2, "--json is not an option of \"ics\""},
    };
    for (const Case& c : kCases) {
        std::string joined;
        for (const std::string& w : c.words)
            joined += w + " ";
        SCOPED_TRACE(joined);
        const RUN run = RunProgram(c.words, kNoDataFolder);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind("vessant: ", 0), 0u) << run.err;
        EXPECT_EQ(CountLines(run.err), 1) << run.err;
        EXPECT_TRUE(Contains(run.err, c.message)) << run.err;
    }
}

// A language module beside the program replaces the report labels and messages it gives
// (placeholders filled in), and every id it leaves out stays English.
TEST(CliProgram, LanguageModuleTranslatesTheLabelsItHas) {
    const fs::path folder = TestFolder("language");
    const fs::path program = folder / "vessant";
    fs::copy_file(VESSANT_CLI_PROGRAM, program);
    fs::copy_file(fs::path(VESSANT_TEST_DATA) / "Vessant3_0d.lng", folder / "Vessant3_0d.lng");

    const RUN run =
        RunProgram({"day", "2024-04-22", "--place", "Jerusalem", "--lang", "13"}, kNoDataFolder, 0, program);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string holidays = "\n\u05D7\u05D2\u05D9\u05DD \u05D5\u05DE\u05D5\u05E2\u05D3\u05D9\u05DD:\n";
    EXPECT_TRUE(Contains(run.out, holidays)) << run.out;
    EXPECT_TRUE(Contains(run.out, "\n\u05DC\u05D9\u05DE\u05D5\u05D3:\n")) << run.out;
    EXPECT_TRUE(Contains(run.out, "\n\u05D6\u05DE\u05E0\u05D9\u05DD (")) << run.out;
    const std::regex daylight("\n\u05E9\u05E2\u05D5\u05DF \u05E7\u05D9\u05E5: [^\n%]+\n");
    EXPECT_TRUE(std::regex_search(run.out, daylight)) << run.out;
    for (const char* english : {"Holidays and special days:", "Study:", "\nZmanim (", "Daylight saving:"})
        EXPECT_FALSE(Contains(run.out, english)) << english;
    // Left out of the module: English.
    EXPECT_TRUE(Contains(run.out, "\nLocation: Jerusalem")) << run.out;
    EXPECT_TRUE(Contains(run.out, " minutes before sunset\n")) << run.out;

    const RUN unknown = RunProgram({"day", "--lang", "13", "--place", "Sunken Atlantis"}, kNoDataFolder, 0, program);
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.err, "vessant: \u05D4\u05DE\u05E7\u05D5\u05DD \"Sunken Atlantis\" \u05D0\u05D9\u05E0\u05D5 "
                           "\u05D9\u05D3\u05D5\u05E2\n");
}

// The Hebrew module the build puts beside the program: every label and message of a
// report is Hebrew; only the names of the place stay as the place table spells them, and
// the zone keeps its "GMT".
TEST(CliProgram, HebrewModuleBesideTheProgramLeavesNoEnglishLabel) {
    const RUN run = RunProgram({"day", "2024-04-22", "--place", "Jerusalem", "--lang", "13"}, kNoDataFolder);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(Contains(run.out, "\u05E2\u05E8\u05D1 \u05E4\u05E1\u05D7\n")) << run.out; // Erev Pesach
    EXPECT_TRUE(Contains(run.out, "\u05D9\u05D3 \u05E0\u05D9\u05E1\u05DF ")) << run.out;      // 14 Nisan
    const std::string withoutPlace = std::regex_replace(run.out, std::regex("Jerusalem, Israel|\\(GMT "), "");
    // Clock times keep their a/p suffix; anything longer in Latin letters is English left over.
    std::smatch english;
    EXPECT_FALSE(std::regex_search(withoutPlace, english, std::regex("[A-Za-z]{2,}"))) << english.str(0);

    // Atlantis is a real town of locations.ini; the sunken one is not.
    const RUN unknown = RunProgram({"day", "--lang", "13", "--place", "Sunken Atlantis"}, kNoDataFolder);
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.err, "vessant: \u05DE\u05E7\u05D5\u05DD \u05DC\u05D0 \u05DE\u05D5\u05DB\u05E8 \"Sunken Atlantis\" "
                           "(\u05D0\u05D9\u05E0\u05D5 \u05D1\u05D9\u05DF \u05D4\u05DE\u05D9\u05E7\u05D5\u05DE\u05D9\u05DD "
                           "\u05E9\u05DC\u05DA \u05D5\u05DC\u05D0 \u05D1\u05D9\u05DF \u05D4\u05DE\u05E7\u05D5\u05DE\u05D5\u05EA "
                           "\u05D4\u05DE\u05D5\u05D1\u05E0\u05D9\u05DD)\n");
}

TEST(CliProgram, HelpForTheProgramAndEachCommand) {
    for (const std::vector<std::string>& words : std::vector<std::vector<std::string>>{
             {"--help"}, {"help"}, {"help", "day"}, {"day", "--help"}, {"month", "-h"}, {"year", "--help"},
             {"zmanim", "--help"}, {"export", "--help"}, {"ics", "--help"}}) {
        const RUN run = RunProgram(words, kNoDataFolder);
        EXPECT_EQ(run.status, 0);
        EXPECT_TRUE(Contains(run.out, "Usage: vessant")) << run.out;
        EXPECT_EQ(run.err, "");
        if (words.size() == 2 && words[0] != "help") {
            EXPECT_TRUE(Contains(run.out, "Usage: vessant " + words[0])) << run.out;
        }
    }
    EXPECT_TRUE(Contains(RunProgram({"help", "export"}, kNoDataFolder).out, "Usage: vessant export"));
}

// A range of months ends the day before the same day of the last month, lowered to that
// month's length: one month from 31 January is 31 January to 27 February.
TEST(CliProgram, IcsRangeOfMonths) {
    const RUN run = RunProgram({"ics", "--from", "2025-01-31", "--months", "1", "--include", "dafyomi"}, kNoDataFolder);
    ASSERT_EQ(run.status, 0) << run.err;
    std::size_t entries = 0;
    for (std::size_t at = 0; (at = run.out.find("BEGIN:VEVENT", at)) != std::string::npos; ++at)
        ++entries;
    EXPECT_EQ(entries, 28u);
    EXPECT_TRUE(Contains(run.out, "DTSTART;VALUE=DATE:20250227\r\n"));
    EXPECT_FALSE(Contains(run.out, "DTSTART;VALUE=DATE:20250228\r\n"));
}

// The export of a year: the same bytes to standard output and to a file, from run to run,
// with the days the chosen transition gives the year.
TEST(CliProgram, ExportToStandardOutputAndToAFile) {
    const fs::path folder = TestFolder("export");
    const RUN toStdout = RunProgram({"export", "--year", "2024", "--place", "Pittsburgh"}, kNoDataFolder);
    ASSERT_EQ(toStdout.status, 0) << toStdout.err;
    const RUN again = RunProgram({"export", "--date", "2024-07-01", "--place", "Pittsburgh"}, kNoDataFolder);
    EXPECT_EQ(again.out, toStdout.out);
    const fs::path file = folder / "2024.csv";
    const RUN toFile = RunProgram({"export", "--year", "2024", "--place", "Pittsburgh", "-o", file.string()}, kNoDataFolder);
    ASSERT_EQ(toFile.status, 0) << toFile.err;
    EXPECT_EQ(toFile.out, "");
    EXPECT_EQ(ReadBytes(file), toStdout.out);
    ASSERT_GT(toStdout.out.size(), 2u);
    EXPECT_EQ(toStdout.out.substr(0, 2), std::string("\xFF\xFE", 2));

    struct Case {
        std::vector<std::string> words;
        int lines; // header included
    };
    const Case kCases[] = {
        {{"export", "--year", "1752", "--transition", "1"}, 356},
        {{"export", "--year", "1700", "--transition", "1"}, 367},
        {{"export", "--year", "1700", "--transition", "2"}, 366},
        {{"export", "--year", "2025", "--clock", "24"}, 366},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.words[2]);
        const RUN run = RunProgram(c.words, kNoDataFolder);
        ASSERT_EQ(run.status, 0) << run.err;
        const std::wstring text = platform::WideFromUtf16Le(std::string_view(run.out).substr(2));
        EXPECT_EQ(std::count(text.begin(), text.end(), L'\n'), c.lines);
    }
}

// A write that fails half-way (the file-size limit stands in for a full disk): status 1,
// the earlier complete file as it was, and nothing half-written beside it.
TEST(CliProgram, AFailedWriteLeavesTheEarlierFileAndNoPartialOne) {
    const fs::path folder = TestFolder("full");
    const fs::path file = folder / "year.csv";
    ASSERT_EQ(RunProgram({"export", "--year", "2023", "-o", file.string()}, kNoDataFolder).status, 0);
    const std::string complete = ReadBytes(file);
    ASSERT_GT(complete.size(), 100000u);

    const RUN run = RunProgram({"export", "--year", "2024", "-o", file.string()}, kNoDataFolder, 50000);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.rfind("vessant: cannot write \"" + file.string() + "\": ", 0), 0u) << run.err;
    EXPECT_EQ(CountLines(run.err), 1);
    EXPECT_EQ(ReadBytes(file), complete);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);

    // A new file that cannot be completed is not created at all; a folder in the way is
    // left alone.
    const fs::path fresh = folder / "fresh.csv";
    EXPECT_EQ(RunProgram({"export", "-o", fresh.string()}, kNoDataFolder, 50000).status, 1);
    EXPECT_FALSE(fs::exists(fresh));
    fs::create_directory(folder / "taken.csv");
    EXPECT_EQ(RunProgram({"export", "-o", (folder / "taken.csv").string()}, kNoDataFolder).status, 1);
    EXPECT_TRUE(fs::is_directory(folder / "taken.csv"));
}

// A data folder as the calendar leaves it: its default location, clock format, custom
// shita and events are used, and not one byte of it changes.
TEST(CliProgram, ReadsTheDataFolderAndNeverWritesIt) {
    LoadLanguage(kLanguageEnglish);
    const fs::path data = TestFolder("data");
    {
        CShitotStore shitot;
        shitot.SetShitotFolder(data);
        ASSERT_FALSE(shitot.AddShita(L"Our shul", BuiltinShitaTemplate(3)).saved);
    }
    platform::ProfileFile options = platform::ProfileFile::Open(data / "options.ini");
    options.WriteString(L"Version", L"Program", L"3.2.46.29");
    options.WriteInt(L"Display", L"Clock Format", 24);
    options.WriteInt(L"Display", L"Shita haftarah", 1);
    options.WriteString(L"locations", L"0", L"Haifa\tIsrael\t34\t59\t1\t32\t49\t1\t18\t15\t0\t1\t5\tdefault");
    options.WriteString(L"locations", L"1", L"Home town\tOhio\t81\t42\t2\t41\t30\t1\t10\t25\t1\t100\t2\t");
    ASSERT_FALSE(options.Save());
    {
        CEventList events;
        events.SetFolder(data);
        DATE_STRUCT birth;
        SetTransition(birth, 1);
        SetCivilDate(birth, 2011, 4, 18); // 14 Nisan 5771
        ASSERT_FALSE(events.Add(L"Dina", L"Bat Mitzvah year", birth.dayNumber, kEventCalendarBoth,
                                kEventBirthdayFemale));
    }
    std::map<std::string, std::string> before;
    for (const auto& entry : fs::directory_iterator(data))
        before[entry.path().filename().string()] = ReadBytes(entry.path());

    const RUN haifa = RunProgram({"day", "2024-04-22"}, data);
    ASSERT_EQ(haifa.status, 0) << haifa.err;
    EXPECT_TRUE(Contains(haifa.out, "Location: Haifa, Israel (default location)")) << haifa.out;
    EXPECT_TRUE(Contains(haifa.out, "candle lighting 30 minutes")) << haifa.out;
    EXPECT_TRUE(std::regex_search(haifa.out, std::regex("Chatzot Hayom +12:[0-9][0-9]\n"))) << haifa.out;
    EXPECT_TRUE(Contains(haifa.out, "Your events:\n  Dina (13 Hebrew) - Birthday (female)\n    Bat Mitzvah year\n"))
        << haifa.out;

    const RUN home = RunProgram({"day", "2024-04-27", "--place", "home TOWN", "--clock", "12"}, data);
    ASSERT_EQ(home.status, 0) << home.err;
    EXPECT_TRUE(Contains(home.out, "Zmanim (Our shul):")) << home.out;
    EXPECT_TRUE(Contains(home.out, "(your locations)")) << home.out;
    EXPECT_TRUE(Contains(home.out, "Haftarah (Adot Mizrach):")) << home.out;
    EXPECT_TRUE(std::regex_search(home.out, std::regex("Shkiat Hachama +[0-9]:[0-9][0-9]p\n"))) << home.out;

    for (const std::vector<std::string>& words : std::vector<std::vector<std::string>>{
             {"month"}, {"year"}, {"zmanim", "--all"}, {"export", "--year", "2024"}, {"day", "--json"}}) {
        EXPECT_EQ(RunProgram(words, data).status, 0) << words[0];
    }

    std::map<std::string, std::string> after;
    for (const auto& entry : fs::directory_iterator(data))
        after[entry.path().filename().string()] = ReadBytes(entry.path());
    EXPECT_EQ(after, before);
}

// A data file the program cannot read is named on standard error, and the command still
// does its work with what it has (exit status 0). Root reads a file of mode 000, so the
// files here are what nobody can read: a folder, and a link to a device without end.
TEST(CliProgram, DataFilesThatCannotBeReadAreNamedOnStandardError) {
    const fs::path data = TestFolder("unreadable");
    fs::create_directory(data / "options.ini");
    fs::create_symlink("/dev/zero", data / "events.ini");
    fs::create_directory(data / "shitot.ini");
    const RUN run = RunProgram({"day", "2024-04-22"}, data);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(Contains(run.out, "Location: Jerusalem")) << run.out;
    EXPECT_TRUE(Contains(run.err, "vessant: " + (data / "options.ini").string() +
                                      " could not be read (Is a directory): the command goes on without it\n"))
        << run.err;
    EXPECT_TRUE(Contains(run.err, (data / "events.ini").string() + " could not be read (Not a regular file)"))
        << run.err;
    EXPECT_TRUE(Contains(run.err, (data / "shitot.ini").string() + " could not be read (Is a directory)"))
        << run.err;
    EXPECT_EQ(CountLines(run.err), 3);

    // Readable files say nothing.
    const RUN quiet = RunProgram({"day", "2024-04-22"}, TestFolder("readable"));
    EXPECT_EQ(quiet.err, "");
}

// The export's -o names what it writes: a FIFO or a device is written as it is and stays
// what it was (as root, /dev/null must not become a file), and a device that fails the
// write fails the command.
TEST(CliProgram, ExportWritesIntoAFifoOrADeviceAsItIs) {
    // Device nodes of the test's own (as root), so that a fault replaces these and never
    // the system's /dev/null; without root the system's, which a user cannot replace.
    const fs::path devices = TestFolder("devices");
    const bool own = ::mknod((devices / "null").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0 &&
                     ::mknod((devices / "full").c_str(), S_IFCHR | 0666, ::makedev(1, 7)) == 0;
    const fs::path null = own ? devices / "null" : fs::path("/dev/null");
    const RUN toNull = RunProgram({"export", "--year", "2024", "-o", null.string()}, kNoDataFolder);
    EXPECT_EQ(toNull.status, 0) << toNull.err;
    EXPECT_TRUE(fs::is_character_file(null));
    if (own) {
        const RUN toFull = RunProgram({"export", "--year", "2024", "-o", (devices / "full").string()}, kNoDataFolder);
        EXPECT_EQ(toFull.status, 1);
        EXPECT_TRUE(Contains(toFull.err, "No space left on device")) << toFull.err;
        EXPECT_TRUE(fs::is_character_file(devices / "full"));
    }
    const fs::path folder = TestFolder("fifo");
    const fs::path fifo = folder / "year.csv";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    testsupport::CFifoReader reader(fifo);
    std::string received;
    std::thread reading([&] { received = reader.ReadAll(); });
    const RUN toFifo = RunProgram({"export", "--year", "2024", "-o", fifo.string()}, kNoDataFolder);
    reading.join();
    EXPECT_EQ(toFifo.status, 0) << toFifo.err;
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(received, RunProgram({"export", "--year", "2024"}, kNoDataFolder).out);
}

// The test programs leave nothing behind: this very program, run on one test with its
// scratch folder pointed at an empty folder, must leave that folder empty.
TEST(CliProgram, TestsLeaveNoScratchFilesBehind) {
    const fs::path scratch = TestFolder("scratch-check");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::setenv("TEST_TMPDIR", scratch.c_str(), 1);
        const int devNull = ::open("/dev/null", O_WRONLY);
        ::dup2(devNull, STDOUT_FILENO);
        ::execl("/proc/self/exe", "tests", "--gtest_filter=CliProgram.DayAsJson", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::vector<std::string> left;
    for (const auto& entry : fs::recursive_directory_iterator(scratch))
        left.push_back(entry.path().string());
    EXPECT_TRUE(left.empty()) << left.front();
}

TEST(CliProgram, MonthGridKeepsItsColumns) {
    const RUN run = RunProgram({"month", "2024-04", "--civil", "--width", "80", "--place", "Jerusalem"}, kNoDataFolder);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::wstring text = platform::WideFromUtf8(run.out);
    std::size_t gridLines = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find(L'\n', start);
        const std::wstring line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && (line[0] == L'|' || line[0] == L'+')) {
            ++gridLines;
            EXPECT_EQ(line.size(), 78u) << platform::Utf8FromWide(line);
        }
    }
    EXPECT_GE(gridLines, 13u);
    EXPECT_TRUE(Contains(run.out, "April 2024")) << run.out;
    EXPECT_TRUE(Contains(run.out, "Adar II - Nissan 5784")) << run.out;
    EXPECT_TRUE(Contains(run.out, "|22      14|")) << run.out;
    EXPECT_TRUE(Contains(run.out, "Mo 22 Apr   14 Nissan      Erev Pesach, Fast of first born")) << run.out;
    EXPECT_TRUE(Contains(run.out, "Sa 20 Apr   12 Nissan      Metzora, Shabbat Hagadol")) << run.out;

    const RUN hebrew = RunProgram({"month", "1 Tishrei 5785", "--hebrew", "--width", "120"}, kNoDataFolder);
    ASSERT_EQ(hebrew.status, 0) << hebrew.err;
    EXPECT_TRUE(Contains(hebrew.out, "Tishrei 5785")) << hebrew.out;
    EXPECT_TRUE(Contains(hebrew.out, "October - November 2024")) << hebrew.out;
}

TEST(CliProgram, YearFactsAndFixedDays) {
    const RUN run = RunProgram({"year", "5784"}, kNoDataFolder);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(Contains(run.out, "Year 8 of cycle 305")) << run.out;
    EXPECT_TRUE(std::regex_search(run.out, std::regex("Pesach +15 Nissan +Tuesday, 23 April 2024\n"))) << run.out;
    EXPECT_TRUE(std::regex_search(run.out, std::regex("Purim +14 Adar II +Sunday, 24 March 2024\n"))) << run.out;
    EXPECT_TRUE(std::regex_search(run.out, std::regex("Fast of Esther +11 Adar II +Thursday, 21 March 2024\n")))
        << run.out;
    const RUN json = RunProgram({"year", "5784", "--json"}, kNoDataFolder);
    EXPECT_TRUE(Contains(json.out, "\"date\": \"2024-04-23\"")) << json.out;
    EXPECT_TRUE(Contains(json.out, "\"leap\": true")) << json.out;
}

TEST(CliProgram, ZmanimOfADay) {
    const RUN run = RunProgram({"zmanim", "2024-06-21", "--place", "London", "--clock", "24", "--all"}, kNoDataFolder);
    ASSERT_EQ(run.status, 0) << run.err;
    // Midsummer in London: sunrise before five, sunset after nine, summer time.
    EXPECT_TRUE(std::regex_search(run.out, std::regex("Hanetz Hachama +4:[0-5][0-9]\n"))) << run.out;
    EXPECT_TRUE(std::regex_search(run.out, std::regex("Shkiat Hachama +21:[0-5][0-9]\n"))) << run.out;
    EXPECT_TRUE(Contains(run.out, "Daylight saving time")) << run.out;
    EXPECT_TRUE(std::regex_search(run.out, std::regex("ShaaZmanitMA72eq +[0-9]:[0-5][0-9]:[0-5][0-9]\n"))) << run.out;
    const RUN json = RunProgram({"zmanim", "2024-06-21", "--place", "London", "--json", "--shita", "4"}, kNoDataFolder);
    EXPECT_TRUE(Contains(json.out, "\"shita\": 4")) << json.out;
    EXPECT_TRUE(std::regex_search(json.out, std::regex("\"hanetz\": \"04:[0-5][0-9]\""))) << json.out;
}

} // namespace
} // namespace vessant

namespace vessant {
namespace {

// Sydney's clocks went forward on 4 October 2026: by the Australia rule and by the IANA
// zone alike, sunrise on 10 October is at 6:20, not 5:20.
TEST(CliProgram, SydneyByTheRuleAndByTheZone) {
    for (const std::vector<std::string>& extra :
         std::vector<std::vector<std::string>>{{}, {"--zone", "Australia/Sydney"}}) {
        std::vector<std::string> words = {"zmanim", "2026-10-10", "--place", "Sydney"};
        words.insert(words.end(), extra.begin(), extra.end());
        const RUN run = RunProgram(words, kNoDataFolder);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(std::regex_search(run.out, std::regex("Hanetz Hachama +6:20a\n"))) << run.out;
        EXPECT_TRUE(Contains(run.out, "Daylight saving time")) << run.out;
    }
    const RUN bad = RunProgram({"day", "--place", "Sydney", "--zone", "Mars/Olympus"}, kNoDataFolder);
    EXPECT_EQ(bad.status, 2);
    EXPECT_TRUE(Contains(bad.err, "unknown time zone \"Mars/Olympus\"")) << bad.err;
}

// A city of locations.ini beside the program, with its zone: Kathmandu keeps 5:45 ahead of
// Universal Time, which no zone number has.
TEST(CliProgram, PlaceFromLocationsIniWithItsZone) {
    const RUN run = RunProgram({"zmanim", "2026-06-21", "--place", "Kathmandu", "--json"}, kNoDataFolder);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(Contains(run.out, "\"source\": \"places of locations.ini\"")) << run.out;
    EXPECT_TRUE(Contains(run.out, "\"zone\": \"Asia/Kathmandu\"")) << run.out;
    // Midday in Kathmandu (85 deg 19' E) is near 6:20 UT in late June, 12:05 by clocks 5:45
    // ahead; its zone number (5:30) alone would say 11:50.
    EXPECT_TRUE(Contains(run.out, "\"chatzot\": \"12:05\"")) << run.out;
}

// A stored location with a zone and the rule "Always off": the zone's clock wins, in the
// day report and in the export alike (Melbourne, 4 April 2026, the last day of summer time).
TEST(CliProgram, AStoredZoneGivesTheSameClockInTheReportAndTheExport) {
    const fs::path data = TestFolder("zone");
    platform::ProfileFile options = platform::ProfileFile::Open(data / "options.ini");
    options.WriteString(L"locations", L"0",
                        L"Melbourne\tVictoria\t144\t58\t1\t37\t49\t2\t31\t1\t1\t3\t2\tdefault\tAustralia/Melbourne");
    ASSERT_FALSE(options.Save());
    const RUN day = RunProgram({"zmanim", "2026-04-04", "--clock", "12"}, data);
    ASSERT_EQ(day.status, 0) << day.err;
    EXPECT_TRUE(std::regex_search(day.out, std::regex("Chatzot Hayom +1:23p\n"))) << day.out;
    EXPECT_TRUE(Contains(day.out, "Australia/Melbourne")) << day.out;

    const fs::path csv = data / "2026.csv";
    ASSERT_EQ(RunProgram({"export", "--year", "2026", "--clock", "12", "-o", csv.string()}, data).status, 0);
    const std::string bytes = ReadBytes(csv);
    std::string text;
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2)
        text += bytes[i + 1] == 0 ? bytes[i] : '?';
    const std::size_t row = text.find("\n4\t4\t2026\t");
    ASSERT_NE(row, std::string::npos);
    const std::string line = text.substr(row + 1, text.find('\n', row + 1) - row - 1);
    EXPECT_TRUE(Contains(line, "\t12:23p\t") == false) << line;
    EXPECT_TRUE(Contains(line, "\t01:23p\t")) << line;
}

} // namespace
} // namespace vessant
