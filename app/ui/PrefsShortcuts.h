#pragma once
// The program's shortcuts on this desktop: an XDG autostart entry, so that the calendar
// starts with the desktop session, and a launcher on the desktop. Both are desktop entry
// files named "Vessant3.desktop".

#include <filesystem>
#include <string>
#include <system_error>

namespace vessant::ui {

enum class ShortcutPlace { Autostart, Desktop };

// $XDG_CONFIG_HOME/autostart/Vessant3.desktop, or the desktop folder's Vessant3.desktop.
std::filesystem::path ShortcutFile(ShortcutPlace place);
bool ShortcutExists(ShortcutPlace place);

// Writes the shortcut to the running program (present) or removes it. The folder is made
// when missing; a missing shortcut to remove is no error.
std::error_code SetShortcut(ShortcutPlace place, bool present);

// The entry that starts `program` in its own folder, with `comment` as its description.
std::string ShortcutEntryText(const std::filesystem::path& program, const std::string& comment);

} // namespace vessant::ui
