#pragma once
// Where the program's files live on this system.

#include <filesystem>
#include <string>
#include <vector>

namespace vessant::platform {

// The per-user data folder: $VESSANT_DATA_DIR, else $XDG_DATA_HOME/<title>, else
// ~/.local/share/<title>. Not created here.
std::filesystem::path DataFolderPath(const std::wstring& applicationTitle);

// DataFolderPath, created with its parents when missing. Failure to create it is not an
// error here: the stores report their own write failures.
std::filesystem::path EnsureDataFolder(const std::wstring& applicationTitle);

// The user's documents folder: $XDG_DOCUMENTS_DIR, else ~/Documents.
std::filesystem::path DocumentsFolder();

// The folder of the running executable (language modules, locations.ini, the help
// program). Empty when it cannot be determined.
std::filesystem::path ProgramFolder();

// The installed data folder that belongs to a program folder: the share folder beside
// the bin folder the programs are installed to (<prefix>/share/vessant3 for
// <prefix>/bin). Found from where the program is, so an installation can be moved to
// any prefix. Empty for an empty program folder.
std::filesystem::path InstalledDataFolder(const std::filesystem::path& programFolder);
std::filesystem::path InstalledDataFolder();

// Folders searched, in this order, for the program's read-only files (language modules,
// locations.ini, the help program): the program folder, which holds them in the build
// tree and in an unpacked copy, then the installed data folder. Without repeats; empty
// when the program folder cannot be determined.
std::vector<std::filesystem::path> ProgramDataFolders(const std::filesystem::path& programFolder);
// The same for the running program, after the folder VESSANT_PROGRAM_DATA_DIR names when it
// is set: further read-only files (another locations.ini, a module being translated) are
// tried without writing into the program's own folder.
std::vector<std::filesystem::path> ProgramDataFolders();

} // namespace vessant::platform
