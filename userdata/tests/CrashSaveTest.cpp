// A save killed at any moment: a child process saves events.ini in a loop, switching
// between two versions of the list, and is killed with SIGKILL at a random moment, a
// hundred times. Every time events.ini must be whole and exactly one of the two versions
// (or the file from before the first save), never a mixture or a cut-off file.

#include "userdata/EventList.h"
#include "userdata/tests/TestFiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <csignal>
#include <random>
#include <string>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

using namespace vessant;
using namespace vessant::testing_files;

namespace {

// Loads into `list` a file of `count` events whose titles carry the version, so the two
// versions differ in every record and in length.
void LoadVersion(CEventList& list, const std::filesystem::path& folder, int version, int count) {
    std::wstring text;
    for (int i = 0; i < count; ++i)
        text += L"[" + std::to_wstring(i) + L"]\r\njdn=" + std::to_wstring(2451545 + i) +
                L"\r\ntype=2\r\ncal=1\r\ndesc=\r\ntitle=Event " + std::to_wstring(i) + L" of version " +
                std::to_wstring(version) + std::wstring(static_cast<std::size_t>(version * 7), L'x') + L"\r\n";
    vessant::testsupport::WriteUtf16File(folder / "events.ini", text);
    list.SetFolder(folder);
    ASSERT_FALSE(list.Load());
}

} // namespace

TEST(CrashSave, AKilledSaveLeavesTheOldOrTheNewFileWhole) {
    constexpr int kKills = 100;
    constexpr int kEvents = 150;
    const auto folder = FreshFolder("crash");

    // The two versions' bytes, as a save writes them.
    CEventList versions[2];
    std::string bytes[2];
    for (int v = 0; v < 2; ++v) {
        LoadVersion(versions[v], FreshFolder("crash-version-" + std::to_string(v)), v + 1, kEvents);
        bytes[v] = versions[v].Serialize();
    }
    ASSERT_NE(bytes[0], bytes[1]);
    WriteBytes(folder / "events.ini", bytes[0]);

    // The kills are spread over a few rounds of loading and saving, however long a round
    // takes on this machine (a sanitizer build is several times slower).
    const auto roundStart = std::chrono::steady_clock::now();
    {
        CEventList probe;
        probe.SetFolder(FreshFolder("crash-probe"));
        for (int round = 0; round < 3; ++round) {
            probe.Clear();
            ASSERT_FALSE(probe.Load());
            versions[round % 2].SetFolder(probe.File().parent_path());
            ASSERT_FALSE(versions[round % 2].Save());
        }
    }
    const auto round = std::chrono::duration_cast<std::chrono::microseconds>(
                           std::chrono::steady_clock::now() - roundStart) / 3;
    std::mt19937 random(20261213);
    std::uniform_int_distribution<long long> delayMicroseconds(0, 3 * round.count());
    int sawFirst = 0;
    int sawSecond = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            CEventList list;
            list.SetFolder(folder);
            // The first save writes the second version, so a kill right after it already
            // finds a change.
            for (int v = 1;; v = 1 - v) {
                // Each round loads what is there and saves the other version over it, as the
                // program does between a start and an added event.
                list.Clear();
                if (list.Load())
                    ::_exit(2);
                versions[v].SetFolder(folder);
                if (versions[v].Save())
                    ::_exit(3);
                if (ready[1] >= 0) {
                    (void)!::write(ready[1], "x", 1);
                    ::close(ready[1]);
                    ready[1] = -1;
                }
            }
        }
        ::close(ready[1]);
        char signal = 0;
        ASSERT_EQ(::read(ready[0], &signal, 1), 1) << "the child saved once";
        ::close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended on its own: " << WEXITSTATUS(status);

        const std::string now = ReadBytes(folder / "events.ini");
        SCOPED_TRACE("kill " + std::to_string(kill));
        ASSERT_TRUE(now == bytes[0] || now == bytes[1]) << now.size() << " bytes, neither version";
        (now == bytes[0] ? sawFirst : sawSecond)++;
        CEventList reloaded;
        reloaded.SetFolder(folder);
        ASSERT_FALSE(reloaded.Load());
        ASSERT_EQ(reloaded.Count(), kEvents);
    }
    // The kills fell on different moments of the loop.
    EXPECT_GT(sawFirst, 0);
    EXPECT_GT(sawSecond, 0);
    std::printf("events.ini whole after %d kills: %d times the first version, %d times the second\n", kKills,
                sawFirst, sawSecond);
}
