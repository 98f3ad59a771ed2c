#pragma once
// Reading a user's file whole, safely: only a regular file is read (a FIFO would block,
// a device such as /dev/zero would never end), and never more than a limit far above any
// file the program writes, so a damaged or hostile path cannot hang or exhaust the program.

#include <cstddef>
#include <filesystem>
#include <string>
#include <system_error>

namespace vessant::platform {

// Reasons a file is refused that the system's own error numbers do not name.
enum class FileError {
    NotRegularFile = 1, // a FIFO, socket or device where a file was expected
    TooLarge,           // larger than the reader's limit
};
const std::error_category& FileErrorCategory();
std::error_code make_error_code(FileError error);

// 256 MiB: a year of every kind of user data is a few hundred kilobytes.
inline constexpr std::size_t kMostUserFileBytes = std::size_t{256} << 20;

// Replaces `bytes` with the whole file. Errors: no_such_file_or_directory when nothing is
// there (the caller decides whether that is one), is_a_directory, FileError::NotRegularFile,
// FileError::TooLarge, or what the system said when opening or reading (permission
// denied, I/O error). On error `bytes` is empty. A symbolic link is followed.
std::error_code ReadRegularFile(const std::filesystem::path& file, std::string& bytes,
                                std::size_t limit = kMostUserFileBytes);

} // namespace vessant::platform

template <>
struct std::is_error_code_enum<vessant::platform::FileError> : std::true_type {};
