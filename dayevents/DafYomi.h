#pragma once
// Daf yomi: one page of the Babylonian Talmud a day, from 11 September 1923. The first
// seven cycles read Shekalim in 12 pages (2-13) and lasted 2702 days; from the eighth,
// which began on 24 June 1975, Shekalim has 21 pages (2-22) and a cycle 2711 days.

#include "dayevents/StudyPosition.h"

#include <cstdint>
#include <optional>

namespace vessant {

struct DAF_YOMI {
    std::int32_t tractate; // 1 "Berachot" ... 37 "Nidah" (text: resource 500 + tractate); 0 none
    std::int32_t page;     // 2 up to the tractate's last page
};

inline constexpr std::int32_t kDafYomiFirstDay = 2423674;     // 11 September 1923
inline constexpr std::int32_t kDafYomiEarlyCycles = 7;
inline constexpr std::int32_t kDafYomiEarlyCycleDays = 2702;
inline constexpr std::int32_t kDafYomiEighthCycleDay =        // 24 June 1975
    kDafYomiFirstDay + kDafYomiEarlyCycles * kDafYomiEarlyCycleDays;

// Cycle 1, 2, ... and day index within it ([0, 2701] in the first seven cycles, [0, 2710]
// from the eighth); nothing before the first cycle.
std::optional<STUDY_POSITION> DafYomiPosition(std::int32_t jdn);

// The page read on day index [0, 2710] of a cycle from the eighth on; {0, 0} outside that
// range.
DAF_YOMI DafYomiAtIndex(std::int32_t index);

// The page read at a position of any cycle; {0, 0} for an index outside its cycle.
DAF_YOMI DafYomiAtPosition(const STUDY_POSITION& position);

// The page of a day; {0, 0} before the first cycle.
DAF_YOMI DafYomi(std::int32_t jdn);

} // namespace vessant
