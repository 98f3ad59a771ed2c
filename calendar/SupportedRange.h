#pragma once
// The years the engines are built and tested for. Outside them the tables of the study
// cycles, the time-zone rules and the day model run out, so every program that takes a
// date from the user refuses one outside this range.

namespace vessant {

inline constexpr int kFirstSupportedCivilYear = 1;
inline constexpr int kLastSupportedCivilYear = 9999;
// From the first Hebrew year whose Tishrei the civil calendar reaches to the one that ends
// after civil year 9999.
inline constexpr int kFirstSupportedHebrewYear = 3762;
inline constexpr int kLastSupportedHebrewYear = 13760;

} // namespace vessant
