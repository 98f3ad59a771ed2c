// The profile-file reader: any bytes parse, and what a profile writes reads back to the
// same bytes (the second save of a file changes nothing).

#include "fuzz/FuzzInput.h"
#include "platform/ProfileFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using vessant::platform::ProfileFile;
    const ProfileFile first = ProfileFile::FromBytes(vessant::fuzz::Bytes(data, size));
    for (const std::wstring& section : first.SectionNames())
        for (const std::wstring& key : first.KeyNames(section))
            (void)first.GetInt(section, key, 0);
    (void)first.AllSections();
    const std::string written = first.Serialize();
    const std::string again = ProfileFile::FromBytes(written).Serialize();
    if (again != written)
        std::abort(); // a save followed by a load and a save must be stable
    return 0;
}
