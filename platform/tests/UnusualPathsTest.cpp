// Files where the program expects a plain file but finds something else: a FIFO, a
// device, a link (dangling or chained), a folder, a file too large, a file-size limit.
// Nothing may hang, abort, turn a device into a file or leave a temporary file behind.

#include "platform/AtomicFile.h"
#include "platform/FileRead.h"
#include "platform/ProfileFile.h"
#include "testsupport/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace vessant::platform;
using namespace vessant::testsupport;
namespace fs = std::filesystem;

TEST(UnusualPaths, AFifoIsWrittenDirectlyAndStaysAFifo) {
    const fs::path folder = FreshFolder("fifo-write");
    const fs::path fifo = folder / "export.csv";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    CFifoReader reader(fifo);
    std::string received;
    std::thread reading([&] { received = reader.ReadAll(); });
    const std::error_code error = WriteFileAtomically(fifo, "year,2025\n");
    reading.join();
    EXPECT_FALSE(error) << error.message();
    EXPECT_EQ(received, "year,2025\n");
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(FileNames(folder), std::vector<std::string>{"export.csv"});
}

// Nodes of the null and the full device of the test's own, so that a fault can only ever
// replace these and never the system's /dev/null (as root it could). Making a device node
// needs root; without it the system's /dev/null is used, which a user cannot replace.
TEST(UnusualPaths, ADeviceIsWrittenDirectlyAndItsErrorReported) {
    const fs::path folder = FreshFolder("devices");
    const fs::path null = folder / "null";
    const fs::path full = folder / "full";
    const bool own = ::mknod(null.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0 &&
                     ::mknod(full.c_str(), S_IFCHR | 0666, ::makedev(1, 7)) == 0;
    const fs::path nullDevice = own ? null : fs::path("/dev/null");
    ASSERT_FALSE(WriteFileAtomically(nullDevice, "anything"));
    EXPECT_TRUE(fs::is_character_file(nullDevice));
    if (own) {
        EXPECT_EQ(WriteFileAtomically(full, "anything"), std::errc::no_space_on_device);
        EXPECT_TRUE(fs::is_character_file(full));
        // Through a link as well: the link stays, the device stays.
        fs::create_symlink("null", folder / "options.ini");
        ASSERT_FALSE(WriteFileAtomically(folder / "options.ini", "anything"));
        EXPECT_TRUE(fs::is_symlink(folder / "options.ini"));
        EXPECT_TRUE(fs::is_character_file(null));
        EXPECT_EQ(FileNames(folder), (std::vector<std::string>{"full", "null", "options.ini"}));
    }
}

TEST(UnusualPaths, LinksAreFollowedToTheFileTheyName) {
    const fs::path folder = FreshFolder("links");
    fs::create_directory(folder / "real");
    // A dangling link: the file it names is created, the link stays.
    fs::create_symlink("real/options.ini", folder / "options.ini");
    ASSERT_FALSE(WriteFileAtomically(folder / "options.ini", "first"));
    EXPECT_TRUE(fs::is_symlink(folder / "options.ini"));
    EXPECT_EQ(ReadBytes(folder / "real" / "options.ini"), "first");

    // A chain of two links, the second relative to its own folder.
    fs::create_symlink("options.ini", folder / "real" / "second.ini");
    fs::create_symlink(folder / "real" / "second.ini", folder / "events.ini");
    ASSERT_FALSE(WriteFileAtomically(folder / "events.ini", "second"));
    EXPECT_TRUE(fs::is_symlink(folder / "events.ini"));
    EXPECT_TRUE(fs::is_symlink(folder / "real" / "second.ini"));
    EXPECT_EQ(ReadBytes(folder / "real" / "options.ini"), "second");

    // A loop is refused, not followed for ever.
    fs::create_symlink("loop-b", folder / "loop-a");
    fs::create_symlink("loop-a", folder / "loop-b");
    EXPECT_EQ(WriteFileAtomically(folder / "loop-a", "x"), std::errc::too_many_symbolic_link_levels);

    // The previous generation is made from what the link names.
    ASSERT_FALSE(KeepPreviousGeneration(folder / "events.ini"));
    EXPECT_EQ(ReadBytes(folder / "events.ini.txt"), "second");
}

TEST(UnusualPaths, AFolderIsRefusedAndNothingIsLeftBehind) {
    const fs::path folder = FreshFolder("folder-target");
    fs::create_directory(folder / "events.ini");
    EXPECT_EQ(WriteFileAtomically(folder / "events.ini", "data"), std::errc::is_a_directory);
    EXPECT_EQ(FileNames(folder), std::vector<std::string>{"events.ini"});
}

// A limit set with ulimit -f kills a process that writes past it, unless the signal is
// ignored: the child below starts with the default action, as a user's shell leaves it.
TEST(UnusualPaths, AFileSizeLimitFailsTheSaveInsteadOfKillingTheProgram) {
    const fs::path folder = FreshFolder("ulimit");
    WriteBytes(folder / "events.ini", "old");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit limit{100, 100};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const std::error_code error = WriteFileAtomically(folder / "events.ini", std::string(1000, 'x'));
        ::_exit(error == std::errc::file_too_large ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadBytes(folder / "events.ini"), "old");
    EXPECT_EQ(FileNames(folder), std::vector<std::string>{"events.ini"});
}

TEST(UnusualPaths, OnlyRegularFilesAreReadAndNoneBeyondTheLimit) {
    const fs::path folder = FreshFolder("read");
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    WriteBytes(folder / "plain", "0123456789");
    fs::create_symlink("plain", folder / "link");
    fs::create_directory(folder / "dir");

    struct Case {
        fs::path file;
        std::size_t limit;
        std::error_code expected;
        const char* bytes;
    };
    const Case cases[] = {
        {folder / "fifo", kMostUserFileBytes, FileError::NotRegularFile, ""}, // no writer: must not block
        {"/dev/zero", kMostUserFileBytes, FileError::NotRegularFile, ""},     // would never end
        {folder / "dir", kMostUserFileBytes, std::make_error_code(std::errc::is_a_directory), ""},
        {folder / "missing", kMostUserFileBytes, std::make_error_code(std::errc::no_such_file_or_directory), ""},
        {folder / "plain", 9, FileError::TooLarge, ""},
        {folder / "plain", 10, {}, "0123456789"},
        {folder / "link", kMostUserFileBytes, {}, "0123456789"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.string() + " limit " + std::to_string(c.limit));
        std::string bytes = "stale";
        EXPECT_EQ(ReadRegularFile(c.file, bytes, c.limit), c.expected);
        EXPECT_EQ(bytes, c.bytes);
    }

    // The profile layer reads through the same door and says why.
    const ProfileFile fifo = ProfileFile::Open(folder / "fifo");
    EXPECT_FALSE(fifo.existed());
    EXPECT_EQ(fifo.readError(), FileError::NotRegularFile);
    EXPECT_FALSE(ProfileFile::Open(folder / "missing").readError());
}

// Text the program does not own survives a load and a save byte for byte, even a lone
// surrogate that no character can stand for.
TEST(UnusualPaths, LoneSurrogatesSurviveALoadAndASave) {
    const fs::path folder = FreshFolder("surrogates");
    const std::string bytes = std::string("\xFF\xFE", 2) +
                              std::string(";\0 \0\x00\xD8!\0\r\0\n\0", 12) +                    // "; \xD800!" comment
                              std::string("[\0x\0]\0\r\0\n\0", 10) +
                              std::string("k\0=\0\x01\xDC\x3D\xD8\x00\xDE\r\0\n\0", 14);     // lone DC01, then a pair
    WriteBytes(folder / "options.ini", bytes);
    ProfileFile profile = ProfileFile::Open(folder / "options.ini");
    EXPECT_EQ(profile.GetString(L"x", L"k"), std::wstring(L"\xDC01\x1F600"));
    ASSERT_FALSE(profile.Save());
    EXPECT_EQ(ReadBytes(folder / "options.ini"), bytes);
}
