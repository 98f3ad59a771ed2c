/*
 * Shows the event list as a table of five columns, one row per list entry in list order, and lets
 * the user edit, delete or jump from the selected row. Fill copies the list into table items,
 * keeping each event's day number and type in the Qt::UserRole data of the title and type cells;
 * RowEvents reads them back. Edits only mark the table dirty and re-validate through UpdateSave
 * until SaveChanges replaces the whole list, while DeleteSelected changes and saves the list at
 * once. The jump buttons follow the selected row's type through kJumpButtons.
 */
#include "app/ui/EventsListDlg.h"

#include "app/ui/Messages.h"
#include "app/ui/StatusTexts.h"
#include "app/ui/TableColumns.h"
#include "app/ui/UiText.h"
#include "app/ui/UserDataTextIds.h"
#include "calendar/DateOperations.h"
#include "text/Language.h"
#include "userdata/EventList.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace vessant::ui {
namespace {

constexpr int kTitleLength = 40;
constexpr int kDescriptionLength = 200;
// Number of event types: the rows of kJumpButtons and the entries of the type drop-down; a type
// outside 0 to 5 gets no jump buttons.
constexpr int kTypeCount = 6;

// Where a jump button takes the view.
enum class Target { None, OwnDate, UpcomingHebrew, UpcomingCivil, BarMitzvah, BatMitzvah };

// textId is a UiText id for the button's caption; entries with Target::None carry 0 and their
// button is hidden.
struct JUMP_BUTTON {
    Target target;
    int textId;
};

// The four buttons of each event type, left to right.
constexpr JUMP_BUTTON kJumpButtons[kTypeCount][4] = {
    {{Target::OwnDate, 650}, {Target::UpcomingHebrew, 651}, {Target::UpcomingCivil, 652}, {Target::BarMitzvah, 653}},
    {{Target::OwnDate, 650}, {Target::UpcomingHebrew, 651}, {Target::UpcomingCivil, 652}, {Target::BatMitzvah, 654}},
    {{Target::None, 0}, {Target::OwnDate, 655}, {Target::UpcomingHebrew, 656}, {Target::UpcomingCivil, 657}},
    {{Target::None, 0}, {Target::OwnDate, 658}, {Target::UpcomingHebrew, 659}, {Target::UpcomingCivil, 660}},
    {{Target::None, 0}, {Target::OwnDate, 658}, {Target::UpcomingHebrew, 659}, {Target::UpcomingCivil, 660}},
    {{Target::None, 0}, {Target::None, 0}, {Target::None, 0}, {Target::OwnDate, 661}},
};

// Title and description are edited with a length limit, the type with a drop-down of
// the six type texts.
class CEventCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The type column gets a combo box whose item data is the type number, so the choice can be
    // matched against the cell's Qt::UserRole value.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (index.column() == kEventColumnType) {
            auto* combo = new QComboBox(parent);
            for (int type = 0; type < kTypeCount; ++type)
                combo->addItem(UiText(kIdEventTypeFirst + type), type);
            return combo;
        }
        // Example: a 45-character title from the file opens with a limit of 45, not 40; a
        // 10-character one opens with 40.
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        // A longer text from the file keeps its length: opening the editor must not cut it.
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            line->setMaxLength(std::max(index.column() == kEventColumnTitle ? kTitleLength : kDescriptionLength,
                                        static_cast<int>(index.data().toString().size())));
        return editor;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            // A stored type with no matching item gives index -1, leaving the combo blank.
            combo->setCurrentIndex(combo->findData(index.data(Qt::UserRole)));
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            // Nothing chosen means the cell keeps its type and text unchanged.
            if (combo->currentIndex() < 0)
                return;
            // Each setData emits the table's itemChanged; the type number is written first so the
            // handler that refreshes the jump buttons already reads the new type.
            model->setData(index, combo->currentData(), Qt::UserRole);
            model->setData(index, combo->currentText(), Qt::DisplayRole);
            return;
        }
        QStyledItemDelegate::setModelData(editor, model, index);
    }
};

// Date cells are checkable but not editable: the user may tick or clear the calendar, never change
// the date text.
QTableWidgetItem* DateItem(const QString& text, bool checked) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    return item;
}

} // namespace

