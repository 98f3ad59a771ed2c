#pragma once
// String-resource ids of the messages of the ics command.

namespace vessant::cli {

inline constexpr int kIdErrToAndMonths = 27200;   // "--to and --months both end the range: ..."
inline constexpr int kIdErrUnknownIcsKind = 27201; // "unknown kind \"%s\" in --include; the kinds are: %s"
inline constexpr int kIdErrRangeBackwards = 27202; // "the range ends on %s, before it begins on %s"
inline constexpr int kIdErrIcsWords = 27203;       // "ics takes no words besides its options ..."
inline constexpr int kIdErrIcsRange = 27204;       // "the range must lie within the civil years 1 to 9999"

} // namespace vessant::cli
