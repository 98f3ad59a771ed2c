/*
 * Finds the daf yomi page of a day in two steps: DafYomiPosition turns a day number into a cycle
 * and a day index, and DafYomiAtPosition turns that into a tractate and page. Both steps read one
 * table laid out for the cycles from the eighth on. The first seven cycles reach it through an
 * index shift. DafYomi chains the two steps and gives {0, 0} whenever either has nothing.
 */
#include "dayevents/DafYomi.h"

#include "dayevents/detail/DafYomiTable.h"

namespace vessant {

namespace {

// In the first seven cycles Shekalim ended at page 13, nine pages before page 22, and
// every later tractate came nine days earlier.
constexpr std::int32_t kShortShekalimPages = 9;
constexpr std::int32_t kEarlyYomaIndex = 455;

} // namespace

std::optional<STUDY_POSITION> DafYomiPosition(std::int32_t jdn) {
    if (jdn < kDafYomiFirstDay)
        return std::nullopt;
    if (jdn < kDafYomiEighthCycleDay) {
        const std::int32_t elapsed = jdn - kDafYomiFirstDay; // [0, 7 * 2702)
        // Example: jdn = kDafYomiFirstDay + 2702 gives elapsed 2702, so cycle 2, index 0.
        return STUDY_POSITION{elapsed / kDafYomiEarlyCycleDays + 1, elapsed % kDafYomiEarlyCycleDays};
    }
    const std::int32_t elapsed = jdn - kDafYomiEighthCycleDay; // >= 0
    return STUDY_POSITION{elapsed / kDafYomiCycleDays + kDafYomiEarlyCycles + 1, elapsed % kDafYomiCycleDays};
}

DAF_YOMI DafYomiAtPosition(const STUDY_POSITION& position) {
    if (position.cycle > kDafYomiEarlyCycles)
        return DafYomiAtIndex(position.index);
    if (position.index < 0 || position.index >= kDafYomiEarlyCycleDays)
        return {0, 0};
    // Early indices below 455 read the table as they are; from 455 on they skip the nine rows
    // early cycles lacked, so early index 455 reads table index 464.
    return DafYomiAtIndex(position.index < kEarlyYomaIndex ? position.index
                                                           : position.index + kShortShekalimPages);
}

DAF_YOMI DafYomiAtIndex(std::int32_t index) {
    if (index < 0 || index >= kDafYomiCycleDays)
        return {0, 0};
    int row = 0;
    // Rows hold ascending start indices, so the walk ends on the last row starting at or before
    // the index. Pages count from 2, so an index equal to a row's start gives page 2.
    while (kDafYomiStarts[row + 1].start <= index) // the sentinel stops the walk
        ++row;
    return {kDafYomiStarts[row].tractate, index - kDafYomiStarts[row].start + 2};
}

DAF_YOMI DafYomi(std::int32_t jdn) {
    const std::optional<STUDY_POSITION> position = DafYomiPosition(jdn);
    return position ? DafYomiAtPosition(*position) : DAF_YOMI{0, 0};
}

} // namespace vessant
