#pragma once
// Writing files so that a crash or a full disk never leaves a half-written file.

#include <filesystem>
#include <string_view>
#include <system_error>

namespace vessant::platform {

// Writes bytes to a temporary file in the same folder, flushes it to disk and renames it
// over the target. On failure the target is untouched, the temporary file removed and
// the error returned (a file-size limit gives EFBIG instead of killing the process).
// Only a regular file is replaced: a symbolic link is followed and its target replaced;
// a FIFO, terminal or device is written directly; a directory is refused.
std::error_code WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes);

// Copies an existing file to "<name>.txt" (the previous generation kept beside user data
// files), replacing an older copy. A missing file is not an error; one that cannot be
// read (or is no regular file) is, and no copy is made.
std::error_code KeepPreviousGeneration(const std::filesystem::path& file);

} // namespace vessant::platform
