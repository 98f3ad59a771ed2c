/*
 * Builds the two display strings of a reminder row from string-table templates. ReminderTimeText
 * gives a clock time in 12- or 24-hour form, or a zman with its signed minute offset.
 * ReminderRecurrenceText names the daily, weekday, Hebrew-day or civil-day pattern. Both return an
 * empty string for a kind they don't know.
 */
#include "app/ui/ReminderTexts.h"

#include "app/ui/UiText.h"
#include "app/ui/UserDataTextIds.h"
#include "calendar/TextTemplate.h"
#include "text/Language.h"

#include <cstdlib>

namespace vessant::ui {
namespace {

constexpr int kTwelveHourClock = 12;

QString Fill(int templateId, std::initializer_list<TemplateArg> args) {
    return Q(FormatTemplate(UiText(templateId).toStdWString(), args));
}

} // namespace

QString ReminderTimeText(const _reminder& reminder, int clockFormat) {
    if (reminder.timeKind == kReminderTimeClock) {
        // Any clock format other than 12 takes the 24-hour template.
        if (clockFormat != kTwelveHourClock)
            return Fill(kIdReminderClock24, {reminder.hour, reminder.minute});
        // Noon is 12 PM and midnight 12 AM.
        const int hour = reminder.hour % 12 == 0 ? 12 : reminder.hour % 12;
        const QString text = Fill(reminder.hour < 12 ? kIdClockAm : kIdClockPm, {hour, reminder.minute});
        return IsHebrewInterface() ? QChar(0x202A) + text : text;
    }
    if (reminder.timeKind != kReminderTimeZman)
        return {};
    QString text;
    // A zero offset adds no prefix; an offset of -10 gives "10 " and the before text, then the
    // zman's name.
    if (reminder.offset != 0)
        text = QString::number(std::abs(reminder.offset)) + QLatin1Char(' ') +
               UiText(reminder.offset < 0 ? kIdMinBefore : kIdMinAfter);
    // An out-of-range zman leaves only the offset text; in range, the zman value minus one is its
    // distance from kIdZmanNameFirst.
    if (reminder.zman >= kZmanAlot && reminder.zman <= kZmanTzeit)
        text += UiText(kIdZmanNameFirst + reminder.zman - 1);
    return text;
}

QString ReminderRecurrenceText(const _reminder& reminder) {
    switch (reminder.recurrence) {
    case kReminderDaily:
        return UiText(kIdListDaily);
    case kReminderWeekdays: {
        QString text;
        // Each nonzero flag of the seven weekdays adds its abbreviation, Sunday first; no set
        // flags give an empty string.
        for (int day = 0; day < 7; ++day)
            if (reminder.weekdays[static_cast<std::size_t>(day)] != 0)
                text += UiText(kIdWeekdayAbbrevFirst + day);
        return text;
    }
    case kReminderHebrewDay:
        return Fill(kIdEveryHebrewMonth, {reminder.hebrewDay});
    case kReminderCivilDay:
        return Fill(kIdEveryCivilMonth, {reminder.civilDay});
    default:
        return {};
    }
}

} // namespace vessant::ui
