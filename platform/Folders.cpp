/*
 * Works out the folders the program uses: the per-user data folder, the documents folder, the
 * executable's own folder and the installed read-only data folder. The answers come from
 * environment variables, HOME, and the Linux /proc link to the running executable. Each lookup
 * returns an empty path instead of failing, and the callers treat an empty path as "not known".
 */
#include "Folders.h"

#include "TextCodec.h"

#include <cstdlib>
#include <system_error>
#include <unistd.h>

namespace vessant::platform {
namespace {

std::filesystem::path EnvPath(const char* name) {
    // An unset variable and one set to the empty string are both treated as absent.
    const char* value = std::getenv(name);
    return (value && *value) ? std::filesystem::path(value) : std::filesystem::path();
}

std::filesystem::path HomeFolder() {
    auto home = EnvPath("HOME");
    // Without HOME, paths are built under the current working directory.
    return home.empty() ? std::filesystem::current_path() : home;
}

} // namespace

std::filesystem::path DataFolderPath(const std::wstring& applicationTitle) {
    // The override is used as the whole folder; the application title is not appended to it.
    if (auto overridden = EnvPath("VESSANT_DATA_DIR"); !overridden.empty())
        return overridden;
    auto base = EnvPath("XDG_DATA_HOME");
    if (base.empty())
        base = HomeFolder() / ".local" / "share";
    // Example: XDG_DATA_HOME unset, HOME=/home/u and title L"Vessant" give
    // /home/u/.local/share/Vessant. The title is converted to UTF-8 for the path.
    return base / Utf8FromWide(applicationTitle);
}

std::filesystem::path EnsureDataFolder(const std::wstring& applicationTitle) {
    auto folder = DataFolderPath(applicationTitle);
    std::error_code ignored;
    // Errors are dropped on purpose, so the returned folder may not exist.
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

std::filesystem::path DocumentsFolder() {
    // Only the environment variable is consulted before falling back to ~/Documents.
    if (auto documents = EnvPath("XDG_DOCUMENTS_DIR"); !documents.empty())
        return documents;
    return HomeFolder() / "Documents";
}

std::filesystem::path ProgramFolder() {
    std::error_code error;
    // /proc/self/exe is a link to the running executable. Without /proc, or when the link cannot
    // be read, the result is empty.
    auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : self.parent_path();
}

std::filesystem::path InstalledDataFolder(const std::filesystem::path& programFolder) {
    if (programFolder.empty())
        return {};
    // The build names the data folder relative to the program folder; a plain
    // installation puts the programs in bin/ and the data in share/vessant3/.
#ifdef VESSANT_DATA_FROM_PROGRAM
    const std::filesystem::path relative(VESSANT_DATA_FROM_PROGRAM);
#else
    const std::filesystem::path relative("../share/vessant3");
#endif
    // Example with the default relative path: /opt/x/bin joined with ../share/vessant3 normalizes
    // to /opt/x/share/vessant3.
    return (programFolder / relative).lexically_normal();
}

std::filesystem::path InstalledDataFolder() { return InstalledDataFolder(ProgramFolder()); }

std::vector<std::filesystem::path> ProgramDataFolders(const std::filesystem::path& programFolder) {
    if (programFolder.empty())
        return {};
    std::vector<std::filesystem::path> folders{programFolder};
    // The installed folder equals the program folder only when the relative path normalizes to
    // nothing, for example ".". Then it is not listed twice.
    if (auto installed = InstalledDataFolder(programFolder); installed != programFolder)
        folders.push_back(std::move(installed));
    return folders;
}

std::vector<std::filesystem::path> ProgramDataFolders() {
    std::vector<std::filesystem::path> folders = ProgramDataFolders(ProgramFolder());
    // The override comes first even when the program folder is unknown, and it is not checked
    // against the other entries for repeats.
    if (auto first = EnvPath("VESSANT_PROGRAM_DATA_DIR"); !first.empty())
        folders.insert(folders.begin(), std::move(first));
    return folders;
}

} // namespace vessant::platform
