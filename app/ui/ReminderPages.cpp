/*
 * Builds the two reminder pages. CSetReminderPage lays out the message, time and recurrence
 * groups. UpdateControls is connected to every input that affects it: it enables only the controls
 * of the chosen options, and it enables Save only once a complete reminder is described. Save
 * turns the controls into a _reminder and adds it to the program's reminder table, reports a
 * failed save, clears the page and emits ReminderAdded. CListRemindersPage shows each reminder not
 * marked deleted, deletes the selected one and saves the table.
 */
#include "app/ui/ReminderPages.h"

#include "app/ui/Messages.h"
#include "app/ui/ReminderTexts.h"
#include "app/ui/TableColumns.h"
#include "app/ui/UiText.h"
#include "app/ui/UserDataTextIds.h"
#include "platform/Clock.h"
#include "userdata/Reminders.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace vessant::ui {
namespace {

// A clock format of 12 selects the AM/PM picker; any other value selects the 24-hour picker.
constexpr int kTwelveHourClock = 12;
// The minutes list holds 0 to 60, so index 0 is an offset of zero minutes.
constexpr int kMostMinutes = 60;
constexpr int kHebrewMonthDays = 30;
constexpr int kCivilMonthDays = 31;

// The button is registered in its group under its control id, so checkedId returns control ids and
// Control can find the button with group->button(id).
QRadioButton* Radio(int textId, int controlId, QButtonGroup* group, QWidget* parent) {
    auto* button = new QRadioButton(UiText(textId), parent);
    button->setObjectName(QStringLiteral("control%1").arg(controlId));
    group->addButton(button, controlId);
    return button;
}

// Each item carries its number as data, so currentData().toInt() gives the number itself. For
// example, index 0 of NumberList(1, 30, ...) gives 1.
QComboBox* NumberList(int first, int last, int controlId, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QStringLiteral("control%1").arg(controlId));
    for (int n = first; n <= last; ++n)
        combo->addItem(QString::number(n), n);
    return combo;
}

// Radio buttons of an exclusive group can only be cleared with the group open.
void ClearGroup(QButtonGroup* group) {
    group->setExclusive(false);
    for (QAbstractButton* button : group->buttons())
        button->setChecked(false);
    // Exclusivity comes back so that later clicks again leave a single button checked.
    group->setExclusive(true);
}

} // namespace

