// The user's files as the stores load them from disk: the same bytes as events.ini,
// reminders.ini, shitot.ini and options.ini (with its locations), and a save of each list
// that must read back with as many entries.

#include "app/settings/OptionsStore.h"
#include "fuzz/FuzzInput.h"
#include "locations/LocationList.h"
#include "text/Language.h"
#include "userdata/EventList.h"
#include "userdata/ReminderFile.h"
#include "zmanim/ShitotStore.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vessant;
    static const bool english = (LoadLanguage(kLanguageEnglish), true);
    (void)english;
    const std::string_view bytes = fuzz::Bytes(data, size);
    const std::filesystem::path folder = fuzz::ScratchFolder();
    for (const char* name : {"events.ini", "reminders.ini", "shitot.ini", "options.ini"})
        fuzz::WriteScratchFile(name, bytes);

    CEventList events;
    events.SetFolder(folder);
    if (events.Load())
        std::abort();
    CEventList reread;
    fuzz::WriteScratchFile("events.ini", events.Serialize());
    reread.SetFolder(folder);
    if (reread.Load() || reread.Count() != events.Count())
        std::abort(); // every event written must come back

    const std::vector<_reminder> reminders = ReadReminders(folder / "reminders.ini");
    std::vector<const _reminder*> pointers;
    for (const _reminder& r : reminders)
        pointers.push_back(&r);
    (void)SerializeReminders(pointers);

    CShitotStore shitot;
    shitot.SetShitotFolder(folder);
    shitot.LoadShitot();

    COptionsStore store;
    store.SetDataFolder(folder);
    LOCATION_LIST locations;
    store.SetLocationSection({[&](const platform::ProfileFile& profile, OPTIONS_STRUCT& options) {
                                  LoadLocations(locations, profile,
                                                {options.oldLocationRows != 0, options.freshFile != 0,
                                                 [&](std::int32_t id) { return shitot.FindShita(id) != nullptr; }});
                              },
                              [&](platform::ProfileFile& profile, const OPTIONS_STRUCT&) { SaveLocations(locations, profile); }});
    (void)store.Load(false);
    (void)store.profile().Serialize();
    return 0;
}
