#pragma once
// Texts of the command line about data files it could not read.

namespace vessant::cli {

// "%s could not be read (%s): the command goes on without it" — a warning on standard
// error; the exit status stays 0.
inline constexpr int kIdWarnCannotRead = 26503;

} // namespace vessant::cli
