#pragma once
// The interface languages the Display page offers: English, then one per language module
// found, each under its own (native) name; and whether this system can show Hebrew.

#include <QString>

#include <filesystem>
#include <functional>
#include <vector>

class QWidget;

namespace vessant::ui {

// Added to the id of Hebrew when the system cannot show it: choosing that item explains
// what is missing instead of switching.
inline constexpr int kLanguageNotInstalledFlag = 0x8000;

struct LANGUAGE_CHOICE {
    int id = 0;       // primary language id, with kLanguageNotInstalledFlag for Hebrew
    QString name;     // the language's own name
};

// English (9) first, then the languages of the module files in `folders` (the program's
// module folders when empty).
std::vector<LANGUAGE_CHOICE> LanguageChoices(const std::vector<std::filesystem::path>& folders = {});

// The language's name in itself ("עברית" for 13); the id in hexadecimal when unknown.
QString NativeLanguageName(int languageId);

// Hebrew support: a font with Hebrew letters is installed.
bool SystemHasHebrewSupport();
// Replaces the check (tests); an empty function restores it.
void SetHebrewSupportCheck(std::function<bool()> check);

// Runs the desktop's language settings and waits until they close; false when this
// desktop has none the program knows.
bool RunLanguageSettings();

} // namespace vessant::ui
