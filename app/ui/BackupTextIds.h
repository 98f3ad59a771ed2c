#pragma once
// String-resource ids of the backup and restore dialogs and their File menu entries.
// English texts in text/BuiltinStrings.inc.

namespace vessant::ui {

inline constexpr int kIdBackupTitle = 25100;          // "Backup of settings and data"
inline constexpr int kIdBackupPrompt = 25101;         // "Backup your settings and user data to this location:"
inline constexpr int kIdRestoreTitle = 25102;         // "Restore settings and data"
inline constexpr int kIdRestorePrompt = 25103;        // "Restore your settings and user data from this location:"
inline constexpr int kIdBrowse = 25104;               // "Browse"
inline constexpr int kIdFolderDlgOk = 25105;                   // "OK"
inline constexpr int kIdMenuBackup = 25106;           // "Backup..."
inline constexpr int kIdMenuRestore = 25107;          // "Restore..."
inline constexpr int kIdFilesCopied = 25108;          // "Copied to %s: %s."
inline constexpr int kIdNothingCopied = 25109;        // "Nothing was copied."
inline constexpr int kIdCannotCopy = 25110;           // "%s could not be copied: %s."
inline constexpr int kIdBackupFailed = 25111;         // "Backup failed"
inline constexpr int kIdRestoreFailed = 25112;        // "Restore failed"
inline constexpr int kIdRestoreForeignFolder = 25113; // "%s holds none of ... Restore anyway?"
inline constexpr int kIdRestoreKeptIn = 25114;        // "Your files from before the restore are kept in %s."
inline constexpr int kIdRestoreRolledBack = 25115;    // "The data folder is as it was before."
inline constexpr int kIdRestoreTitleQuestion = 25116; // "Restore"
inline constexpr int kIdIsDataFolder = 25117;         // "%s is the data folder itself."
inline constexpr int kIdNoIniFiles = 25118;           // "%s holds no .ini files."
inline constexpr int kIdCannotKeep = 25119;           // "Your current files could not be kept, so nothing was restored."

} // namespace vessant::ui
