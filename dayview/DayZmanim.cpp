/*
 * Holds the day's fourteen zmanim as two tables of getters, twelve clock rows then two duration
 * rows, in the same order as DayZman. Because of that order, a DayZman value is used directly as a
 * row index. The static_assert ties the two tables' total to kDayZmanCount. FillDayZmanim copies
 * every row into the list in that order, while DayZmanClock and DayZmanLabel look up a single row.
 */
#include "dayview/DayZmanim.h"

#include "dayview/DayTextIds.h"
#include "zmanim/Zmanim.h"

namespace vessant {
namespace {

struct CLOCK_ROW {
    const char* key;
    int labelId;
    CLOCK_TIME (*get)(const ZMANIM_STRUCT&);
};
constexpr CLOCK_ROW kClockRows[] = {
    {"alot", kIdAlot, GetAlot},
    {"misheyakir", kIdMisheyakir, GetMisheyakir},
    {"hanetz", kIdHanetz, GetHanetz},
    {"sofZmanShema", kIdSofZmanShema, GetSofZmanShema},
    {"sofZmanTefilla", kIdSofZmanTefilla, GetSofZmanTefilla},
    {"chatzot", kIdChatzot, GetChatzot},
    {"minchaGedola", kIdMinchaGedola, GetMinchaGedola},
    {"minchaKetana", kIdMinchaKetana, GetMinchaKetana},
    {"plagHamincha", kIdPlagHamincha, GetPlagHamincha},
    {"shkia", kIdShkia, GetShkia},
    {"tzeit", kIdTzeit, GetTzeit},
    {"chatzotLayla", kIdChatzotLayla, GetChatzotLayla},
};

struct DURATION_ROW {
    const char* key;
    int labelId;
    DURATION_HMS (*get)(const ZMANIM_STRUCT&);
};
constexpr DURATION_ROW kDurationRows[] = {
    {"dayLength", kIdDayLength, GetDayLength},
    {"shaaZmanit", kIdShaaZmanit, GetShaaZmanit},
};

static_assert(std::size(kClockRows) + std::size(kDurationRows) == kDayZmanCount);

} // namespace

CLOCK_TIME DayZmanClock(const ZMANIM_STRUCT& zmanim, DayZman which) {
    const auto row = static_cast<std::size_t>(which);
    // DayLength and ShaaZmanit (12 and 13) fall past the twelve clock rows and give an empty
    // CLOCK_TIME.
    return row < std::size(kClockRows) ? kClockRows[row].get(zmanim) : CLOCK_TIME{};
}

int DayZmanLabel(DayZman which) {
    const auto row = static_cast<std::size_t>(which);
    if (row < std::size(kClockRows))
        return kClockRows[row].labelId;
    // Past the clock rows the index is shifted: ShaaZmanit, 13, becomes 13 - 12 = 1, the second
    // duration row; anything beyond gives 0.
    const std::size_t duration = row - std::size(kClockRows);
    return duration < std::size(kDurationRows) ? kDurationRows[duration].labelId : 0;
}

void FillDayZmanim(const ZMANIM_STRUCT& zmanim, DAY_ZMANIM& out) {
    std::size_t i = 0;
    // i runs 0..11 here and 12..13 below, which the static_assert keeps within the 14 entries of
    // out.
    for (const CLOCK_ROW& row : kClockRows)
        out[i++] = {row.key, row.labelId, false, row.get(zmanim), {}};
    for (const DURATION_ROW& row : kDurationRows)
        out[i++] = {row.key, row.labelId, true, {}, row.get(zmanim)};
}

} // namespace vessant
