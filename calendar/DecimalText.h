#pragma once
// Whole numbers in decimal digits without the locale machinery of the C library: a year's
// export writes tens of thousands of them, and each std::to_wstring goes through vswprintf.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vessant {

// Room for every int64: a sign and 19 digits.
using DecimalBuffer = std::array<wchar_t, 20>;

// The digits of value, with a '-' when negative, written at the end of buffer.
inline std::wstring_view WriteDecimal(DecimalBuffer& buffer, std::int64_t value) {
    // Counting in the unsigned magnitude keeps the most negative value in range.
    std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::size_t at = buffer.size();
    do {
        buffer[--at] = static_cast<wchar_t>(L'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0)
        buffer[--at] = L'-';
    return {buffer.data() + at, buffer.size() - at};
}

inline void AppendDecimal(std::wstring& out, std::int64_t value) {
    DecimalBuffer buffer;
    out += WriteDecimal(buffer, value);
}

inline std::wstring DecimalText(std::int64_t value) {
    DecimalBuffer buffer;
    return std::wstring(WriteDecimal(buffer, value));
}

} // namespace vessant
