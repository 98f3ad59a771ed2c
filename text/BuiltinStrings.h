#pragma once
// The program's own English texts, by string-resource id.

#include <string>

namespace vessant {

// nullptr when the program has no text for the id.
const wchar_t* BuiltinString(int resourceId);

// The same text as a string that lives as long as the program, made on first use; nullptr
// when the program has no text for the id. Safe to call from any thread: each text is made
// once, and a reader never sees one half made.
const std::wstring* BuiltinWideString(int resourceId);

} // namespace vessant
