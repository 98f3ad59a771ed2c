/*
 * Chooses the haftarah readings of one day. DayHaftarot clears the morning and afternoon lists,
 * sets their rite and asks HaftarahSelector for a case drawn from the day's events. A keyed case
 * fills the morning list from the key table through HaftarahKeyOfCase, and Tisha b'Av also fills
 * the afternoon list. With no case, an ordinary Shabbat reads from the special-Shabbat or portion
 * tables. Each list holds at most kHaftarahListSize references, and the text functions turn them
 * into display strings.
 */
#include "Haftarah.h"

#include "dayevents/detail/HaftarahTables.h"
#include "YearType.h"

#include "calendar/DateStruct.h"
#include "calendar/DecimalText.h"
#include "calendar/HebrewNumeral.h"
#include "calendar/Weekday.h"
#include "text/Language.h"
#include "text/TextTable.h"

namespace vessant {
namespace {

void Append(HAFTARAH_LIST& list, const HAFTARAH_READING& reading) {
    // Copies until the list is full; any references past that point are dropped.
    for (int i = 0; i < reading.count && list.count < kHaftarahListSize; ++i)
        list.refs[list.count++] = reading.refs[i];
}

bool RiteInRange(std::int32_t rite) {
    return rite >= 0 && rite < kHaftarahRites;
}

// Special Shabbatot whose own haftarah replaces the portion's.
bool ReadsSpecialTable(std::int32_t special) {
    switch (special) {
    case 1: case 3: case 4: case 5: case 6: case 7: return true;
    default: return false;
    }
}

// Chapter and verse numbers are Hebrew numerals in the Hebrew interface.
std::wstring Number(int n, bool hebrew) {
    return hebrew ? HebrewNumeral(n) : DecimalText(n);
}

std::wstring ChapterVerse(int chapter, int verse, bool hebrew) {
    return Number(chapter, hebrew) + L':' + Number(verse, hebrew);
}

} // namespace

void ClearHaftarahList(HAFTARAH_LIST& list) {
    for (HAFTARAH_REF& ref : list.refs)
        ref = HAFTARAH_REF{};
    list.count = 0;
}

std::int32_t HaftarahSelector(const DAY_EVENTS& events, std::int32_t weekday, std::int32_t hebrewMonth,
                              std::int32_t special, std::int32_t* holidayCode) {
    std::int32_t result = kHaftarahNone;
    // Any special Shabbat yields None at once, so DayHaftarot goes on to the special or portion
    // tables.
    if (special != 0)
        return result;
    const bool shabbat = weekday == kShabbat;
    // Events are read in list order, stopping at the first empty slot, and a later match
    // overwrites an earlier one; only Rosh Chodesh holds back from replacing Chanukah.
    for (const DAY_EVENT& entry : events.entries) {
        if (entry.code == 0)
            break;
        const std::int32_t code = entry.code;
        if (code >= 29 && code <= 35 && shabbat) {
            result = kHaftarahShabbatChanukah;
        } else if (code == 36 && shabbat) {
            result = kHaftarahShabbatChanukah8;
        } else if (code == kCodeShabbatMevarchim && entry.value == kDayMevarchimOn29) {
            result = kHaftarahMacharChodesh;
        } else if (code == 88 || code == 89 || code == 90) {
            // Chanukah's reading outranks Rosh Chodesh's on the Shabbat they share.
            if (result != kHaftarahShabbatChanukah && result != kHaftarahShabbatChanukah8) {
                if (shabbat)
                    result = hebrewMonth == kAv ? kHaftarahShabbatRoshChodeshAv : kHaftarahShabbatRoshChodesh;
                else
                    result = kHaftarahWeekdayRoshChodesh;
            }
        } else if (code == 67) {
            result = kHaftarahIndependence;
        } else if (entry.value == kDayYomTov && code != kCodeOmer) {
            result = kHaftarahYomTov;
            if (holidayCode != nullptr)
                *holidayCode = code;
        } else if (entry.value == kDayTishaBav && code != kCodeOmer) {
            result = kHaftarahTishaBav;
        } else if (entry.value == kDayMinorFast && code != kCodeOmer) {
            // Minor fasts with other codes leave the result unchanged.
            if (code == 3 || code == 5)
                result = kHaftarahFastGedaliah;
            else if (code == 37)
                result = kHaftarahFastTevet;
            else if (code == 77 || code == 79)
                result = kHaftarahFastTammuz;
        } else if (entry.value == kDayCholHamoed && shabbat && code != kCodeOmer) {
            if (code >= 55 && code <= 59)
                result = kHaftarahShabbatCholHamoedPesach;
            else if (code >= 12 && code <= 16)
                result = kHaftarahShabbatCholHamoedSuccot;
        }
    }
    return result;
}

std::int32_t HaftarahKeyOfCase(std::int32_t haftarahCase, std::int32_t holidayCode) {
    // Gives the key-table row of a case. Yom Tov uses the holiday's own code, and cases without a
    // line here, such as weekday Rosh Chodesh, give 0, for which DayHaftarot reads nothing.
    switch (haftarahCase) {
    case kHaftarahShabbatChanukah: return 96;
    case kHaftarahShabbatChanukah8: return 97;
    case kHaftarahShabbatRoshChodesh: return 98;
    case kHaftarahShabbatRoshChodeshAv: return 99;
    case kHaftarahYomTov: return holidayCode;
    case kHaftarahFastGedaliah: return 3;
    case kHaftarahFastTevet: return 37;
    case kHaftarahFastTammuz: return 77;
    case kHaftarahShabbatCholHamoedPesach: return 100;
    case kHaftarahShabbatCholHamoedSuccot: return 101;
    case kHaftarahMacharChodesh: return 91;
    case kHaftarahIndependence: return 67;
    default: return 0;
    }
}

void HaftarahForKey(HAFTARAH_LIST& list, std::int32_t key) {
    if (!RiteInRange(list.rite))
        return;
    // The first row with the key wins; a key with no row leaves the list unchanged.
    for (const HAFTARAH_KEY_ROW& row : HaftarahKeyRows()) {
        if (row.key == key) {
            Append(list, row.rites[list.rite]);
            return;
        }
    }
}

void HaftarahForShabbat(HAFTARAH_LIST& list, std::int32_t special, std::int32_t year, std::int32_t firstPortion,
                        bool diaspora) {
    if (!RiteInRange(list.rite))
        return;
    // For these specials the special table alone is used: when no row matches, the list stays
    // empty and the portion rows are not tried.
    if (ReadsSpecialTable(special)) {
        for (const HAFTARAH_SPECIAL_ROW& row : HaftarahSpecialRows()) {
            if (row.special == special) {
                Append(list, row.rites[list.rite]);
                return;
            }
        }
        return;
    }
    bool typeKnown = false;
    std::int32_t type = 0;
    // Rows of a portion are tried in order, and the first whose flag condition holds is read.
    // YearType is worked out at most once, and only if a row has a condition.
    for (const HAFTARAH_PORTION_ROW& row : HaftarahPortionRows()) {
        if (row.portion != firstPortion)
            continue;
        if (row.state != FlagState::Any) {
            if (!typeKnown) {
                type = YearType(year);
                typeKnown = true;
            }
            const bool set = YearTypeFlagSet(type, row.flag, diaspora);
            if (set != (row.state == FlagState::Set))
                continue;
        }
        Append(list, row.rites[list.rite]);
        return;
    }
}

std::int32_t DayHaftarot(const DAY_EVENTS& events, std::int32_t weekday, std::int32_t hebrewMonth,
                         std::int32_t hebrewYear, std::int32_t firstPortion, std::int32_t special, bool diaspora,
                         std::int32_t rite, HAFTARAH_LIST& morning, HAFTARAH_LIST& afternoon) {
    ClearHaftarahList(morning);
    ClearHaftarahList(afternoon);
    morning.rite = rite;
    afternoon.rite = rite;
    std::int32_t holidayCode = 0;
    const std::int32_t haftarahCase = HaftarahSelector(events, weekday, hebrewMonth, special, &holidayCode);
    // Only Tisha b'Av fills the afternoon list.
    if (haftarahCase == kHaftarahTishaBav) {
        HaftarahForKey(morning, kTishaBavMorningKey);
        HaftarahForKey(afternoon, kTishaBavAfternoonKey);
    } else if (haftarahCase == kHaftarahNone) {
        // With no case, only a Shabbat with a nonzero portion reads anything.
        if (weekday == kShabbat && firstPortion != 0)
            HaftarahForShabbat(morning, special, hebrewYear, firstPortion, diaspora);
    } else {
        const std::int32_t key = HaftarahKeyOfCase(haftarahCase, holidayCode);
        if (key != 0)
            HaftarahForKey(morning, key);
    }
    // The case is returned so the caller can tell which path filled the lists.
    return haftarahCase;
}

std::wstring HaftarahRefText(const HAFTARAH_REF& ref) {
    std::wstring text = HaftarahBookName(ref.book);
    // An empty book name or a zero start chapter gives just the name. A zero end chapter gives a
    // start point alone, and otherwise the text reads like "Book 1:1 - 2:3".
    if (text.empty() || ref.fromChapter == 0)
        return text;
    const bool hebrew = IsHebrewInterface();
    text += L' ';
    text += ChapterVerse(ref.fromChapter, ref.fromVerse, hebrew);
    if (ref.toChapter != 0) {
        text += L" - ";
        text += ChapterVerse(ref.toChapter, ref.toVerse, hebrew);
    }
    return text;
}

const std::wstring& HaftarahBookName(std::int32_t book) {
    return NumberedResourceText(kHaftarahBookTextBase, book, kHaftarahBooks);
}

const std::wstring& HaftarahRiteName(std::int32_t rite) {
    static const std::wstring kEmpty;
    // The static empty string keeps the returned reference valid.
    if (!RiteInRange(rite))
        return kEmpty;
    return TextOfResource(kHaftarahRiteTextBase + rite);
}

} // namespace vessant
