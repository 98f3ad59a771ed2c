#pragma once
// What the harnesses share: the fuzzer's bytes as a file on disk, for the readers that
// take a path, in a scratch folder of the fuzzing process.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace vessant::fuzz {

// A folder of this process, made on first use (under $TMPDIR, /dev/shm when it exists).
const std::filesystem::path& ScratchFolder();

// Replaces `name` in the scratch folder with the bytes and returns its path.
std::filesystem::path WriteScratchFile(const char* name, std::string_view bytes);

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

} // namespace vessant::fuzz
