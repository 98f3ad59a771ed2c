#pragma once
// The first day of every Yerushalmi yomi cycle from the first, on 2 February 1980, through
// civil year 9999, worked out once by the generator; later cycles are walked to.

#include <cstdint>

namespace vessant {

inline constexpr int kYerushalmiKeptCycles = 1875;

// Ascending day numbers; row 0 is kYerushalmiYomiFirstDay (YerushalmiYomi.h).
extern const std::int32_t kYerushalmiCycleStarts[kYerushalmiKeptCycles];

} // namespace vessant
