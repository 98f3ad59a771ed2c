#pragma once
// Backup and restore of the data folder: plain copies of its "*.ini" files (settings,
// locations, shitot, events, reminders) to a folder of the user's choice and back. No
// archive, no selection of files. Every copy is checked: a failure names the file and the
// reason, and a copy that stops halfway says which files it did copy.

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace vessant {

// The folder both dialogs propose: <documents>/<application title>_backup.
std::filesystem::path ProposedBackupFolder(const std::filesystem::path& documents,
                                           const std::wstring& applicationTitle);

// The regular files directly in `folder` whose name ends in ".ini" (any letter case), by
// name. The kept previous generations ("events.ini.txt") do not end so and are not taken.
std::vector<std::filesystem::path> IniFilesIn(const std::filesystem::path& folder,
                                              std::error_code& error);

// True when `folder` holds one of the files the program itself keeps (options.ini,
// events.ini, shitot.ini, reminders.ini): a restore from any other folder is asked about.
bool HoldsProgramFiles(const std::filesystem::path& folder);

struct FILE_FAILURE {
    std::filesystem::path file;   // the file, or the folder, that failed
    std::error_code error;
};

struct COPY_REPORT {
    std::vector<std::filesystem::path> copied; // file names, in the order copied
    std::optional<FILE_FAILURE> failure;       // the first failure; nothing after it was copied
    bool Ok() const { return !failure.has_value(); }
};

// Copies every "*.ini" file of `from` into the existing folder `to`, replacing files of the
// same name. Each file is written beside its target and renamed over it, so a target is
// either the old file or the whole new one. Stops at the first failure. A missing `to`
// is a failure (nothing is created), and so is `to` being `from` itself.
COPY_REPORT CopyIniFiles(const std::filesystem::path& from, const std::filesystem::path& to);

// The backup: the data folder's "*.ini" files into `destination`.
COPY_REPORT BackupData(const std::filesystem::path& dataFolder, const std::filesystem::path& destination);

struct RESTORE_REPORT {
    // Where the files the restore replaced are kept, inside the data folder; empty when
    // the restore stopped before keeping them.
    std::filesystem::path keptFolder;
    COPY_REPORT kept;      // the data folder's files into keptFolder
    COPY_REPORT restored;  // the backup's files into the data folder
    // A copy into the data folder failed halfway and the kept files were put back.
    bool rolledBack = false;
    bool Ok() const { return kept.Ok() && restored.Ok(); }
    // Whether the data folder's files were changed (the stores must then be reloaded).
    bool Changed() const { return !restored.copied.empty() && !rolledBack; }
};

// The restore: first the data folder's current "*.ini" files are copied into a new folder
// "Before restore <stamp>" inside it; only when all of them are kept are the files of
// `source` copied into the data folder. When that copy fails halfway, the kept files are
// copied back, so the data folder is as it was. `stamp` names the kept folder (a date and
// time, "2024-04-15 093000"); a folder of that name gets " (2)", " (3)" ... added.
RESTORE_REPORT RestoreData(const std::filesystem::path& source, const std::filesystem::path& dataFolder,
                           const std::string& stamp);

// "YYYY-MM-DD HHMMSS" of a local date and time, for RestoreData.
std::string RestoreStamp(int year, int month, int day, int hour, int minute, int second);

} // namespace vessant
