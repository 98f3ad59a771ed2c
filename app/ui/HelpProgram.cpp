/*
 * Finds the help viewer as the first executable file named kHelpProgramName in a list of folders,
 * which is the platform's program data folders unless a test has set its own.
 */
#include "app/ui/HelpProgram.h"

#include "platform/Folders.h"

#include <unistd.h>

namespace vessant::ui {
namespace {

std::optional<std::vector<std::filesystem::path>>& FolderOverride() {
    static std::optional<std::vector<std::filesystem::path>> folders;
    return folders;
}

// The error_code overload keeps a missing or unreadable path from throwing; access with X_OK then
// asks whether this process may run the file.
bool IsExecutableFile(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::is_regular_file(file, error) && ::access(file.c_str(), X_OK) == 0;
}

} // namespace

std::vector<std::filesystem::path> HelpProgramFolders() {
    if (FolderOverride())
        return *FolderOverride();
    return platform::ProgramDataFolders();
}

std::filesystem::path FindHelpProgram() { return FindHelpProgram(HelpProgramFolders()); }

std::filesystem::path FindHelpProgram(const std::vector<std::filesystem::path>& folders) {
    for (const std::filesystem::path& folder : folders) {
        // Empty folder entries are skipped rather than searched as the current directory.
        if (folder.empty())
            continue;
        const std::filesystem::path program = folder / kHelpProgramName;
        if (IsExecutableFile(program))
            return program;
    }
    return {};
}

// Passing std::nullopt clears the override, so HelpProgramFolders returns the platform folders
// again.
void SetHelpProgramFolders(std::optional<std::vector<std::filesystem::path>> folders) {
    FolderOverride() = std::move(folders);
}

} // namespace vessant::ui
