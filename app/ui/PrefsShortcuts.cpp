/*
 * Builds, finds and removes the program's desktop entry files in the autostart folder and on the
 * desktop. ShortcutFile gives each place's path, which both ShortcutExists and SetShortcut use.
 * SetShortcut makes the folder, composes the entry for the running program through
 * ShortcutEntryText, and writes it with the platform's atomic file writer. ShortcutEntryText
 * passes each value through EntryValue, and passes the Exec path through ExecArgument first, so
 * quoting comes before the entry's own escaping.
 */
#include "app/ui/PrefsShortcuts.h"

#include "app/ui/PrefsTextIds.h"
#include "app/ui/UiText.h"
#include "platform/AtomicFile.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace vessant::ui {
namespace {

// Both places use this one name, so it decides which file ShortcutExists looks for and which file
// SetShortcut replaces or removes.
constexpr const char* kShortcutName = "Vessant3.desktop";

std::filesystem::path FolderOf(QStandardPaths::StandardLocation location) {
    return std::filesystem::path(QStandardPaths::writableLocation(location).toStdString());
}

// A value of a desktop entry: backslashes doubled, line breaks written as escapes, so that
// one value stays on one line.
std::string EntryValue(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default: out += c; break;
        }
    }
    return out;
}

// The program as one quoted argument of Exec: inside the quotes ", `, $ and \ take a
// backslash, which the entry's own escaping then doubles.
std::string ExecArgument(const std::string& program) {
    std::string quoted = "\"";
    for (const char c : program) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

} // namespace

std::filesystem::path ShortcutFile(ShortcutPlace place) {
    if (place == ShortcutPlace::Autostart)
        return FolderOf(QStandardPaths::GenericConfigLocation) / "autostart" / kShortcutName;
    return FolderOf(QStandardPaths::DesktopLocation) / kShortcutName;
}

bool ShortcutExists(ShortcutPlace place) {
    std::error_code error;
    // The error_code overload keeps a missing or unreadable folder from throwing, and any such
    // error reads as no shortcut.
    return std::filesystem::is_regular_file(ShortcutFile(place), error);
}

std::string ShortcutEntryText(const std::filesystem::path& program, const std::string& comment) {
    std::string text = "[Desktop Entry]\n"
                       "Type=Application\n"
                       "Name=Vessant3\n";
    text += "Comment=" + EntryValue(comment) + "\n";
    // The order matters: ExecArgument quotes first and EntryValue escapes after it. A program at
    // /a$b becomes "/a\$b" and then "/a\\$b".
    text += "Exec=" + EntryValue(ExecArgument(program.string())) + "\n";
    text += "Path=" + EntryValue(program.parent_path().string()) + "\n";
    text += "Icon=vessant3\n"
            "Terminal=false\n";
    return text;
}

std::error_code SetShortcut(ShortcutPlace place, bool present) {
    const std::filesystem::path file = ShortcutFile(place);
    std::error_code error;
    if (!present) {
        // With the error_code overload, removing a file that is not there leaves error clear, so a
        // missing shortcut returns success.
        std::filesystem::remove(file, error);
        return error;
    }
    // create_directories also succeeds when the folder already exists; the call is there for a
    // first entry whose folder is not yet there.
    std::filesystem::create_directories(file.parent_path(), error);
    if (error)
        return error;
    const std::filesystem::path program(QCoreApplication::applicationFilePath().toStdString());
    return platform::WriteFileAtomically(
        file, ShortcutEntryText(program, UiText(kIdShortcutComment).toStdString()));
}

} // namespace vessant::ui