// No radio button starts checked, so Save stays disabled until a time and a recurrence are chosen
// and a message is typed.
CSetReminderPage::CSetReminderPage(int clockFormat, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("addReminderPage"));
    auto* layout = new QVBoxLayout(this);

    auto* notification = new QGroupBox(UiText(kIdNotification), this);
    auto* notificationLayout = new QGridLayout(notification);
    message_ = new QLineEdit(notification);
    message_->setObjectName(QStringLiteral("control%1").arg(kCtlMessage));
    autoClose_ = new QCheckBox(UiText(kIdAutoClose), notification);
    autoClose_->setObjectName(QStringLiteral("control%1").arg(kCtlAutoClose));
    notificationLayout->addWidget(new QLabel(UiText(kIdLabelMessage), notification), 0, 0);
    notificationLayout->addWidget(message_, 0, 1);
    notificationLayout->addWidget(autoClose_, 1, 1);
    layout->addWidget(notification);

    auto* timeBox = new QGroupBox(UiText(kIdTimeBasedOn), this);
    auto* timeLayout = new QGridLayout(timeBox);
    timeKind_ = new QButtonGroup(this);
    side_ = new QButtonGroup(this);
    time_ = new QTimeEdit(timeBox);
    time_->setObjectName(QStringLiteral("control%1").arg(kCtlTimePicker));
    // A clock reads left to right in Hebrew too. The direction is set before the format, which
    // takes its order of fields from it: mirrored, 12:30 showed as "30:12".
    time_->setLayoutDirection(Qt::LeftToRight);
    time_->setDisplayFormat(clockFormat == kTwelveHourClock ? QStringLiteral("hh:mm AP") : QStringLiteral("HH:mm"));
    const platform::LOCAL_TIME now = platform::Now();
    // The picker starts at the current local time, to the minute.
    time_->setTime(QTime(now.hour, now.minute));
    zman_ = new QComboBox(timeBox);
    zman_->setObjectName(QStringLiteral("control%1").arg(kCtlZman));
    // Each item carries its zman number as data, and its text id is kIdZmanNameFirst offset by
    // zman - 1.
    for (int zman = kZmanAlot; zman <= kZmanTzeit; ++zman)
        zman_->addItem(UiText(kIdZmanNameFirst + zman - 1), zman);
    minutes_ = NumberList(0, kMostMinutes, kCtlMinutes, timeBox);
    timeLayout->addWidget(Radio(kIdClock, kCtlClock, timeKind_, timeBox), 0, 0);
    timeLayout->addWidget(time_, 0, 1);
    timeLayout->addWidget(Radio(kIdHalachicTime, kCtlHalachic, timeKind_, timeBox), 1, 0);
    timeLayout->addWidget(zman_, 1, 1);
    timeLayout->addWidget(minutes_, 1, 2);
    // Before and after form a group of their own, apart from the clock or halachic choice in
    // timeKind_.
    timeLayout->addWidget(Radio(kIdMinutesBefore, kCtlBefore, side_, timeBox), 1, 3);
    timeLayout->addWidget(Radio(kIdMinutesAfter, kCtlAfter, side_, timeBox), 1, 4);
    // Only column 5 stretches, so the time controls stay packed toward the leading side.
    timeLayout->setColumnStretch(5, 1);
    layout->addWidget(timeBox);

    auto* recurrenceBox = new QGroupBox(UiText(kIdRecurrenceGroup), this);
    auto* recurrenceLayout = new QGridLayout(recurrenceBox);
    recurrence_ = new QButtonGroup(this);
    recurrenceLayout->addWidget(Radio(kIdDaily, kCtlDaily, recurrence_, recurrenceBox), 0, 0);
    recurrenceLayout->addWidget(Radio(kIdWeekdays, kCtlWeekdays, recurrence_, recurrenceBox), 1, 0);
    auto* days = new QHBoxLayout;
    for (int day = 0; day < 7; ++day) {
        weekdays_[day] = new QCheckBox(UiText(kIdWeekdayBoxFirst + day), recurrenceBox);
        weekdays_[day]->setObjectName(QStringLiteral("weekday%1").arg(day));
        // Each weekday box updates the controls, because the weekdays recurrence needs at least
        // one box checked before Save is enabled.
        connect(weekdays_[day], &QCheckBox::toggled, this, &CSetReminderPage::UpdateControls);
        days->addWidget(weekdays_[day]);
    }
    days->addStretch();
    recurrenceLayout->addLayout(days, 1, 1);
    hebrewDay_ = NumberList(1, kHebrewMonthDays, kCtlHebrewDayList, recurrenceBox);
    civilDay_ = NumberList(1, kCivilMonthDays, kCtlCivilDayList, recurrenceBox);
    recurrenceLayout->addWidget(Radio(kIdDayOfHebrewMonth, kCtlHebrewDay, recurrence_, recurrenceBox), 2, 0);
    recurrenceLayout->addWidget(hebrewDay_, 2, 1, Qt::AlignLeading);
    recurrenceLayout->addWidget(Radio(kIdDayOfCivilMonth, kCtlCivilDay, recurrence_, recurrenceBox), 3, 0);
    recurrenceLayout->addWidget(civilDay_, 3, 1, Qt::AlignLeading);
    layout->addWidget(recurrenceBox);

    save_ = new QPushButton(UiText(kIdReminderSave), this);
    save_->setObjectName(QStringLiteral("control%1").arg(kCtlSave));
    save_->setAutoDefault(false);
    auto* saveRow = new QHBoxLayout;
    saveRow->addStretch();
    saveRow->addWidget(save_);
    layout->addLayout(saveRow);
    layout->addStretch();

    connect(message_, &QLineEdit::textChanged, this, &CSetReminderPage::UpdateControls);
    // The minutes list decides whether before and after are enabled, so it must update the
    // controls.
    connect(minutes_, &QComboBox::currentIndexChanged, this, &CSetReminderPage::UpdateControls);
    for (QButtonGroup* group : {timeKind_, side_, recurrence_})
        connect(group, &QButtonGroup::idToggled, this, &CSetReminderPage::UpdateControls);
    connect(save_, &QPushButton::clicked, this, &CSetReminderPage::Save);
    // This first call sets the enabled states before any input changes.
    UpdateControls();
}

