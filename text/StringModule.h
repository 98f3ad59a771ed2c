#pragma once
// String resources: the program's built-in English texts, optionally overridden by a
// language module file ("Vessant3_0d.lng"). The file format is described in
// text/TRANSLATING.md.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vessant {

class StringModule {
public:
    // Parses a module file; nullopt when it cannot be read. Malformed lines are skipped.
    static std::optional<StringModule> Load(const std::filesystem::path& file);
    static StringModule Parse(const std::string& utf8Text);

    // nullptr when the module has no text for the id.
    const std::wstring* Find(int resourceId) const;
    std::size_t size() const { return texts_.size(); }

    friend bool operator==(const StringModule& a, const StringModule& b);

private:
    std::map<int, std::wstring> texts_;
};

// The string of a resource id from the current resource module; the built-in English
// text when the module lacks it; empty for an unknown id.
const std::wstring& ResourceString(int resourceId);

// The text a table reload takes for a resource id: the current module's string when a
// module is in use (empty when the module lacks it), otherwise the built-in English text
// (empty for an unknown id). The built-in text is read from its table as it stands, without
// making the lasting string ResourceString hands out: a reload copies every slot's text anyway.
std::wstring_view CurrentModuleText(int resourceId);

// Makes a module the current resource module; nullopt returns to the built-in texts.
// Every text returned above stays valid after any later change: modules are kept for the
// life of the program (one copy of each content) and only the current one is swapped.
void SetResourceModule(std::optional<StringModule> module);

// How many distinct modules have been current so far (tests).
std::size_t KeptModuleCount();

} // namespace vessant
