// Daf yomi: known days and a sweep over ten whole cycles.

#include "dayevents/DafYomi.h"

#include "calendar/HebrewCalendar.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace vessant {
namespace {

struct DafCase {
    std::int32_t jdn;
    std::int32_t cycle; // 0: no page
    std::int32_t tractate;
    std::int32_t page;
};

int Gregorian(int y, int m, int d) { return CivilToDayNumber(y, m, d, false); }

TEST(DafYomi, KnownDays) {
    const DafCase cases[] = {
        {Gregorian(1923, 9, 10), 0, 0, 0},           // the day before the first cycle
        // The first day of each of the first eight cycles: seven of 2702 days.
        {Gregorian(1923, 9, 11), 1, 1, 2},
        {Gregorian(1931, 2, 3), 2, 1, 2},
        {Gregorian(1938, 6, 28), 3, 1, 2},
        {Gregorian(1945, 11, 20), 4, 1, 2},
        {Gregorian(1953, 4, 14), 5, 1, 2},
        {Gregorian(1960, 9, 6), 6, 1, 2},
        {Gregorian(1968, 1, 30), 7, 1, 2},
        {Gregorian(1975, 6, 24), 8, 1, 2},
        {Gregorian(1975, 6, 23), 7, 37, 73},         // the last day of the seventh cycle
        {Gregorian(1931, 2, 2), 1, 37, 73},
        {Gregorian(1950, 1, 1), 4, 21, 115},         // Bava Kama 115
        {Gregorian(1960, 1, 1), 5, 32, 14},          // Bechorot 14
        // Shekalim in 12 pages before the eighth cycle, 21 after it.
        {Gregorian(1923, 9, 11) + 454, 1, 5, 13},
        {Gregorian(1923, 9, 11) + 455, 1, 6, 2},     // Yoma follows Shekalim 13
        {Gregorian(1975, 6, 24) + 454, 8, 5, 13},
        {Gregorian(1975, 6, 24) + 463, 8, 5, 22},
        {Gregorian(1975, 6, 24) + 464, 8, 6, 2},
        {Gregorian(2012, 8, 3), 13, 1, 2},           // the 13th cycle
        {Gregorian(2020, 1, 5), 14, 1, 2},           // the 14th cycle
        {Gregorian(2020, 1, 8), 14, 1, 5},
        {Gregorian(2020, 1, 4), 13, 37, 73},
        {Gregorian(2020, 3, 8), 14, 2, 2},           // Berachot 64 was 7 March
        {Gregorian(2020, 3, 7), 14, 1, 64},
        {Gregorian(2020, 1, 5) + 2603, 14, 36, 2},   // "Meilah, etc" runs 2-37
        {Gregorian(2020, 1, 5) + 2638, 14, 36, 37},
    };
    for (const DafCase& c : cases) {
        SCOPED_TRACE(c.jdn);
        const DAF_YOMI daf = DafYomi(c.jdn);
        EXPECT_EQ(daf.tractate, c.tractate);
        EXPECT_EQ(daf.page, c.page);
        const auto position = DafYomiPosition(c.jdn);
        ASSERT_EQ(position.has_value(), c.cycle != 0);
        if (position) {
            EXPECT_EQ(position->cycle, c.cycle);
        }
    }
}

TEST(DafYomi, IndexOutsideTheCycleHasNoPage) {
    for (const std::int32_t index : {-1, 2711, 10000}) {
        const DAF_YOMI daf = DafYomiAtIndex(index);
        EXPECT_EQ(daf.tractate, 0) << index;
        EXPECT_EQ(daf.page, 0) << index;
        EXPECT_EQ(DafYomiAtPosition({9, index}).tractate, 0) << index;
    }
    for (const std::int32_t index : {-1, 2702}) {
        EXPECT_EQ(DafYomiAtPosition({3, index}).tractate, 0) << index;
    }
    EXPECT_EQ(DafYomiAtPosition({3, 2701}).tractate, 37);
}

// Every tractate with its last page: every page of it is read once per cycle, in order,
// Shekalim to page 13 in the first seven cycles.
TEST(DafYomi, SixteenCyclesReadEveryPageOnceInOrder) {
    constexpr std::int32_t kLastPage[38] = {0,   64,  157, 105, 121, 22, 88, 56,  40,  35,
                                            31,  32,  29,  27,  122, 112, 91, 66, 49,  90,
                                            82,  119, 119, 176, 113, 24,  49, 76, 14,  120,
                                            110, 142, 61,  34,  34,  28,  37, 73};
    std::int32_t day = kDafYomiFirstDay;
    for (int cycle = 1; cycle <= 16; ++cycle) {
        SCOPED_TRACE(cycle);
        for (std::int32_t tractate = 1; tractate <= 37; ++tractate) {
            const std::int32_t lastPage = tractate == 5 && cycle <= 7 ? 13 : kLastPage[tractate];
            for (std::int32_t page = 2; page <= lastPage; ++page, ++day) {
                const DAF_YOMI daf = DafYomi(day);
                ASSERT_EQ(daf.tractate, tractate) << "day " << day;
                ASSERT_EQ(daf.page, page) << "day " << day;
                ASSERT_EQ(DafYomiPosition(day)->cycle, cycle) << "day " << day;
            }
        }
    }
    EXPECT_EQ(day, kDafYomiFirstDay + 7 * 2702 + 9 * 2711);
}

} // namespace
} // namespace vessant
