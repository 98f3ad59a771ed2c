#pragma once
// The "Custom shitot zmanim" page (dialog 110): the built-in and custom shitot, and New,
// View, Modify, Copy and Delete. Every change is saved to shitot.ini at once.

#include "app/ui/PrefsPage.h"
#include "zmanim/Shita.h"

class QListWidget;
class QPushButton;

namespace vessant::ui {

struct PREFS_SESSION;

class CShitaList : public CSheetPage {
    Q_OBJECT
public:
    explicit CShitaList(PREFS_SESSION& session, QWidget* parent = nullptr);
    void Activate() override;

private:
    void Refill();
    void Select();
    int SelectedId() const; // 0 when nothing is selected
    // The values of the selected shita: a built-in template or the custom record.
    SHITA_STRUCT SelectedValues() const;
    void New();
    void View();
    void Modify();
    void Copy();
    void Delete();
    void Changed(std::error_code saved);

    PREFS_SESSION& session_;
    QListWidget* list_;
    QPushButton* new_;
    QPushButton* view_;
    QPushButton* modify_;
    QPushButton* copy_;
    QPushButton* delete_;
};

} // namespace vessant::ui
