// The location row parser, and the store's whole reading of a "locations" section (rows,
// markers, the rules that put rows right), on text decoded as the profile layer decodes it.

#include "fuzz/FuzzInput.h"
#include "locations/LocationList.h"
#include "locations/LocationRow.h"
#include "platform/ProfileFile.h"
#include "platform/TextCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vessant;
    const std::wstring row = platform::WideFromUtf16Le(fuzz::Bytes(data, size));
    const LOCATION_ROW parsed = ParseLocationRow(row);
    (void)LocationRowText(parsed.location, parsed.isDefault);

    platform::ProfileFile options;
    options.WriteString(kLocationsSection, L"0", row);
    options.WriteString(kLocationsSection, L"2", row);
    LOCATION_LIST list;
    LoadLocations(list, options, {size % 2 == 0, size % 3 == 0, [](std::int32_t) { return false; }});
    SaveLocations(list, options);
    (void)DefaultLocation(list);
    return 0;
}