// The radio buttons are looked up in their groups first, Save by its pointer, and any other id by
// its "control<id>" object name. An id that matches nothing gives nullptr.
QWidget* CSetReminderPage::Control(int id) const {
    for (QButtonGroup* group : {timeKind_, side_, recurrence_})
        if (QAbstractButton* button = group->button(id))
            return button;
    return id == kCtlSave ? save_ : findChild<QWidget*>(QStringLiteral("control%1").arg(id));
}

void CSetReminderPage::UpdateControls() {
    const int kind = timeKind_->checkedId();
    const bool halachic = kind == kCtlHalachic;
    // Index 0 is zero minutes, so before or after matters only for a nonzero offset.
    const bool minutes = minutes_->currentIndex() > 0;
    time_->setEnabled(kind == kCtlClock);
    zman_->setEnabled(halachic);
    minutes_->setEnabled(halachic);
    for (QAbstractButton* button : side_->buttons())
        button->setEnabled(halachic && minutes);
    const int recurrence = recurrence_->checkedId();
    for (QCheckBox* day : weekdays_)
        day->setEnabled(recurrence == kCtlWeekdays);
    hebrewDay_->setEnabled(recurrence == kCtlHebrewDay);
    civilDay_->setEnabled(recurrence == kCtlCivilDay);

    bool anyDay = false;
    for (const QCheckBox* day : weekdays_)
        anyDay |= day->isChecked();
    // checkedId is -1 when no button is checked. A halachic time with 0 minutes therefore needs no
    // side, but 15 minutes needs before or after.
    const bool timeChosen = kind == kCtlClock || (halachic && (!minutes || side_->checkedId() >= 0));
    // The weekdays recurrence counts as chosen only with at least one day checked.
    const bool recurrenceChosen = recurrence >= 0 && (recurrence != kCtlWeekdays || anyDay);
    // A message of spaces alone is empty after trimming, so it keeps Save disabled.
    save_->setEnabled(!message_->text().trimmed().isEmpty() && timeChosen && recurrenceChosen);
}

void CSetReminderPage::Save() {
    // Validity is worked out again here, so a Save with incomplete input adds nothing.
    UpdateControls();
    if (!save_->isEnabled())
        return;
    _reminder reminder;
    reminder.msg = message_->text().trimmed().toStdWString();
    reminder.autoClose = autoClose_->isChecked() ? 1 : 0;
    if (timeKind_->checkedId() == kCtlClock) {
        reminder.timeKind = kReminderTimeClock;
        reminder.hour = time_->time().hour();
        reminder.minute = time_->time().minute();
    } else {
        reminder.timeKind = kReminderTimeZman;
        reminder.zman = zman_->currentData().toInt();
        const int minutes = minutes_->currentData().toInt();
        // Before stores a negative offset and after a positive one: 15 minutes before gives -15.
        // With 0 minutes and no side, the offset is 0.
        reminder.offset = side_->checkedId() == kCtlBefore ? -minutes : minutes;
    }
    switch (recurrence_->checkedId()) {
    case kCtlWeekdays:
        reminder.recurrence = kReminderWeekdays;
        for (int day = 0; day < 7; ++day)
            reminder.weekdays[static_cast<std::size_t>(day)] = weekdays_[day]->isChecked() ? 1 : 0;
        break;
    case kCtlHebrewDay:
        reminder.recurrence = kReminderHebrewDay;
        reminder.hebrewDay = hebrewDay_->currentData().toInt();
        break;
    case kCtlCivilDay:
        reminder.recurrence = kReminderCivilDay;
        reminder.civilDay = civilDay_->currentData().toInt();
        break;
    // This case is reached only for Daily, since UpdateControls enables Save only with one
    // recurrence checked.
    default:
        reminder.recurrence = kReminderDaily;
        break;
    }
    // Every reminder added here shows a popup, is enabled and is not deleted.
    reminder.popup = 1;
    reminder.enabled = 1;
    reminder.deleted = 0;
    std::error_code saved;
    const int id = AddReminder(reminder, &saved);
    // A failed save is reported, but the reminder has already been added to the table, so the page
    // is still cleared and the signal still carries its id.
    if (saved)
        ReportSaveFailure(this, ProgramReminders().File(), saved);
    Clear();
    Q_EMIT ReminderAdded(id);
}

