/*
 * Tests the backup and restore of a data folder's ini files, each test working in folders made
 * fresh for it. BackupData copies the data folder's regular .ini files, in any letter case, into a
 * destination and returns a COPY_REPORT of the names copied and the first failure. RestoreData
 * first keeps the data folder's current ini files in a "Before restore" folder inside it, then
 * copies the backup's files in, and after a failure partway puts the kept ones back. The helpers
 * lay out a folder with WriteFiles, read a whole folder back with FilesIn, and list a report's
 * copied names with Names.
 */
#include "userdata/Backup.h"

#include "TestFiles.h"
#include "testsupport/TestFiles.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vessant {
namespace {

namespace fs = std::filesystem;
using testsupport::FreshFolderForThisTest;
using testsupport::ReadBytes;
using testsupport::WriteBytes;

using Files = std::map<std::string, std::string>;

// Lays out a whole folder in one call: each entry becomes a file of that name holding exactly
// those bytes.
void WriteFiles(const fs::path& folder, const Files& files) {
    for (const auto& [name, bytes] : files)
        WriteBytes(folder / name, bytes);
}

// Every regular file directly in the folder with its bytes.
Files FilesIn(const fs::path& folder) {
    Files files;
    // Subfolders, such as the kept "Before restore" folders, are left out, so comparisons see only
    // the folder's own files.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file())
            files[entry.path().filename().string()] = ReadBytes(entry.path());
    return files;
}

// The copied names as strings, in the report's order, so a test can compare them with a plain
// vector.
std::vector<std::string> Names(const COPY_REPORT& report) {
    std::vector<std::string> names;
    for (const fs::path& name : report.copied)
        names.push_back(name.string());
    return names;
}

// A data folder as the program leaves it: its four files (UTF-16 with a BOM, one with a
// byte that is not text), the kept previous generations, a file of another program and
// the docking layout.
const Files kDataFiles = {
    {"options.ini", std::string("\xFF\xFE[\0D\0]\0", 8)},
    {"events.ini", std::string("\xFF\xFE\x00\x01\x02\xFF", 6)},
    {"shitot.ini", "\xFF\xFE"},
    {"reminders.ini", std::string("\xFF\xFEr\0", 4)},
    {"Extra.INI", "from a translation"},
    {"events.ini.txt", "previous events"},
    {"reminders.ini.txt", "previous reminders"},
    {"Vessant3-BarState", "layout"},
};

// The proposed folder is the title with "_backup" appended, directly in the documents folder:
// "Vessant 3" in /home/u/Documents gives /home/u/Documents/Vessant 3_backup.
TEST(Backup, ProposesTheTitledFolderInTheDocuments) {
    EXPECT_EQ(ProposedBackupFolder("/home/u/Documents", L"Vessant 3"), fs::path("/home/u/Documents/Vessant 3_backup"));
}

// The data folder also holds a folder named sub.ini, and the backup already holds an older
// events.ini. Only regular files ending in .ini, in any letter case, are copied, and the older
// file is overwritten. The .ini.txt generations and the layout file stay behind.
TEST(Backup, CopiesEveryIniFileByteForByteAndNothingElse) {
    const fs::path data = FreshFolderForThisTest("data");
    const fs::path backup = FreshFolderForThisTest("backup");
    WriteFiles(data, kDataFiles);
    fs::create_directory(data / "sub.ini"); // a folder, not a file
    WriteBytes(backup / "events.ini", "older backup");

    const COPY_REPORT report = BackupData(data, backup);

    ASSERT_TRUE(report.Ok());
    // The names come in byte order: Extra.INI is first because an uppercase letter sorts before
    // every lowercase one.
    EXPECT_EQ(Names(report), (std::vector<std::string>{"Extra.INI", "events.ini", "options.ini", "reminders.ini", "shitot.ini"}));
    Files expected;
    for (const auto& [name, bytes] : kDataFiles)
        if (name.find(".ini.txt") == std::string::npos && name != "Vessant3-BarState")
            expected[name] = bytes;
    EXPECT_EQ(FilesIn(backup), expected);
    EXPECT_TRUE(HoldsProgramFiles(backup));
}

// A destination that does not exist, and the data folder given as its own destination, both fail
// before any copy, with the failure naming the destination.
TEST(Backup, ReportsAMissingDestinationOrTheDataFolderItself) {
    const fs::path data = FreshFolderForThisTest("data");
    WriteFiles(data, kDataFiles);
    for (const fs::path& destination : {data / "no such folder", data}) {
        SCOPED_TRACE(destination);
        const COPY_REPORT report = BackupData(data, destination);
        ASSERT_FALSE(report.Ok());
        EXPECT_EQ(report.failure->file, destination);
        EXPECT_TRUE(report.failure->error);
        EXPECT_TRUE(report.copied.empty());
    }
    EXPECT_FALSE(fs::exists(data / "no such folder"));
}

// events.ini in the backup is a folder, so copying over it fails. a.ini, copied before it, is
// reported, and options.ini after it is never written, so the copy goes in name order and stops at
// the first failure.
TEST(Backup, AFailureHalfwayNamesTheFileAndWhatWasCopied) {
    const fs::path data = FreshFolderForThisTest("data");
    const fs::path backup = FreshFolderForThisTest("backup");
    WriteFiles(data, {{"a.ini", "a"}, {"events.ini", "e"}, {"options.ini", "o"}});
    fs::create_directory(backup / "events.ini"); // cannot be replaced by a file

    const COPY_REPORT report = BackupData(data, backup);

    ASSERT_FALSE(report.Ok());
    EXPECT_EQ(Names(report), std::vector<std::string>{"a.ini"});
    EXPECT_EQ(report.failure->file, backup / "events.ini");
    EXPECT_TRUE(report.failure->error);
    EXPECT_FALSE(fs::exists(backup / "options.ini"));
}

// After the backup, the data folder changes. The restore must bring back every backed-up file byte
// for byte and first keep the data folder's ini files as they were just before it.
TEST(Restore, GivesBackTheBackedUpFilesAndKeepsTheReplacedOnes) {
    const fs::path data = FreshFolderForThisTest("data");
    const fs::path backup = FreshFolderForThisTest("backup");
    WriteFiles(data, kDataFiles);
    ASSERT_TRUE(BackupData(data, backup).Ok());
    const Files backedUp = FilesIn(backup);

    // The data changes after the backup: an event added, a new file, one file gone.
    WriteBytes(data / "events.ini", "changed events");
    WriteBytes(data / "new.ini", "made after the backup");
    fs::remove(data / "shitot.ini");
    const Files before = FilesIn(data);

    // The stamp becomes the suffix of the kept folder's name: 2024-04-15 at 9:30:00 gives
    // "2024-04-15 093000".
    const RESTORE_REPORT report = RestoreData(backup, data, RestoreStamp(2024, 4, 15, 9, 30, 0));

    ASSERT_TRUE(report.Ok());
    EXPECT_TRUE(report.Changed());
    for (const auto& [name, bytes] : backedUp) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ReadBytes(data / name), bytes);
    }
    // A file the backup did not hold stays; the restore adds and replaces, never deletes.
    EXPECT_EQ(ReadBytes(data / "new.ini"), "made after the backup");
    EXPECT_EQ(ReadBytes(data / "events.ini.txt"), "previous events");

    EXPECT_EQ(report.keptFolder, data / "Before restore 2024-04-15 093000");
    // The kept copy holds the ini files present just before the restore: the changed events.ini
    // and new.ini, but not the removed shitot.ini or any .ini.txt file.
    Files keptExpected;
    for (const auto& [name, bytes] : before)
        if (name.size() > 4 && (name.substr(name.size() - 4) == ".ini" || name.substr(name.size() - 4) == ".INI"))
            keptExpected[name] = bytes;
    EXPECT_EQ(FilesIn(report.keptFolder), keptExpected);

    // A second restore in the same second keeps its own copy beside the first.
    const RESTORE_REPORT again = RestoreData(backup, data, RestoreStamp(2024, 4, 15, 9, 30, 0));
    ASSERT_TRUE(again.Ok());
    EXPECT_EQ(again.keptFolder, data / "Before restore 2024-04-15 093000 (2)");
    // The kept folders are not "*.ini" files of the data folder: a later backup leaves them out.
    const fs::path secondBackup = FreshFolderForThisTest("second backup");
    EXPECT_TRUE(BackupData(data, secondBackup).Ok());
    EXPECT_FALSE(fs::exists(secondBackup / "Before restore 2024-04-15 093000"));
}

