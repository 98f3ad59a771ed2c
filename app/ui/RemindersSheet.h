#pragma once
// The reminders sheet: the pages "Add new reminder" and "List reminders" and one button,
// "Close".

#include <QDialog>

class QTabWidget;

namespace vessant::ui {

class CListRemindersPage;
class CSetReminderPage;

class CRemindersSheet : public QDialog {
public:
    explicit CRemindersSheet(int clockFormat, QWidget* parent = nullptr);

    QTabWidget* Pages() const { return pages_; }
    CSetReminderPage* AddPage() const { return add_; }
    CListRemindersPage* ListPage() const { return list_; }

private:
    QTabWidget* pages_;
    CSetReminderPage* add_;
    CListRemindersPage* list_;
};

} // namespace vessant::ui
