#pragma once
// Command numbers and string-resource ids of the user's events and reminders in the
// window: the add-event dialog, the events list, the reminders sheet, and the system
// information page. The window's own texts of these have ids 24000 to 24999 (24000 add
// event, 24100 events list, 24200 reminders).

namespace vessant::ui {

// Commands.
inline constexpr int kCmdAddEvent = 32775;       // toolbar "Add event"
inline constexpr int kCmdAddEventMenu = 32776;   // "User events" menu "Add...", cell popup
inline constexpr int kCmdEvents = 32782;         // toolbar "Events"
inline constexpr int kCmdEventsMenu = 32783;     // "User events" menu "List..."
inline constexpr int kCmdReminders = 32862;      // "Reminders..." of the File menus

// The events list ends with this result when a jump button chose a date.
inline constexpr int kEventsListJumped = 8;

// Texts shared with the engines' string table.
inline constexpr int kIdEventTypeFirst = 290;       // "Birthday (male)" .. 295 "One-time"
inline constexpr int kIdColumnTitle = 296;          // "Title" .. 300 "Event type"
inline constexpr int kIdDeleteEventQuestion = 465;  // "Are you sure you want to delete this event?"
inline constexpr int kIdDeleteEventCaption = 466;   // "Delete user event"
inline constexpr int kIdCalendarHebrew = 406;       // "Hebrew"
inline constexpr int kIdCalendarCivil = 407;        // "Civil"
inline constexpr int kIdJumpButtonFirst = 650;      // "Date of birth" .. 661 "One-Time event"
inline constexpr int kIdPopupAddEvent = 754;        // "Add event"
inline constexpr int kIdButtonAddEvent = 765;       // "Add event"
inline constexpr int kIdButtonEvents = 766;         // "Events"
inline constexpr int kIdOk = 780;                   // "OK"
inline constexpr int kIdCancel = 781;               // "Cancel"
inline constexpr int kIdZmanNameFirst = 136;        // "Alot Hashachar" .. 146 "Tzeit Hakochavim"
inline constexpr int kIdMinBefore = 953;            // "min before "
inline constexpr int kIdMinAfter = 954;             // "min after "
inline constexpr int kIdColumnTime = 955;           // "Time"
inline constexpr int kIdColumnRecurrence = 956;     // "Recurrence"
inline constexpr int kIdColumnMessage = 957;        // "Message"
inline constexpr int kIdWeekdayAbbrevFirst = 958;   // "Su " .. 964 "Sa "
inline constexpr int kIdEveryHebrewMonth = 965;     // "day %d of every Hebrew month"
inline constexpr int kIdEveryCivilMonth = 966;      // "day %d of every civil month"
inline constexpr int kIdRemindersTitle = 967;       // "Reminders"

// Menus.
inline constexpr int kIdMenuUserEvents = 20009;     // "User events"
inline constexpr int kIdMenuAdd = 20010;            // "Add..."
inline constexpr int kIdMenuList = 20011;           // "List..."
inline constexpr int kIdMenuReminders = 20014;      // "Reminders..."

// "Add user event".
inline constexpr int kIdAddEventTitle = 24000;      // "Add user event"
inline constexpr int kIdLabelHebrewDate = 24001;    // "Hebrew date:"
inline constexpr int kIdLabelCivilDate = 24002;     // "Civil date:"
inline constexpr int kIdLabelTitle = 24003;         // "Title:"
inline constexpr int kIdLabelDescription = 24004;   // "Description:"
inline constexpr int kIdCalendarObservance = 24005; // "Calendar observance"
inline constexpr int kIdEventTypeGroup = 24006;     // "Event type"

// "User Events List".
inline constexpr int kIdEventsListTitle = 24100;    // "User Events List"
inline constexpr int kIdSaveChanges = 24101;        // "Save changes"
inline constexpr int kIdUserDataDelete = 24102;             // "Delete"

// The reminders sheet.
inline constexpr int kIdAddReminderPage = 24200;    // "Add new reminder"
inline constexpr int kIdListRemindersPage = 24201;  // "List reminders"
inline constexpr int kIdNotification = 24202;       // "Notification"
inline constexpr int kIdLabelMessage = 24203;       // "Message:"
inline constexpr int kIdAutoClose = 24204;          // "Auto close"
inline constexpr int kIdTimeBasedOn = 24205;        // "Time based on:"
inline constexpr int kIdClock = 24206;              // "Clock"
inline constexpr int kIdHalachicTime = 24207;       // "Halachic time"
inline constexpr int kIdMinutesBefore = 24208;      // "minutes before"
inline constexpr int kIdMinutesAfter = 24209;       // "minutes after"
inline constexpr int kIdRecurrenceGroup = 24210;    // "Recurrence"
inline constexpr int kIdDaily = 24211;              // "Daily"
inline constexpr int kIdWeekdays = 24212;           // "Weekdays"
inline constexpr int kIdDayOfHebrewMonth = 24213;   // "Day of Hebrew month"
inline constexpr int kIdDayOfCivilMonth = 24214;    // "Day of civil month"
inline constexpr int kIdWeekdayBoxFirst = 24215;    // "Sun" .. 24221 "Sat"
inline constexpr int kIdReminderSave = 24222;       // "Save"
inline constexpr int kIdListDaily = 24223;          // "daily"
inline constexpr int kIdClockAm = 24224;            // "%d:%02d AM"
inline constexpr int kIdClockPm = 24225;            // "%d:%02d PM"
inline constexpr int kIdReminderClock24 = 24226;    // "%d:%02d"

} // namespace vessant::ui
