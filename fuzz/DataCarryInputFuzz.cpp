// The older generations' event and location files, read and converted record by record.

#include "fuzz/FuzzInput.h"
#include "transfer/convert/OldEventFile.h"
#include "transfer/convert/OldLocationFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vessant;
    using namespace vessant::transfer;
    const std::string_view bytes = fuzz::Bytes(data, size);
    // The same bytes are read both as an event file and as a location file.
    const OLD_EVENT_FILE events = ReadOldEventFile(bytes);
    // Each event record is converted twice, with the two flags of the pair swapped.
    for (const OLD_EVENT_RECORD& record : events.records)
        for (bool hebrew : {true, false})
            (void)ConvertOldEvent(record, {hebrew, !hebrew}, L"(no title)");
    const OLD_LOCATION_FILE locations = ReadOldLocationFile(bytes);
    // The size's parity picks the flag, so both settings are reached across inputs.
    for (const OLD_LOCATION_RECORD& record : locations.records)
        (void)ConvertOldLocation(record, size % 2 == 0);
    return 0;
}
