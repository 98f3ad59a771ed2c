/*
 * Copies the data folder's .ini files to a backup folder and back. Each copy lists the regular
 * files whose names end in .ini in any letter case and sorts them. It then checks that the
 * destination is an existing folder other than the source. Each file is read whole and written
 * atomically, and copying stops at the first failure; the report lists the names copied and the
 * failing path. A restore first copies the current files into a new "Before restore" folder inside
 * the data folder, then copies the incoming files. If that stops partway, it removes the new files
 * and copies the replaced ones back.
 */
#include "userdata/Backup.h"

#include "platform/AtomicFile.h"
#include "platform/TextCodec.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace vessant {
namespace {

namespace fs = std::filesystem;

// Only ASCII A–Z are lowered. Other bytes, such as UTF-8 in names, pass through unchanged.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return text;
}

bool EndsInIni(const fs::path& name) {
    const std::string lower = Lower(name.filename().string());
    // Needing more than four characters keeps a file named just ".ini" out.
    return lower.size() > 4 && lower.compare(lower.size() - 4, 4, ".ini") == 0;
}

std::error_code LastError() {
    // EIO stands in when errno was not set, so a failure never gives an empty error_code, which
    // would read as success.
    return std::error_code(errno != 0 ? errno : EIO, std::generic_category());
}

// The whole file; its error when it cannot be opened or read through.
std::error_code ReadWhole(const fs::path& file, std::string& bytes) {
    // errno is cleared so a value left by earlier calls is not reported.
    errno = 0;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return LastError();
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // Only bad() is a failure here; reaching the end of the file is normal.
    if (in.bad())
        return LastError();
    return {};
}

bool SameFolder(const fs::path& a, const fs::path& b) {
    std::error_code ignored;
    // Any error, such as a missing path, counts as different folders.
    return fs::equivalent(a, b, ignored);
}

// Copies the named files of `from` into `to`, stopping at the first failure.
void CopyNamed(const std::vector<fs::path>& names, const fs::path& from, const fs::path& to, COPY_REPORT& report) {
    // Files are copied in list order, so on a failure copied holds exactly the names already
    // written.
    for (const fs::path& name : names) {
        std::string bytes;
        if (const std::error_code error = ReadWhole(from / name, bytes)) {
            report.failure = FILE_FAILURE{from / name, error};
            return;
        }
        if (const std::error_code error = platform::WriteFileAtomically(to / name, bytes)) {
            report.failure = FILE_FAILURE{to / name, error};
            return;
        }
        report.copied.push_back(name);
    }
}

// A folder `to` that exists and is not `from`; else the failure of the copy.
std::optional<FILE_FAILURE> CheckDestination(const fs::path& from, const fs::path& to) {
    std::error_code error;
    // The error from is_directory is used when there is one. Otherwise, as for an empty path or an
    // existing regular file, no_such_file_or_directory is reported.
    if (to.empty() || !fs::is_directory(to, error))
        return FILE_FAILURE{to, error ? error : std::make_error_code(std::errc::no_such_file_or_directory)};
    // Copying a folder onto itself is reported as file_exists.
    if (SameFolder(from, to))
        return FILE_FAILURE{to, std::make_error_code(std::errc::file_exists)};
    return std::nullopt;
}

} // namespace

fs::path ProposedBackupFolder(const fs::path& documents, const std::wstring& applicationTitle) {
    // For example, the title L"Calendar" gives documents/Calendar_backup.
    return documents / platform::Utf8FromWide(applicationTitle + L"_backup");
}

std::vector<fs::path> IniFilesIn(const fs::path& folder, std::error_code& error) {
    std::vector<fs::path> names;
    error.clear();
    // A folder that cannot be listed gives an empty list with error set.
    fs::directory_iterator it(folder, error);
    if (error)
        return names;
    for (const fs::directory_entry& entry : it) {
        std::error_code ignored;
        if (entry.is_regular_file(ignored) && EndsInIni(entry.path()))
            names.push_back(entry.path().filename());
    }
    // Sorting makes the copy order and the reported names the same on every run.
    std::sort(names.begin(), names.end());
    return names;
}

