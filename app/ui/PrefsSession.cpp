#include "app/ui/PrefsSession.h"

#include "app/ui/Messages.h"

#include <algorithm>

namespace vessant::ui {

PREFS_SESSION::PREFS_SESSION(COptionsStore& s, LOCATION_LIST& l, CShitotStore& sh)
    : store(s), locations(l), shitot(sh), options(s.options()) {}

void PREFS_SESSION::SaveLocationChange(QWidget* parent) {
    storesChanged = true;
    // The store writes the default from the settings record, which must follow the list
    // now that rows moved.
    store.options().defaultLocation = locations.defaultIndex;
    options.defaultLocation = locations.defaultIndex;
    if (const std::error_code error = store.SaveAll())
        ReportSaveFailure(parent, store.options().iniPath, error);
}

int PREFS_SESSION::ResolvedDefaultIndex() const {
    const auto& list = locations.locations;
    if (chosenDefault) {
        // Equal records are interchangeable, so the first equal one will do.
        const auto it = std::find(list.begin(), list.end(), *chosenDefault);
        if (it != list.end())
            return static_cast<int>(it - list.begin());
    }
    const int index = locations.defaultIndex;
    return index >= 0 && index < static_cast<int>(list.size()) ? index : 0;
}

} // namespace vessant::ui