CUserEventsList::CUserEventsList(CEventList& list, int transition, QWidget* parent)
    : QDialog(parent), list_(list), transition_(transition) {
    setObjectName(QStringLiteral("userEventsList"));
    setWindowTitle(UiText(kIdEventsListTitle));
    setLayoutDirection(IsHebrewInterface() ? Qt::RightToLeft : Qt::LeftToRight);
    resize(760, 420);
    auto* layout = new QVBoxLayout(this);

    // The header texts are consecutive ids from kIdColumnTitle, so their order must match the
    // kEventColumn constants.
    table_ = new QTableWidget(0, 5, this);
    table_->setObjectName(QStringLiteral("eventRows"));
    QStringList headers;
    for (int column = 0; column < 5; ++column)
        headers << UiText(kIdColumnTitle + column);
    table_->setHorizontalHeaderLabels(headers);
    table_->verticalHeader()->hide();
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                            QAbstractItemView::EditKeyPressed);
    table_->setItemDelegate(new CEventCellDelegate(table_));
    table_->setWordWrap(false);
    KeepColumnShares(table_, {8, 19, 13, 13});
    layout->addWidget(table_, 1);

    auto* jumps = new QHBoxLayout;
    // Buttons are numbered 1 to 4, both in their object names and in the value the click passes to
    // Jump.
    for (std::size_t i = 0; i < jump_.size(); ++i) {
        jump_[i] = new QPushButton(this);
        jump_[i]->setObjectName(QStringLiteral("jump%1").arg(i + 1));
        // Not auto-default, so a focused jump button does not become the dialog's Enter button.
        jump_[i]->setAutoDefault(false);
        connect(jump_[i], &QPushButton::clicked, this, [this, n = int(i) + 1] { Jump(n); });
        jumps->addWidget(jump_[i]);
    }
    layout->addLayout(jumps);

    auto* buttons = new QHBoxLayout;
    delete_ = new QPushButton(UiText(kIdUserDataDelete), this);
    delete_->setAutoDefault(false);
    save_ = new QPushButton(UiText(kIdSaveChanges), this);
    save_->setObjectName(QStringLiteral("control1"));
    save_->setAutoDefault(false);
    auto* cancel = new QPushButton(UiText(kIdCancel), this);
    cancel->setAutoDefault(false);
    buttons->addWidget(delete_);
    buttons->addStretch();
    buttons->addWidget(save_);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(delete_, &QPushButton::clicked, this, &CUserEventsList::DeleteSelected);
    connect(save_, &QPushButton::clicked, this, &CUserEventsList::SaveChanges);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Filling before the itemChanged connection, and under a signal blocker, keeps the initial
    // rows from counting as an edit.
    Fill();
    connect(table_, &QTableWidget::itemSelectionChanged, this, &CUserEventsList::UpdateButtons);
    // Any item change, ticking a date box included, marks the table edited and re-validates; a
    // type change on the selected row also swaps the jump buttons.
    connect(table_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        edited_ = true;
        UpdateSave();
        if (item->column() == kEventColumnType && item->row() == SelectedRow())
            UpdateButtons();
    });
    // Start state: nothing is selected, so the jump buttons are hidden and Delete is disabled;
    // Save stays disabled until the first edit.
    UpdateButtons();
    UpdateSave();
}

void CUserEventsList::Fill() {
    const QSignalBlocker block(table_);
    table_->setRowCount(list_.Count());
    DATE_STRUCT day;
    // SetTransition is applied to the reused day before any SetDayNumber on it.
    SetTransition(day, transition_);
    for (int row = 0; row < list_.Count(); ++row) {
        const EVENT_STRUCT& event = list_.At(row);
        // A day number that SetDayNumber rejects leaves both date texts empty, but the check boxes
        // still show the event's calendars.
        const bool known = SetDayNumber(day, event.jdn) == 0;
        auto* title = new QTableWidgetItem(QString::fromStdWString(event.title));
        // The title cell carries the day number; RowEvents and Jump read it back from here.
        title->setData(Qt::UserRole, event.jdn);
        table_->setItem(row, kEventColumnTitle, title);
        table_->setItem(row, kEventColumnDescription, new QTableWidgetItem(QString::fromStdWString(event.desc)));
        table_->setItem(row, kEventColumnHebrew,
                        DateItem(known ? HebrewPaneText(day, false) : QString(), (event.cal & kEventCalendarHebrew) != 0));
        table_->setItem(row, kEventColumnCivil,
                        DateItem(known ? CivilPaneText(day, false) : QString(), (event.cal & kEventCalendarCivil) != 0));
        auto* type = new QTableWidgetItem(QString::fromStdWString(EventTypeText(event.type)));
        type->setData(Qt::UserRole, event.type);
        table_->setItem(row, kEventColumnType, type);
    }
}

// Single selection of whole rows: the first range's top row is the selected row, and -1 means
// nothing is selected.
int CUserEventsList::SelectedRow() const {
    const QList<QTableWidgetSelectionRange> ranges = table_->selectedRanges();
    return ranges.isEmpty() ? -1 : ranges.first().topRow();
}

void CUserEventsList::UpdateButtons() {
    const int row = SelectedRow();
    const int type = row < 0 ? -1 : table_->item(row, kEventColumnType)->data(Qt::UserRole).toInt();
    // Example: type 2 hides button 1 and shows buttons 2 to 4 with texts 655 to 657; type 5 shows
    // only button 4.
    for (int n = 0; n < 4; ++n) {
        const bool shown = type >= 0 && type < kTypeCount && kJumpButtons[type][n].target != Target::None;
        jump_[static_cast<std::size_t>(n)]->setVisible(shown);
        if (shown)
            jump_[static_cast<std::size_t>(n)]->setText(UiText(kJumpButtons[type][n].textId));
    }
    delete_->setEnabled(row >= 0);
}

