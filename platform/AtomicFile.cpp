#include "AtomicFile.h"

#include "FileRead.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace vessant::platform {
namespace {

std::error_code LastError() {
    return {errno, std::generic_category()};
}

// The permission bits a newly created file gets: 0666 less the process umask, read from
// /proc so that the umask itself is never changed (it is process-wide).
mode_t NewFileMode() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Umask:", 0) == 0) {
            try {
                return static_cast<mode_t>(0666 & ~std::stoul(line.substr(6), nullptr, 8));
            } catch (...) {
                break;
            }
        }
    }
    return 0644;
}

std::error_code WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return LastError();
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

// A write past the file-size limit (ulimit -f) would kill the process with SIGXFSZ and
// leave the temporary file behind; ignored, the write fails with EFBIG and is reported.
// Set at every write (one system call), so that nothing the process did since can undo it.
void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

// The path a write must replace: a symbolic link is followed to its target, hop by hop,
// so that the link stays and the file it names is updated, even when the target does not
// exist yet.
std::error_code FollowLinks(const std::filesystem::path& target, std::filesystem::path& real) {
    constexpr int kMostHops = 40; // as the kernel allows
    real = target;
    for (int hop = 0; hop < kMostHops; ++hop) {
        struct stat status {};
        if (::lstat(real.c_str(), &status) != 0) {
            if (errno == ENOENT)
                return {};
            return LastError();
        }
        if (!S_ISLNK(status.st_mode))
            return {};
        std::error_code error;
        const std::filesystem::path link = std::filesystem::read_symlink(real, error);
        if (error)
            return error;
        real = link.is_absolute() ? link : real.parent_path() / link;
    }
    return std::make_error_code(std::errc::too_many_symbolic_link_levels);
}

// A FIFO, a terminal or a device is written as it is: it cannot be replaced by a file,
// and replacing it would take it away from whoever else uses it.
std::error_code WriteInPlace(const std::filesystem::path& real, std::string_view bytes) {
    const int fd = ::open(real.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return LastError();
    std::error_code error = WriteAll(fd, bytes);
    if (::close(fd) != 0 && !error)
        error = LastError();
    return error;
}

// Makes the rename itself durable; failure here cannot be acted on, so it is ignored.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

std::error_code WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
    if (target.empty() || !target.has_filename())
        return std::make_error_code(std::errc::invalid_argument);
    IgnoreFileSizeSignal();

    std::filesystem::path real;
    if (auto error = FollowLinks(target, real))
        return error;
    struct stat existing {};
    const bool exists = ::stat(real.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        return std::make_error_code(std::errc::is_a_directory);
    if (exists && !S_ISREG(existing.st_mode))
        return WriteInPlace(real, bytes);

    std::filesystem::path folder = real.parent_path();
    if (folder.empty())
        folder = ".";

    // A hidden name beside the target, so the rename stays within one file system.
    std::string temporary = (folder / real.filename()).string();
    temporary.insert(temporary.size() - real.filename().string().size(), 1, '.');
    temporary += ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return LastError();

    const mode_t mode = exists ? (existing.st_mode & 07777) : NewFileMode();

    std::error_code error = WriteAll(fd, bytes);
    if (!error && ::fchmod(fd, mode) != 0)
        error = LastError();
    if (!error && ::fsync(fd) != 0)
        error = LastError();
    if (::close(fd) != 0 && !error)
        error = LastError();
    if (!error && ::rename(temporary.c_str(), real.c_str()) != 0)
        error = LastError();
    if (error) {
        ::unlink(temporary.c_str());
        return error;
    }
    SyncFolder(folder);
    return {};
}

std::error_code KeepPreviousGeneration(const std::filesystem::path& file) {
    std::string bytes;
    if (auto error = ReadRegularFile(file, bytes))
        return (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory)
                   ? std::error_code{}
                   : error;
    std::filesystem::path copy = file;
    copy += ".txt";
    return WriteFileAtomically(copy, bytes);
}

} // namespace vessant::platform
