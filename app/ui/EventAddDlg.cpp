/*
 * Builds a dialog for one new event on a given day: read-only Hebrew and civil date texts, an
 * edited title and description, calendar check boxes and a group of type radio buttons. Every edit
 * of the title, the boxes or the type re-runs UpdateOk, which enables OK only when the entries
 * make a complete event. accept checks once more, packs the choices into a calendar mask and
 * passes them with the stored day number to AddUserEvent.
 */
#include "app/ui/EventAddDlg.h"

#include "app/ui/Messages.h"
#include "app/ui/MonthTable.h"
#include "app/ui/StatusTexts.h"
#include "app/ui/UiText.h"
#include "app/ui/UserDataTextIds.h"
#include "text/Language.h"
#include "userdata/EventList.h"
#include "userdata/EventStruct.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vessant::ui {
namespace {

// Longest title and description the line edits accept; QLineEdit cuts typed or pasted text beyond
// these lengths.
constexpr int kTitleLength = 40;
constexpr int kDescriptionLength = 200;

QLineEdit* ReadOnlyField(const QString& text, QWidget* parent) {
    auto* field = new QLineEdit(text, parent);
    field->setReadOnly(true);
    return field;
}

} // namespace

CUserEventAdd::CUserEventAdd(const DATE_STRUCT& day, int viewMode, QWidget* parent)
    : QDialog(parent), jdn_(day.dayNumber) {
    setObjectName(QStringLiteral("addUserEvent"));
    setWindowTitle(UiText(kIdAddEventTitle));
    // Hebrew interfaces lay the whole dialog out right to left, the form labels included.
    setLayoutDirection(IsHebrewInterface() ? Qt::RightToLeft : Qt::LeftToRight);
    auto* layout = new QVBoxLayout(this);

    auto* fields = new QFormLayout;
    hebrewDate_ = ReadOnlyField(HebrewPaneText(day, false), this);
    civilDate_ = ReadOnlyField(CivilPaneText(day, false), this);
    title_ = new QLineEdit(this);
    title_->setObjectName(QStringLiteral("control1026"));
    title_->setMaxLength(kTitleLength);
    desc_ = new QLineEdit(this);
    desc_->setObjectName(QStringLiteral("control1027"));
    desc_->setMaxLength(kDescriptionLength);
    desc_->setMinimumWidth(320);
    fields->addRow(UiText(kIdLabelHebrewDate), hebrewDate_);
    fields->addRow(UiText(kIdLabelCivilDate), civilDate_);
    fields->addRow(UiText(kIdLabelTitle), title_);
    fields->addRow(UiText(kIdLabelDescription), desc_);
    layout->addLayout(fields);

    auto* groups = new QHBoxLayout;
    auto* observance = new QGroupBox(UiText(kIdCalendarObservance), this);
    auto* observanceLayout = new QVBoxLayout(observance);
    hebrew_ = new QCheckBox(UiText(kIdCalendarHebrew), observance);
    civil_ = new QCheckBox(UiText(kIdCalendarCivil), observance);
    // Only the calendar matching viewMode starts ticked; any other value leaves both boxes clear,
    // so OK stays disabled until the user ticks one.
    hebrew_->setChecked(viewMode == kModeHebrew);
    civil_->setChecked(viewMode == kModeCivil);
    observanceLayout->addWidget(hebrew_);
    observanceLayout->addWidget(civil_);
    observanceLayout->addStretch();
    groups->addWidget(observance);

    auto* typeBox = new QGroupBox(UiText(kIdEventTypeGroup), this);
    auto* typeLayout = new QVBoxLayout(typeBox);
    types_ = new QButtonGroup(this);
    // One radio button per type, its button-group id being the type value itself, so checkedId
    // returns the type directly; none starts checked, which makes checkedId -1.
    for (int type = kEventBirthdayMale; type <= kEventOneTime; ++type) {
        auto* button = new QRadioButton(UiText(kIdEventTypeFirst + type), typeBox);
        button->setObjectName(QStringLiteral("type%1").arg(type));
        types_->addButton(button, type);
        typeLayout->addWidget(button);
    }
    groups->addWidget(typeBox, 1);
    layout->addLayout(groups);

    auto* buttons = new QDialogButtonBox(this);
    ok_ = buttons->addButton(UiText(kIdOk), QDialogButtonBox::AcceptRole);
    buttons->addButton(UiText(kIdCancel), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &CUserEventAdd::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    connect(title_, &QLineEdit::textChanged, this, &CUserEventAdd::UpdateOk);
    connect(hebrew_, &QCheckBox::toggled, this, &CUserEventAdd::UpdateOk);
    connect(civil_, &QCheckBox::toggled, this, &CUserEventAdd::UpdateOk);
    connect(types_, &QButtonGroup::idToggled, this, &CUserEventAdd::UpdateOk);
    // Sets the starting state: with an empty title OK begins disabled.
    UpdateOk();
    title_->setFocus();
}

QRadioButton* CUserEventAdd::TypeButton(int type) const {
    return static_cast<QRadioButton*>(types_->button(type));
}

void CUserEventAdd::UpdateOk() {
    ok_->setEnabled(!title_->text().trimmed().isEmpty() && (hebrew_->isChecked() || civil_->isChecked()) &&
                    types_->checkedId() >= 0);
}

void CUserEventAdd::accept() {
    // The conditions are checked again because accept can be called without the OK button, for
    // instance directly on the dialog.
    UpdateOk();
    if (!ok_->isEnabled())
        return;
    // Calendar bit mask: both boxes ticked give kEventCalendarHebrew | kEventCalendarCivil, one
    // box gives its bit alone.
    const int cal = (hebrew_->isChecked() ? kEventCalendarHebrew : 0) | (civil_->isChecked() ? kEventCalendarCivil : 0);
    const std::error_code error = AddUserEvent(title_->text().trimmed().toStdWString(),
                                               desc_->text().trimmed().toStdWString(), jdn_, cal, types_->checkedId());
    // A failed add is reported with the event list's file, yet the dialog still closes as
    // accepted.
    if (error)
        ReportSaveFailure(this, UserEvents().File(), error);
    QDialog::accept();
}

} // namespace vessant::ui
