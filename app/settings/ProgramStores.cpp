/*
 * Loads the program-wide stores from one data folder: shitot first, then options.ini with its
 * location hooks, then user events and reminders. The location hooks read and write the shared
 * location list through the options profile, and they check custom shitot against the shitot store
 * that is already loaded.
 */
#include "ProgramStores.h"

#include "locations/LocationList.h"
#include "userdata/EventList.h"
#include "userdata/Reminders.h"
#include "zmanim/ShitotStore.h"

namespace vessant {

LocationSectionHooks ProgramLocationHooks() {
    LocationSectionHooks hooks;
    hooks.read = [](const platform::ProfileFile& profile, OPTIONS_STRUCT& options) {
        LOCATION_LIST& list = ProgramLocations();
        // Rows naming a custom shita keep it when shitot.ini (loaded first) still has it.
        LoadLocations(list, profile,
                      {options.oldLocationRows != 0, options.freshFile != 0,
                       [](std::int32_t id) { return FindShita(id) != nullptr; }});
        // Copied back so that the options carry the row count and default index the list settled
        // on.
        options.locationRowsRead = list.rowsRead;
        options.defaultLocation = list.defaultIndex;
    };
    hooks.write = [](platform::ProfileFile& profile, const OPTIONS_STRUCT& options) {
        LOCATION_LIST& list = ProgramLocations();
        // A defaultLocation outside the list leaves the list's own default in place.
        if (options.defaultLocation >= 0 &&
            options.defaultLocation < static_cast<std::int32_t>(list.locations.size()))
            list.defaultIndex = options.defaultLocation;
        SaveLocations(list, profile);
    };
    return hooks;
}

STORE_LOAD_RESULT LoadProgramStores(const std::filesystem::path& dataFolder, bool saveOptions) {
    STORE_LOAD_RESULT result;

    SetShitotFolder(dataFolder);
    LoadShitot();
    result.shitot = ProgramShitot().ReadError();
    // A custom shita still named by a location cannot be deleted.
    ProgramShitot().SetShitaInUseQuery(
        [](std::int32_t id) { return LocationListUsesShita(ProgramLocations(), id); });

    COptionsStore& store = OptionsStore();
    store.SetDataFolder(dataFolder);
    store.ReadProgramVersion();
    store.SetLocationSection(ProgramLocationHooks());
    result.options = store.Load(saveOptions);
    // A read error is reported only as optionsRead, and no save is tried, since the store would
    // refuse it anyway.
    if (store.ReadError()) {
        result.optionsRead = store.ReadError();
        result.options.clear();
    } else if (saveOptions && !result.options) {
        // Saved only after a clean load, so a failed conversion is not followed by another write.
        result.options = store.SaveAll();
    }

    SetEventsFolder(dataFolder);
    // Emptied before loading from this folder.
    UserEvents().Clear();
    result.events = LoadUserEvents();

    SetRemindersFolder(dataFolder);
    result.reminders = LoadReminders();
    return result;
}

} // namespace vessant
