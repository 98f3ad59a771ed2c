/*
 * Helpers for the platform tests: raw and BOM-prefixed UTF-16LE file reading and writing, sorted
 * folder listings, and per-test folders under a root named by process id that a gtest environment
 * removes once all tests finish. CFifoReader opens a FIFO without blocking, so a test can start
 * reading in a thread before the code under test opens it for writing.
 */
#include "testsupport/TestFiles.h"

#include "platform/TextCodec.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace vessant::testsupport {
namespace {

namespace fs = std::filesystem;

// FF FE, the UTF-16LE byte-order mark.
constexpr std::string_view kByteOrderMark = "\xFF\xFE";

class RemoveTestRoot : public ::testing::Environment {
public:
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(TestRoot(), ignored);
    }
};
// Registered during static initialisation so TearDown runs after every test, even when the binary
// is run without a custom main.
[[maybe_unused]] ::testing::Environment* const kRemoveTestRoot = ::testing::AddGlobalTestEnvironment(new RemoveTestRoot);

} // namespace

// A missing or unreadable file gives an empty string rather than an error.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Utf16File(std::wstring_view text) {
    std::string bytes(kByteOrderMark);
    bytes += platform::Utf16LeFromWide(text);
    return bytes;
}

void WriteUtf16File(const fs::path& file, std::wstring_view text) { WriteBytes(file, Utf16File(text)); }

std::wstring Utf16Text(const fs::path& file) {
    const std::string bytes = ReadBytes(file);
    EXPECT_EQ(bytes.substr(0, 2), kByteOrderMark) << file;
    // The min keeps substr in range for a file shorter than two bytes.
    return platform::WideFromUtf16Le(bytes.substr(std::min<std::size_t>(2, bytes.size())));
}

// O_NONBLOCK lets the open return before any writer exists.
CFifoReader::CFifoReader(const fs::path& fifo) : fd_(::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {}

CFifoReader::~CFifoReader() {
    if (fd_ >= 0)
        ::close(fd_);
}

std::string CFifoReader::ReadAll(double seconds) {
    std::string bytes;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    char buffer[65536];
    // A failed open leaves fd_ negative, so the loop is skipped and nothing is returned.
    while (fd_ >= 0 && std::chrono::steady_clock::now() < deadline) {
        const ssize_t got = ::read(fd_, buffer, sizeof buffer);
        if (got > 0) {
            bytes.append(buffer, static_cast<std::size_t>(got));
            continue;
        }
        // read gives 0 both before a writer opens and after it closes, so 0 only ends the read
        // once bytes have arrived.
        if (got == 0 && !bytes.empty())
            break; // the writer wrote and closed
        // No writer yet (end of file before any byte) or nothing to read at the moment.
        pollfd wait{fd_, POLLIN, 0};
        ::poll(&wait, 1, 20);
        // The short sleep keeps the loop from spinning while read keeps returning 0 before any
        // writer exists.
        if (got == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return bytes;
}

std::vector<std::string> FileNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // Sorted so tests compare against a fixed list whatever order the directory returns.
    std::sort(names.begin(), names.end());
    return names;
}

const fs::path& TestRoot() {
    // The process id keeps concurrent test runs apart.
    static const fs::path root = fs::path(::testing::TempDir()) / ("vessant_tests_" + std::to_string(::getpid()));
    return root;
}

fs::path FreshFolder(std::string_view name) {
    const fs::path folder = TestRoot() / name;
    // Clears what an earlier test in this run left under the same name.
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

fs::path FreshFolderForThisTest(std::string_view part) {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // Gives a name such as Suite.Test or Suite.Test.part.
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    if (!part.empty())
        name.append(".").append(part);
    return FreshFolder(name);
}

} // namespace vessant::testsupport
