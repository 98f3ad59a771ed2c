#pragma once
// What the pages of the preferences sheet share while it is open: their own copy of the
// settings (the program's settings change only when the sheet closes with OK), the live
// location list and shita store (which save themselves at every change, as they always
// do), and the choices that act only on OK.

#include "app/settings/OptionsStore.h"
#include "locations/LocationList.h"
#include "zmanim/ShitotStore.h"

#include <filesystem>
#include <optional>
#include <vector>

class QWidget;

namespace vessant::ui {

struct PREFS_SESSION {
    PREFS_SESSION(COptionsStore& store, LOCATION_LIST& locations, CShitotStore& shitot);

    COptionsStore& store;
    LOCATION_LIST& locations;
    CShitotStore& shitot;
    OPTIONS_STRUCT options;                // the pages' copies of the settings
    std::optional<LOC_STRUCT> chosenDefault; // chosen on the Locations page, applied on OK
    bool storesChanged = false;            // a location or a custom shita was changed and saved
    std::optional<bool> autostart;         // the shortcuts as ticked, written on OK
    std::optional<bool> desktopShortcut;
    std::vector<std::filesystem::path> languageFolders; // empty: where the program looks

    // Saves a change of the location list at once (with the settings as they were before
    // the sheet opened), reporting a failure to the user.
    void SaveLocationChange(QWidget* parent);
    // The default location after the sheet: the chosen one where it still is in the list,
    // else the list's own default.
    int ResolvedDefaultIndex() const;
};

} // namespace vessant::ui
