#pragma once
// The two pages of the reminders sheet: "Add new reminder" and "List reminders". Both
// work on the program's reminder table, which saves itself and arms its alarms.

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTimeEdit;

namespace vessant::ui {

// Control ids of the add page (also the widgets' object names, "control<id>").
inline constexpr int kCtlMessage = 1026;
inline constexpr int kCtlAutoClose = 1126;
inline constexpr int kCtlClock = 1098;
inline constexpr int kCtlTimePicker = 1152;
inline constexpr int kCtlHalachic = 1099;
inline constexpr int kCtlZman = 1005;
inline constexpr int kCtlMinutes = 1009;
inline constexpr int kCtlBefore = 1100;
inline constexpr int kCtlAfter = 1146;
inline constexpr int kCtlDaily = 1095;
inline constexpr int kCtlWeekdays = 1096;
inline constexpr int kCtlHebrewDay = 1097;
inline constexpr int kCtlHebrewDayList = 1002;
inline constexpr int kCtlCivilDay = 1147;
inline constexpr int kCtlCivilDayList = 1003;
inline constexpr int kCtlSave = 1153;
inline constexpr int kCtlDeleteReminder = 1029;

// "Add new reminder" (dialog 1004).
class CSetReminderPage : public QWidget {
    Q_OBJECT
public:
    // clockFormat: 12 shows the time picker with AM/PM, anything else 24-hour.
    explicit CSetReminderPage(int clockFormat, QWidget* parent = nullptr);

    QLineEdit* Message() const { return message_; }
    QCheckBox* AutoClose() const { return autoClose_; }
    QTimeEdit* TimePicker() const { return time_; }
    QComboBox* Zman() const { return zman_; }
    QComboBox* Minutes() const { return minutes_; }
    QComboBox* HebrewDayList() const { return hebrewDay_; }
    QComboBox* CivilDayList() const { return civilDay_; }
    QCheckBox* Weekday(int day) const { return weekdays_[day]; }   // 0 Sunday .. 6 Shabbat
    // The radio buttons and the Save button by control id.
    QWidget* Control(int id) const;
    QPushButton* SaveButton() const { return save_; }

Q_SIGNALS:
    // A reminder was added (and saved, or its failed save shown).
    void ReminderAdded(int id);

private:
    void UpdateControls();
    void Save();
    void Clear();

    QLineEdit* message_;
    QCheckBox* autoClose_;
    QButtonGroup* timeKind_;
    QTimeEdit* time_;
    QComboBox* zman_;
    QComboBox* minutes_;
    QButtonGroup* side_;
    QButtonGroup* recurrence_;
    QCheckBox* weekdays_[7];
    QComboBox* hebrewDay_;
    QComboBox* civilDay_;
    QPushButton* save_;
};

// "List reminders" (dialog 1005).
class CListRemindersPage : public QWidget {
    Q_OBJECT
public:
    explicit CListRemindersPage(int clockFormat, QWidget* parent = nullptr);

    QTableWidget* Table() const { return table_; }
    QPushButton* DeleteButton() const { return delete_; }
    // Fills the rows again from the reminder table.
    void Refresh();

private:
    void DeleteSelected();

    int clockFormat_;
    QTableWidget* table_;
    QPushButton* delete_;
};

} // namespace vessant::ui