bool HoldsProgramFiles(const fs::path& folder) {
    std::error_code error;
    // A listing error yields no names, so the folder counts as not holding program files.
    for (const fs::path& name : IniFilesIn(folder, error)) {
        const std::string lower = Lower(name.string());
        if (lower == "options.ini" || lower == "events.ini" || lower == "shitot.ini" || lower == "reminders.ini")
            return true;
    }
    return false;
}

COPY_REPORT CopyIniFiles(const fs::path& from, const fs::path& to) {
    COPY_REPORT report;
    std::error_code error;
    // The source is listed before the destination is checked, so an unreadable source is reported
    // first.
    const std::vector<fs::path> names = IniFilesIn(from, error);
    if (error) {
        report.failure = FILE_FAILURE{from, error};
        return report;
    }
    if (auto failure = CheckDestination(from, to)) {
        report.failure = std::move(failure);
        return report;
    }
    CopyNamed(names, from, to, report);
    return report;
}

COPY_REPORT BackupData(const fs::path& dataFolder, const fs::path& destination) {
    return CopyIniFiles(dataFolder, destination);
}

RESTORE_REPORT RestoreData(const fs::path& source, const fs::path& dataFolder, const std::string& stamp) {
    RESTORE_REPORT report;
    std::error_code error;
    const std::vector<fs::path> incoming = IniFilesIn(source, error);
    if (error) {
        report.restored.failure = FILE_FAILURE{source, error};
        return report;
    }
    if (auto failure = CheckDestination(source, dataFolder)) {
        report.restored.failure = std::move(failure);
        return report;
    }

    // Keep what is there now. A data folder that cannot take the kept folder cannot take
    // the restored files either, so nothing is changed.
    fs::path kept = dataFolder / ("Before restore " + stamp);
    // Tries " (2)" up to " (999)" after the stamp. If even those exist, create_directory fails
    // below.
    for (int n = 2; fs::exists(kept, error) && n < 1000; ++n)
        kept = dataFolder / ("Before restore " + stamp + " (" + std::to_string(n) + ")");
    if (!fs::create_directory(kept, error)) {
        // create_directory returns false with no error for a folder that already exists, so
        // file_exists is supplied.
        report.kept.failure = FILE_FAILURE{kept, error ? error : std::make_error_code(std::errc::file_exists)};
        return report;
    }
    report.keptFolder = kept;
    report.kept = CopyIniFiles(dataFolder, kept);
    // If keeping fails, the data folder's files are still untouched.
    if (!report.kept.Ok())
        return report;

    CopyNamed(incoming, source, dataFolder, report.restored);
    // A rollback runs only when some files were already written.
    if (!report.restored.Ok() && !report.restored.copied.empty()) {
        // Put back the files already replaced, so no store reads half a restore.
        COPY_REPORT back;
        std::vector<fs::path> replaced;
        // Files that existed before are copied back from the kept folder, and files that the
        // restore added are removed.
        for (const fs::path& name : report.restored.copied)
            if (std::find(report.kept.copied.begin(), report.kept.copied.end(), name) != report.kept.copied.end())
                replaced.push_back(name);
            else
                fs::remove(dataFolder / name, error);
        CopyNamed(replaced, kept, dataFolder, back);
        // rolledBack is true only if every replaced file was put back.
        report.rolledBack = back.Ok();
    }
    return report;
}

std::string RestoreStamp(int year, int month, int day, int hour, int minute, int second) {
    char text[40];
    // Four-digit year, then two-digit month and day, a space, and the time digits run together
    // without separators.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d%02d%02d", year, month, day, hour, minute, second);
    return text;
}

} // namespace vessant