void CUserEventsList::UpdateSave() {
    bool valid = true;
    // The loop stops at the first row with an empty title or no calendar ticked; an empty table
    // counts as valid.
    for (int row = 0; row < table_->rowCount() && valid; ++row) {
        valid = !table_->item(row, kEventColumnTitle)->text().trimmed().isEmpty() &&
                (table_->item(row, kEventColumnHebrew)->checkState() == Qt::Checked ||
                 table_->item(row, kEventColumnCivil)->checkState() == Qt::Checked);
    }
    // Save needs both an edit since the dialog opened and every row valid.
    save_->setEnabled(edited_ && valid);
}

std::vector<EVENT_STRUCT> CUserEventsList::RowEvents() const {
    std::vector<EVENT_STRUCT> events;
    for (int row = 0; row < table_->rowCount(); ++row) {
        EVENT_STRUCT event;
        // Titles are stored trimmed, descriptions as typed.
        event.title = table_->item(row, kEventColumnTitle)->text().trimmed().toStdWString();
        event.desc = table_->item(row, kEventColumnDescription)->text().toStdWString();
        event.jdn = table_->item(row, kEventColumnTitle)->data(Qt::UserRole).toInt();
        event.cal = (table_->item(row, kEventColumnHebrew)->checkState() == Qt::Checked ? kEventCalendarHebrew : 0) |
                    (table_->item(row, kEventColumnCivil)->checkState() == Qt::Checked ? kEventCalendarCivil : 0);
        event.type = table_->item(row, kEventColumnType)->data(Qt::UserRole).toInt();
        events.push_back(std::move(event));
    }
    return events;
}

// n is 1 to 4; a target is only looked up when a row is selected and its type has a row in
// kJumpButtons.
void CUserEventsList::Jump(int n) {
    const int row = SelectedRow();
    if (row < 0)
        return;
    const int type = table_->item(row, kEventColumnType)->data(Qt::UserRole).toInt();
    if (type < 0 || type >= kTypeCount)
        return;
    const int jdn = table_->item(row, kEventColumnTitle)->data(Qt::UserRole).toInt();
    // The list's day being tested takes this dialog's transition before any target is worked out.
    SetTransition(list_.DayBeingTested(), transition_);
    bool found = false;
    switch (kJumpButtons[type][n - 1].target) {
    case Target::OwnDate: {
        // A copy is converted so that a rejected day number leaves the list's day being tested as
        // it was.
        DATE_STRUCT day = list_.DayBeingTested();
        found = SetDayNumber(day, jdn) == 0;
        if (found)
            list_.DayBeingTested() = day;
        break;
    }
    case Target::UpcomingHebrew: found = list_.JumpToUpcomingHebrewDate(jdn, type); break;
    case Target::UpcomingCivil: found = list_.JumpToUpcomingCivilDate(jdn); break;
    // The age passed is 13 for a bar mitzvah and 12 for a bat mitzvah.
    case Target::BarMitzvah: found = list_.JumpToBarMitzvahDate(jdn, 13); break;
    case Target::BatMitzvah: found = list_.JumpToBarMitzvahDate(jdn, 12); break;
    case Target::None: break;
    }
    // Only a date that was found closes the dialog; otherwise it stays open unchanged.
    if (found)
        done(kEventsListJumped);
}

void CUserEventsList::SaveChanges() {
    UpdateSave();
    if (!save_->isEnabled())
        return;
    // The whole list is replaced by the rows and then saved; a save failure is reported with the
    // file name, and the dialog still closes as accepted.
    list_.Replace(RowEvents());
    if (const std::error_code error = list_.Save())
        ReportSaveFailure(this, list_.File(), error);
    accept();
}

void CUserEventsList::DeleteSelected() {
    const int row = SelectedRow();
    if (row < 0)
        return;
    QMessageBox question(QMessageBox::Question, UiText(kIdDeleteEventCaption), UiText(kIdDeleteEventQuestion),
                         QMessageBox::Yes | QMessageBox::No, this);
    question.setObjectName(QStringLiteral("deleteEventQuestion"));
    question.setLayoutDirection(layoutDirection());
    // Any answer but Yes, closing the box included, cancels the deletion.
    if (RunModal(question) != QMessageBox::Yes)
        return;
    // Rows keep the list's order until "Save changes", so the row is the list position.
    list_.Delete(row);
    table_->removeRow(row);
    // The selection moves to the row that took the deleted one's place, or to the new last row;
    // with no rows left nothing is selected.
    if (table_->rowCount() > 0)
        table_->selectRow(row < table_->rowCount() ? row : table_->rowCount() - 1);
    UpdateButtons();
    UpdateSave();
    // The deletion is saved at once, while edits of other rows stay only in the table until Save
    // changes.
    if (const std::error_code error = list_.Save())
        ReportSaveFailure(this, list_.File(), error);
}

} // namespace vessant::ui
