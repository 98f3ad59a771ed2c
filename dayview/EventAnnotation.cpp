/*
 * Turns an event occurrence into the short texts shown beside its title. EventCountText gives a
 * count of years, or a fixed label for the special year values, in a compact cell form or a
 * parenthesised sentence form, marked by the calendar whose rule matched. EventKindText names the
 * event's kind, or returns empty text when the kind is not shown.
 */
#include "dayview/EventAnnotation.h"

#include "calendar/DecimalText.h"
#include "dayview/DayTextIds.h"
#include "text/TextTable.h"

namespace vessant {

std::wstring EventCountText(const EVENT_OCCURRENCE& event, CountForm form) {
    // Special year values return a fixed label instead of a number; kYearsNothing returns empty
    // text, so callers that test for emptiness add nothing.
    switch (event.years) {
    case kYearsNothing: return {};
    case kYearsYahrzeit: return TextOfResource(kIdYahrzeitYear);
    case kYearsMitzvah: return TextOfResource(kIdMitzvahYear);
    case kYearsBornMale: return TextOfResource(kIdBornMale);
    case kYearsBornFemale: return TextOfResource(kIdBornFemale);
    default: break;
    }
    const bool hebrewRule = event.matchedCal == kEventCalendarHebrew;
    const bool civilRule = event.matchedCal == kEventCalendarCivil;
    // Cell form: years 13 matched by the Hebrew rule gives "13" followed by the Hebrew years
    // letter; when neither calendar matched, it gives the bare "13".
    if (form == CountForm::Cell) {
        std::wstring text = DecimalText(event.years);
        if (hebrewRule)
            text += TextOfResource(kIdHebrewYearsLetter);
        else if (civilRule)
            text += TextOfResource(kIdCivilYearsLetter);
        return text;
    }
    const std::wstring word = hebrewRule  ? TextOfResource(kIdHebrewYears)
                              : civilRule ? TextOfResource(kIdCivilYears)
                                          : std::wstring();
    // Sentence form: years 25 matched by the civil rule gives "(25 " plus the civil-years word
    // plus ")".
    return L"(" + DecimalText(event.years) + L" " + word + L")";
}

std::wstring EventKindText(const EVENT_OCCURRENCE& event) {
    const bool yahrzeit = event.type == kEventYahrzeitAshkenazi || event.type == kEventYahrzeitMizrach;
    const bool keptByHebrewDate = event.cal == kEventCalendarHebrew || event.cal == kEventCalendarBoth;
    // Types up to kEventAnniversary always get their name. A yahrzeit gets its name only when kept
    // by the Hebrew date or both dates. Every other type gives empty text.
    if (event.type <= kEventAnniversary || (yahrzeit && keptByHebrewDate))
        return EventTypeText(event.type);
    return {};
}

} // namespace vessant
