#include "platform/Folders.h"

#include <gtest/gtest.h>

#include <unistd.h>

using namespace vessant::platform;
namespace fs = std::filesystem;

// The data folders follow the program wherever it is installed: the program folder
// first, then the share folder beside its bin folder, never a prefix fixed at build time.
TEST(ProgramDataFolders, FollowTheProgramFolder) {
    struct Case {
        const char* program;
        std::vector<fs::path> folders;
    };
    const Case kCases[] = {
        {"/usr/bin", {"/usr/bin", "/usr/share/vessant3"}},
        {"/opt/vessant/bin", {"/opt/vessant/bin", "/opt/vessant/share/vessant3"}},
        {"/tmp/stage/usr/local/bin", {"/tmp/stage/usr/local/bin", "/tmp/stage/usr/local/share/vessant3"}},
        {"/home/u/src/build/app/ui", {"/home/u/src/build/app/ui", "/home/u/src/build/app/share/vessant3"}},
        {"/", {"/", "/share/vessant3"}},
        {"", {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.program);
        EXPECT_EQ(ProgramDataFolders(c.program), c.folders);
    }
}

// Without an argument: the folder of this very executable, first.
TEST(ProgramDataFolders, StartAtTheRunningExecutable) {
    const std::vector<fs::path> folders = ProgramDataFolders();
    ASSERT_FALSE(folders.empty());
    char self[4096] = {};
    ASSERT_GT(::readlink("/proc/self/exe", self, sizeof self - 1), 0);
    EXPECT_EQ(folders.front(), fs::path(self).parent_path());
    EXPECT_EQ(folders.back(), (fs::path(self).parent_path() / ".." / "share" / "vessant3").lexically_normal());
}
