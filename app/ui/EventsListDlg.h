#pragma once
// "User Events List": every event of the list in one row, its title, description, type
// and calendars edited in place; "Save changes" writes them, Delete removes the selected
// event after a question, and the four buttons below the list end the dialog with
// kEventsListJumped after putting the date they name into the list's day being tested.

#include <QDialog>

#include <array>
#include <vector>

class QPushButton;
class QTableWidget;

namespace vessant {
class CEventList;
struct EVENT_STRUCT;
} // namespace vessant

namespace vessant::ui {

// The columns of the list.
inline constexpr int kEventColumnTitle = 0;
inline constexpr int kEventColumnDescription = 1;
inline constexpr int kEventColumnHebrew = 2;
inline constexpr int kEventColumnCivil = 3;
inline constexpr int kEventColumnType = 4;

class CUserEventsList : public QDialog {
    Q_OBJECT
public:
    // transition: the Gregorian transition of the dates the buttons choose.
    CUserEventsList(CEventList& list, int transition, QWidget* parent = nullptr);

    QTableWidget* Table() const { return table_; }
    // Jump button 1 to 4, left to right.
    QPushButton* JumpButton(int n) const { return jump_[static_cast<std::size_t>(n - 1)]; }
    QPushButton* SaveButton() const { return save_; }
    QPushButton* DeleteButton() const { return delete_; }

    // The events as the rows now hold them.
    std::vector<EVENT_STRUCT> RowEvents() const;

private:
    void Fill();
    void UpdateButtons();
    void UpdateSave();
    void Jump(int n);
    void SaveChanges();
    void DeleteSelected();
    int SelectedRow() const;

    CEventList& list_;
    int transition_;
    QTableWidget* table_;
    std::array<QPushButton*, 4> jump_{};
    QPushButton* save_;
    QPushButton* delete_;
    bool edited_ = false;
};

} // namespace vessant::ui