// Unchecks every group and returns each list to its first item. The closing UpdateControls then
// disables Save and the dependent controls.
void CSetReminderPage::Clear() {
    message_->clear();
    autoClose_->setChecked(false);
    for (QButtonGroup* group : {timeKind_, side_, recurrence_})
        ClearGroup(group);
    minutes_->setCurrentIndex(0);
    zman_->setCurrentIndex(0);
    hebrewDay_->setCurrentIndex(0);
    civilDay_->setCurrentIndex(0);
    for (QCheckBox* day : weekdays_)
        day->setChecked(false);
    UpdateControls();
}

// The clock format is kept for writing the time column of each row.
CListRemindersPage::CListRemindersPage(int clockFormat, QWidget* parent)
    : QWidget(parent), clockFormat_(clockFormat) {
    setObjectName(QStringLiteral("listRemindersPage"));
    auto* layout = new QVBoxLayout(this);
    table_ = new QTableWidget(0, 3, this);
    table_->setObjectName(QStringLiteral("reminderRows"));
    table_->setHorizontalHeaderLabels({UiText(kIdColumnMessage), UiText(kIdColumnTime), UiText(kIdColumnRecurrence)});
    table_->verticalHeader()->hide();
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setWordWrap(false);
    KeepColumnShares(table_, {21, 21});
    layout->addWidget(table_, 1);
    delete_ = new QPushButton(UiText(kIdUserDataDelete), this);
    delete_->setObjectName(QStringLiteral("control%1").arg(kCtlDeleteReminder));
    delete_->setAutoDefault(false);
    auto* row = new QHBoxLayout;
    row->addWidget(delete_);
    row->addStretch();
    layout->addLayout(row);
    connect(table_, &QTableWidget::itemSelectionChanged, this,
            [this] { delete_->setEnabled(!table_->selectedItems().isEmpty()); });
    connect(delete_, &QPushButton::clicked, this, &CListRemindersPage::DeleteSelected);
    Refresh();
}

void CListRemindersPage::Refresh() {
    table_->clearSelection();
    // The rows are rebuilt from nothing on each refresh.
    table_->setRowCount(0);
    for (const auto& [id, reminder] : ProgramReminders().Table()) {
        // Reminders marked deleted stay in the table but get no row.
        if (reminder.deleted == 1)
            continue;
        const int row = table_->rowCount();
        table_->insertRow(row);
        auto* message = new QTableWidgetItem(QString::fromStdWString(reminder.msg));
        // The reminder's id is stored on the message cell, so DeleteSelected can map a row back to
        // its reminder.
        message->setData(Qt::UserRole, id);
        table_->setItem(row, 0, message);
        table_->setItem(row, 1, new QTableWidgetItem(ReminderTimeText(reminder, clockFormat_)));
        table_->setItem(row, 2, new QTableWidgetItem(ReminderRecurrenceText(reminder)));
    }
    // After a refill no row is selected, so Delete starts disabled.
    delete_->setEnabled(false);
}

void CListRemindersPage::DeleteSelected() {
    const QList<QTableWidgetItem*> selected = table_->selectedItems();
    if (selected.isEmpty())
        return;
    // With single-row selection, the first selected item's row is the chosen row, and the id is
    // read from column 0 of that row.
    const int id = table_->item(selected.first()->row(), 0)->data(Qt::UserRole).toInt();
    DeleteReminder(id);
    // The list is refreshed before saving, so the deleted row disappears even when the save fails
    // and its failure is shown.
    Refresh();
    if (const std::error_code error = SaveReminders())
        ReportSaveFailure(this, ProgramReminders().File(), error);
}

} // namespace vessant::ui
