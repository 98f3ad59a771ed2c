/*
 * Reads a whole file into a string after checking, on the already open descriptor, that it is a
 * regular file no larger than a limit. Failures come back as error codes: system errors in the
 * generic category, and the two refusals the system does not name in this file's own category. The
 * descriptor is held by a small owner that closes it on every return. The read does not trust the
 * size fstat gave: it keeps reading past it in 64 KiB steps, and a file that has grown beyond the
 * limit in the meantime is refused.
 */
#include "FileRead.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vessant::platform {
namespace {

class CFileErrorCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "vessant-file"; }
    // Any code outside the enum's two values, including 0, falls through the switch to the generic
    // text.
    std::string message(int code) const override {
        switch (static_cast<FileError>(code)) {
        case FileError::NotRegularFile:
            return "Not a regular file";
        case FileError::TooLarge:
            return "File too large";
        }
        return "Unknown file error";
    }
};

// Reads errno at the moment of the call, so it must run before anything else that could change
// errno.
std::error_code LastError() { return {errno, std::generic_category()}; }

// Closes the descriptor on every path out of the reader.
class CDescriptor {
public:
    // A negative descriptor, as a failed open returns, is stored but never closed.
    explicit CDescriptor(int fd) : fd_(fd) {}
    ~CDescriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    // Copying is deleted so the descriptor is closed exactly once.
    CDescriptor(const CDescriptor&) = delete;
    CDescriptor& operator=(const CDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

} // namespace

const std::error_category& FileErrorCategory() {
    // A function-local static, so every error code of this category compares equal by address.
    static const CFileErrorCategory category;
    return category;
}

std::error_code make_error_code(FileError error) {
    return {static_cast<int>(error), FileErrorCategory()};
}

std::error_code ReadRegularFile(const std::filesystem::path& file, std::string& bytes, std::size_t limit) {
    // Cleared first so every early error return leaves `bytes` empty, as the header promises.
    bytes.clear();
    // Non-blocking, so that opening a FIFO without a writer returns at once; the type is
    // checked on the open descriptor, so nothing can be swapped in between.
    const CDescriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0)
        return LastError();
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0)
        return LastError();
    if (S_ISDIR(status.st_mode))
        return std::make_error_code(std::errc::is_a_directory);
    if (!S_ISREG(status.st_mode))
        return FileError::NotRegularFile;
    // The size is checked before any memory is reserved. A file of exactly `limit` bytes is
    // accepted.
    if (status.st_size < 0 || static_cast<std::uintmax_t>(status.st_size) > limit)
        return FileError::TooLarge;
    // Example with limit 256 MiB and st_size 100: the buffer starts at 100. After 100 bytes it
    // grows to 65636, the next read returns 0, and the buffer is cut back to 100.
    bytes.resize(static_cast<std::size_t>(status.st_size));
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            // The file may have grown since fstat: read on, up to the limit.
            if (bytes.size() >= limit) {
                // Once the buffer has reached the limit, a single byte is probed. If any byte is
                // still there, the file is over the limit. End of file means it fits exactly.
                char probe = 0;
                const ssize_t more = ::read(fd.get(), &probe, 1);
                if (more > 0) {
                    bytes.clear();
                    return FileError::TooLarge;
                }
                if (more == 0)
                    break;
                if (errno == EINTR)
                    continue;
                const std::error_code error = LastError();
                bytes.clear();
                return error;
            }
            bytes.resize(std::min(limit, bytes.size() + 65536));
        }
        // A short read is normal. The loop only stops on end of file, and EINTR retries the read.
        const ssize_t got = ::read(fd.get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            const std::error_code error = LastError();
            bytes.clear();
            return error;
        }
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    return {};
}

} // namespace vessant::platform
