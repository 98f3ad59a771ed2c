#pragma once
// The "Time" and "Recurrence" texts of a reminder in the list of reminders.

#include "userdata/Reminder.h"

#include <QString>

namespace vessant::ui {

// A clock time as the clock preference shows it (12: "7:05 AM", "12:05 PM"; else
// "19:05"), or a zman with its offset ("10 min before Shkiat Hachama").
QString ReminderTimeText(const _reminder& reminder, int clockFormat);
// "daily", the set weekdays ("Su Fr "), or the day of every Hebrew or civil month.
QString ReminderRecurrenceText(const _reminder& reminder);

} // namespace vessant::ui
