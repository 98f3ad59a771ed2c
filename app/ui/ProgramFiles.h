#pragma once
// Where the calendar finds the files it does not write: its help program, its language
// modules and locations.ini. `Vessant3 --paths` prints this, so that an installation can
// be checked without opening a window.

#include <filesystem>
#include <string>
#include <vector>

namespace vessant::ui {

// One line each, "help program: PATH", "language module ID: PATH" for every module
// besides English, "locations.ini: PATH", then "data folder: PATH"; "not found" stands
// for a path that is missing. Looks in the given folders, in order.
std::string ProgramFilesReport(const std::vector<std::filesystem::path>& folders);

} // namespace vessant::ui
