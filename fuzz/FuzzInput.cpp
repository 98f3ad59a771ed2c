/*
 * Gives the harnesses one scratch folder per process, made on the first call and removed at exit,
 * and writes the fuzzer's bytes into a named file there for readers that take a path.
 */
#include "fuzz/FuzzInput.h"

#include <cstdlib>
#include <fstream>
#include <string>

#include <unistd.h>

namespace vessant::fuzz {

const std::filesystem::path& ScratchFolder() {
    static const std::filesystem::path folder = [] {
        std::filesystem::path base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp";
        // A set, non-empty TMPDIR takes the place of /dev/shm or /tmp.
        if (const char* tmp = std::getenv("TMPDIR"); tmp && *tmp)
            base = tmp;
        // The process id in the name keeps fuzzing processes that run side by side apart.
        std::filesystem::path made = base / ("vessant_fuzz_" + std::to_string(::getpid()));
        std::filesystem::create_directories(made);
        // The folder goes with the process.
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(ScratchFolder(), ignored);
        });
        return made;
    }();
    return folder;
}

std::filesystem::path WriteScratchFile(const char* name, std::string_view bytes) {
    const std::filesystem::path file = ScratchFolder() / name;
    // Truncating means a shorter input leaves no tail of the one before.
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file;
}

} // namespace vessant::fuzz
