#pragma once
// The shita sheet: ten pages, one per time of the day, on which a custom shita's opinions
// are chosen. It edits a copy; the list page decides what becomes of it.

#include "app/ui/PrefsTreeSheet.h"
#include "zmanim/Shita.h"

namespace vessant::ui {

class CShitaSheet : public CTreeSheet {
    Q_OBJECT
public:
    // titleId: "New custom shita for zmanim", "View shita" or "Modify shita". A sheet that
    // only shows has "Close" instead of OK and Cancel.
    CShitaSheet(int titleId, const SHITA_STRUCT& shita, bool viewOnly, QWidget* parent = nullptr);
    const SHITA_STRUCT& Shita() const { return shita_; }

private:
    SHITA_STRUCT shita_;
};

// Degrees as typed: "16.1" or "16,1"; false for anything else, or outside 0 to 90.
bool ReadDegrees(const QString& text, double& degrees);

} // namespace vessant::ui
