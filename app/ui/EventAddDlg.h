#pragma once
// "Add user event": a new birthday, anniversary, yahrzeit or one-time event on the day
// selected in the month. OK adds it to the program's event list, which saves itself.

#include "calendar/DateStruct.h"

#include <QDialog>

#include <system_error>

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vessant::ui {

class CUserEventAdd : public QDialog {
    Q_OBJECT
public:
    // The day of the event; viewMode (1 Hebrew, 2 civil month) ticks the calendar the
    // user is looking at.
    CUserEventAdd(const DATE_STRUCT& day, int viewMode, QWidget* parent = nullptr);

    QLineEdit* TitleEdit() const { return title_; }
    QLineEdit* DescriptionEdit() const { return desc_; }
    QCheckBox* HebrewBox() const { return hebrew_; }
    QCheckBox* CivilBox() const { return civil_; }
    QRadioButton* TypeButton(int type) const;
    QPushButton* OkButton() const { return ok_; }
    QLineEdit* HebrewDateField() const { return hebrewDate_; }
    QLineEdit* CivilDateField() const { return civilDate_; }

    // Adds the event when the entries allow it; a failed save is shown, naming the file,
    // and the event stays in the list.
    void accept() override;

private:
    void UpdateOk();

    int jdn_;
    QLineEdit* hebrewDate_;
    QLineEdit* civilDate_;
    QLineEdit* title_;
    QLineEdit* desc_;
    QCheckBox* hebrew_;
    QCheckBox* civil_;
    QButtonGroup* types_;
    QPushButton* ok_;
};

} // namespace vessant::ui
