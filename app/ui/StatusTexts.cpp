/*
 * Formats the status-pane strings for the Hebrew date, the civil date, the location and the
 * clock's daylight-saving state. A Hebrew interface gets Hebrew numerals and string-table texts.
 */
#include "app/ui/StatusTexts.h"

#include "app/ui/UiText.h"
#include "app/ui/UiTextIds.h"
#include "calendar/CalendarTexts.h"
#include "calendar/DateOperations.h"
#include "calendar/HebrewNumeral.h"
#include "locations/LocationCoordinates.h"
#include "text/Language.h"
#include "text/TextTable.h"
#include "zmanim/DstRules.h"

namespace vessant::ui {

QString HebrewPaneText(const DATE_STRUCT& date, bool today) {
    const QString month = Q(HebrewMonthName(date.hebMonth));
    QString text;
    if (IsHebrewInterface()) {
        text = Q(HebrewNumeral(date.hebDay)) + QLatin1Char(' ') + month + QLatin1Char(' ') +
               Q(HebrewNumeral(date.hebYear));
        if (today)
            text = Q(TextOfResource(kIdToday)) + QStringLiteral(": ") + text;
    } else {
        // Outside a Hebrew interface the Hebrew day and year are plain digits, and the Today
        // prefix is fixed English text.
        text = QStringLiteral("%1 %2 %3").arg(date.hebDay).arg(month).arg(date.hebYear);
        if (today)
            text = QStringLiteral("Today: ") + text;
    }
    return text;
}

QString CivilPaneText(const DATE_STRUCT& date, bool today) {
    // The civil pane reads its fields from CivilDateForDisplay, and its Today prefix always comes
    // from the string table, whatever the interface language.
    const DATE_TRIPLE civil = CivilDateForDisplay(date);
    QString text =
        QStringLiteral("%1 %2 %3").arg(civil.day).arg(Q(CivilMonthName(civil.month))).arg(civil.year);
    if (today)
        text = Q(TextOfResource(kIdToday)) + QStringLiteral(": ") + text;
    return text;
}

QString LocationPaneText(const LOC_STRUCT& location) {
    return Q(location.city) + QStringLiteral(", ") + Q(location.country);
}

QString ClockPaneText(const LOC_STRUCT& location, const DATE_STRUCT& date) {
    // Picks between two string resources by whether the DST status of the location's clock rule on
    // that day number ranks above kDstEnds.
    return Q(TextOfResource(DstStatus(LocationClockRule(location), date.dayNumber) > kDstEnds ? 756 : 757));
}

} // namespace vessant::ui
