#pragma once
// The preferences: one modal sheet, "Options and Preferences", whose tree chooses among
// eleven pages. The pages edit the session's copy of the settings; the main window takes
// it over when the sheet closes with OK (CMainFrame::ApplyPreferences).

#include "app/ui/PrefsTreeSheet.h"

namespace vessant::ui {

struct PREFS_SESSION;

// Page numbers in the order the pages are added.
enum PrefsPageNumber : int {
    kPageDisplay, kPageMonth, kPageColors, kPageInterface, kPagePrintMonth, kPageLocations,
    kPageAddLocation, kPageEditLocation, kPageShitot, kPageGregorian, kPageSystemInfo, kPrefsPageCount
};

class CPreferencesSheet : public CTreeSheet {
    Q_OBJECT
public:
    explicit CPreferencesSheet(PREFS_SESSION& session, QWidget* parent = nullptr);
};

} // namespace vessant::ui
