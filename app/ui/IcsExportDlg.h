#pragma once
// The choices of a calendar file: the range of days and what to include.

#include "dayview/IcsExport.h"

#include <QDate>
#include <QDialog>

#include <map>

class QCheckBox;
class QDateEdit;
class QPushButton;

namespace vessant::ui {

class CIcsExportDlg : public QDialog {
public:
    // The range starts on `from` and runs twelve months; the kinds are the usual ones.
    explicit CIcsExportDlg(const QDate& from, QWidget* parent = nullptr);

    QDateEdit* FromEdit() const { return from_; }
    QDateEdit* ToEdit() const { return to_; }
    QCheckBox* KindBox(IcsKind kind) const { return boxes_.at(kind); }
    QPushButton* ExportButton() const { return export_; }

    // Day numbers of the first and last day, and the kinds checked.
    std::int32_t FirstDay() const;
    std::int32_t LastDay() const;
    unsigned Kinds() const;

private:
    void UpdateButton();

    QDateEdit* from_;
    QDateEdit* to_;
    std::map<IcsKind, QCheckBox*> boxes_;
    QPushButton* export_ = nullptr;
};

} // namespace vessant::ui