TEST(Restore, TellsAFolderWithoutTheProgramsFiles) {
    const fs::path other = FreshFolderForThisTest("other");
    WriteFiles(other, {{"desktop.ini", "x"}, {"options.ini.txt", "old"}});
    EXPECT_FALSE(HoldsProgramFiles(other));
    EXPECT_FALSE(HoldsProgramFiles(other / "missing"));
    WriteBytes(other / "Reminders.INI", "r");
    EXPECT_TRUE(HoldsProgramFiles(other));
}

// b.ini in the data folder is a folder, so the restore fails after a.ini was already replaced. The
// rollback returns a.ini to its kept bytes, and c.ini, which would come after b.ini, is never
// written, so Changed() is false.
TEST(Restore, AFailureHalfwayPutsTheKeptFilesBack) {
    const fs::path data = FreshFolderForThisTest("data");
    const fs::path backup = FreshFolderForThisTest("backup");
    WriteFiles(data, {{"a.ini", "current a"}, {"options.ini", "current options"}});
    fs::create_directory(data / "b.ini"); // the restored b.ini cannot replace it
    WriteFiles(backup, {{"a.ini", "backed-up a"}, {"b.ini", "backed-up b"}, {"c.ini", "c"}});

    const RESTORE_REPORT report = RestoreData(backup, data, "stamp");

    ASSERT_FALSE(report.Ok());
    EXPECT_EQ(report.restored.failure->file, data / "b.ini");
    EXPECT_EQ(Names(report.restored), std::vector<std::string>{"a.ini"});
    EXPECT_TRUE(report.rolledBack);
    EXPECT_FALSE(report.Changed());
    EXPECT_EQ(ReadBytes(data / "a.ini"), "current a");
    EXPECT_FALSE(fs::exists(data / "c.ini"));
}

