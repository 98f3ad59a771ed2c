// The language module reader: any text is a module, malformed lines are skipped.

#include "fuzz/FuzzInput.h"
#include "text/StringModule.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const vessant::StringModule module = vessant::StringModule::Parse(std::string(vessant::fuzz::Bytes(data, size)));
    for (int id : {0, 1, 405, 57344, 26500})
        (void)module.Find(id);
    return 0;
}
