#include "BuiltinStrings.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <iterator>
#include <memory>

namespace vessant {
namespace {

struct BuiltinText {
    int id;
    const wchar_t* text;
};

// One row per string-resource id, in ascending id order.
constexpr BuiltinText kBuiltinTexts[] = {
#include "BuiltinStrings.inc"
};

static_assert(std::is_sorted(std::begin(kBuiltinTexts), std::end(kBuiltinTexts),
                             [](const BuiltinText& a, const BuiltinText& b) { return a.id < b.id; }),
              "BuiltinStrings.inc must be in ascending id order");

constexpr std::size_t kBuiltinCount = std::size(kBuiltinTexts);

// The row of an id, or kBuiltinCount when the program has no text for it.
std::size_t RowOf(int resourceId) {
    const auto it = std::lower_bound(std::begin(kBuiltinTexts), std::end(kBuiltinTexts), resourceId,
                                     [](const BuiltinText& row, int id) { return row.id < id; });
    return (it != std::end(kBuiltinTexts) && it->id == resourceId)
               ? static_cast<std::size_t>(it - std::begin(kBuiltinTexts))
               : kBuiltinCount;
}

// One string per row, made the first time a reader asks. The reminder thread reads texts
// as the window does, so the slots are published with a compare-and-swap: a thread that
// loses the race drops its copy and takes the winner's. The owner frees them at exit.
struct WideTexts {
    std::array<std::atomic<const std::wstring*>, kBuiltinCount> row{};
    ~WideTexts() {
        for (auto& text : row)
            delete text.load(std::memory_order_acquire);
    }
};

WideTexts& Wide() {
    static WideTexts texts;
    return texts;
}

} // namespace

const wchar_t* BuiltinString(int resourceId) {
    const std::size_t row = RowOf(resourceId);
    return row < kBuiltinCount ? kBuiltinTexts[row].text : nullptr;
}

const std::wstring* BuiltinWideString(int resourceId) {
    const std::size_t row = RowOf(resourceId);
    if (row == kBuiltinCount)
        return nullptr;
    std::atomic<const std::wstring*>& slot = Wide().row[row];
    if (const std::wstring* made = slot.load(std::memory_order_acquire))
        return made;
    auto fresh = std::make_unique<const std::wstring>(kBuiltinTexts[row].text);
    const std::wstring* expected = nullptr;
    if (slot.compare_exchange_strong(expected, fresh.get(), std::memory_order_acq_rel))
        return fresh.release();
    return expected;
}

} // namespace vessant
