/*
 * Builds a text report with one line for the help program, one for each available language module
 * besides English, one for locations.ini and one for the settings data folder; each file is looked
 * up in the given folders.
 */
#include "app/ui/ProgramFiles.h"

#include "app/settings/OptionsStore.h"
#include "app/ui/HelpProgram.h"
#include "locations/LocationSources.h"
#include "text/Language.h"

namespace vessant::ui {
namespace {

// The report is read by scripts: its keys stay English in every interface language.
void Line(std::string& report, const std::string& key, const std::filesystem::path& path) {
    // An empty path is written as "not found", for example "locations.ini: not found".
    report += key + ": " + (path.empty() ? std::string("not found") : path.string()) + "\n";
}

} // namespace

std::string ProgramFilesReport(const std::vector<std::filesystem::path>& folders) {
    std::string report;
    Line(report, "help program", FindHelpProgram(folders));
    for (const int id : AvailableLanguages(folders)) {
        if (id != kLanguageEnglish)
            Line(report, "language module " + std::to_string(id), FindLanguageModule(id, folders));
    }
    Line(report, "locations.ini", FindLocationsIni(folders));
    Line(report, "data folder", SettingsDataFolderPath());
    return report;
}

} // namespace vessant::ui