// The data folder and its files are read-only, so the restore cannot even keep the current files.
// The kept copy fails, nothing is restored, and no kept folder is named.
TEST(Restore, IntoAReadOnlyDataFolderReportsAndChangesNothing) {
    const fs::path data = FreshFolderForThisTest("data");
    const fs::path backup = FreshFolderForThisTest("backup");
    WriteFiles(data, {{"options.ini", "current options"}, {"events.ini", "current events"}});
    WriteFiles(backup, {{"options.ini", "backed-up options"}, {"events.ini", "backed-up events"}});
    const Files before = FilesIn(data);
    ASSERT_EQ(chmod(data.c_str(), 0555), 0);
    for (const fs::path& file : {data / "options.ini", data / "events.ini"})
        ASSERT_EQ(chmod(file.c_str(), 0444), 0);

    // Root writes anywhere, so the restore runs as an ordinary user when the tests run as
    // root: the child reports 0 when the restore failed before changing anything.
    int status = 0;
    // The restore runs in a forked child so that giving up root leaves the test process as it was.
    // The child exits with 3 when it cannot give up root, with 0 when the restore failed without
    // copying or keeping anything, and with 1 otherwise.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(3);
        const RESTORE_REPORT report = RestoreData(backup, data, "stamp");
        _exit(!report.Ok() && !report.kept.Ok() && report.restored.copied.empty() && report.keptFolder.empty() ? 0 : 1);
    }
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Write permission on the folder is given back before any assertion can end the test, so a
    // failing assertion does not leave the folder read-only.
    chmod(data.c_str(), 0755);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(FilesIn(data), before);
    EXPECT_FALSE(fs::exists(data / "Before restore stamp"));
}

// A missing backup folder fails before anything is kept: the failure names that folder, no kept
// folder is made, and the data folder is unchanged.
TEST(Restore, FromAMissingFolderChangesNothing) {
    const fs::path data = FreshFolderForThisTest("data");
    WriteFiles(data, {{"options.ini", "current"}});
    const RESTORE_REPORT report = RestoreData(data / "missing", data, "stamp");
    ASSERT_FALSE(report.Ok());
    EXPECT_EQ(report.restored.failure->file, data / "missing");
    EXPECT_TRUE(report.keptFolder.empty());
    EXPECT_EQ(FilesIn(data), (Files{{"options.ini", "current"}}));
}

} // namespace
} // namespace vessant
