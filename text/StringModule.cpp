/*
 * Parses language module text, lines of "id<TAB>text" in UTF-8, into a map of wide strings, and
 * keeps the current module for the whole process. SetResourceModule stores each distinct module in
 * g_kept under a lock and publishes a pointer to it atomically. ResourceString and
 * CurrentModuleText read that pointer without the lock and fall back to the built-in texts. Kept
 * modules are never freed, so every returned text stays valid.
 */
#include "StringModule.h"

#include "BuiltinStrings.h"
#include "platform/TextCodec.h"

#include <atomic>
#include <charconv>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <system_error>
#include <vector>

namespace vessant {
namespace {

// Windows, panels and the tray keep references to the texts they show. A module that was
// current once is therefore kept for the life of the program, and a change of language only
// swaps which one is current: a text read before the change stays readable after it.
// Switching back and forth reuses the kept module of the same content instead of adding one.
std::mutex g_keptLock;
std::vector<std::unique_ptr<const StringModule>> g_kept;
// Null while the built-in texts are current; release stores pair with acquire loads, so a reader
// that sees a pointer sees the whole module.
std::atomic<const StringModule*> g_module{nullptr};
const std::wstring kEmpty;

std::string Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out.push_back(text[i]);
            continue;
        }
        switch (text[++i]) {
        case 'n': out.push_back('\n'); break;
        case 't': out.push_back('\t'); break;
        case '\\': out.push_back('\\'); break;
        default: out.push_back('\\'); out.push_back(text[i]); break;
        }
    }
    return out;
}

} // namespace

StringModule StringModule::Parse(const std::string& utf8Text) {
    StringModule module;
    std::string_view rest(utf8Text);
    if (rest.starts_with("\xEF\xBB\xBF"))
        rest.remove_prefix(3);
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = (end == std::string_view::npos) ? std::string_view() : rest.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // This is tested after the \r is dropped, so a CRLF blank line is skipped too.
        if (line.empty() || line.front() == '#')
            continue;
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos)
            continue;
        int id = 0;
        const auto idText = line.substr(0, tab);
        const auto [ptr, error] = std::from_chars(idText.data(), idText.data() + idText.size(), id);
        // from_chars takes no blanks or plus sign and reports overflow, the pointer test rejects
        // "133x", and id <= 0 rejects "-5" and "0".
        if (error != std::errc() || ptr != idText.data() + idText.size() || id <= 0)
            continue;
        // A repeated id keeps the later line; an empty text is stored as an empty string.
        module.texts_[id] = platform::WideFromUtf8(Unescape(line.substr(tab + 1)));
    }
    return module;
}

std::optional<StringModule> StringModule::Load(const std::filesystem::path& file) {
    // A folder opens like a file here but is no module.
    std::error_code error;
    // The error_code overload turns a missing path into false without throwing.
    if (!std::filesystem::is_regular_file(file, error))
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad())
        return std::nullopt;
    return Parse(bytes.str());
}

const std::wstring* StringModule::Find(int resourceId) const {
    const auto it = texts_.find(resourceId);
    return it == texts_.end() ? nullptr : &it->second;
}

bool operator==(const StringModule& a, const StringModule& b) { return a.texts_ == b.texts_; }

const std::wstring& ResourceString(int resourceId) {
    // A module's empty text is found and returned; only a missing id falls back.
    if (const StringModule* module = g_module.load(std::memory_order_acquire)) {
        if (const std::wstring* text = module->Find(resourceId))
            return *text;
    }
    const std::wstring* builtin = BuiltinWideString(resourceId);
    return builtin ? *builtin : kEmpty;
}

std::wstring_view CurrentModuleText(int resourceId) {
    // Unlike ResourceString, a current module gets no built-in fallback here.
    if (const StringModule* module = g_module.load(std::memory_order_acquire)) {
        const std::wstring* text = module->Find(resourceId);
        return text ? std::wstring_view(*text) : std::wstring_view();
    }
    const wchar_t* builtin = BuiltinString(resourceId);
    return builtin ? std::wstring_view(builtin) : std::wstring_view();
}

void SetResourceModule(std::optional<StringModule> module) {
    if (!module) {
        g_module.store(nullptr, std::memory_order_release);
        return;
    }
    const std::lock_guard lock(g_keptLock);
    // Whole maps are compared, so switching back to a language reuses its kept copy and
    // KeptModuleCount does not grow.
    for (const auto& kept : g_kept) {
        if (*kept == *module) {
            g_module.store(kept.get(), std::memory_order_release);
            return;
        }
    }
    g_kept.push_back(std::make_unique<const StringModule>(std::move(*module)));
    g_module.store(g_kept.back().get(), std::memory_order_release);
}

std::size_t KeptModuleCount() {
    const std::lock_guard lock(g_keptLock);
    return g_kept.size();
}

} // namespace vessant
