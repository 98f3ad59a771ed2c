/*
 * Converts between wide strings holding one code point per wchar_t and UTF-8, UTF-16LE and
 * Windows-1252 bytes. Decoders never fail: malformed input becomes U+FFFD, and a UTF-16LE variant
 * keeps lone surrogates as their raw unit, which the matching writer puts back so such text
 * survives a round trip. All UTF-16LE output goes through WriteUtf16Le, which writes into a buffer
 * sized at kMostUtf16LeBytesPerChar bytes a character; AppendUtf16Le grows a string that way and
 * trims it to the returned end.
 */
#include "TextCodec.h"

#include <array>
#include <cstdint>

namespace vessant::platform {
namespace {

// Substituted for every value that cannot be encoded or decoded, so no conversion ever fails.
constexpr wchar_t kReplacement = 0xFFFD;

// Chooses the sequence length from the code point's range and splits its bits over the bytes, e.g.
// U+05E9 becomes 0xD7 (0xC0 | 0x17) then 0xA9 (0x80 | 0x29); callers pass only valid code points.
void AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Rejects values above the Unicode range and the surrogate range D800-DFFF, which stand for no
// character on their own.
bool IsValidCodePoint(std::uint32_t cp) {
    return cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
}

// UTF-16LE to code points; an unpaired surrogate becomes U+FFFD or stays as it is.
std::wstring DecodeUtf16Le(std::string_view bytes, bool keepLoneSurrogates) {
    std::wstring out;
    out.reserve(bytes.size() / 2);
    // An odd trailing byte makes no unit and is dropped.
    const std::size_t units = bytes.size() / 2;
    auto unitAt = [&bytes](std::size_t k) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[2 * k])) |
               (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[2 * k + 1])) << 8);
    };
    for (std::size_t k = 0; k < units; ++k) {
        const std::uint32_t unit = unitAt(k);
        // A high surrogate pairs only when another unit follows; the last unit of the input cannot
        // pair.
        if (unit >= 0xD800 && unit <= 0xDBFF && k + 1 < units) {
            const std::uint32_t low = unitAt(k + 1);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // Example: D83D then DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                out.push_back(static_cast<wchar_t>(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00)));
                ++k;
                continue;
            }
        }
        // Reached by an unpaired high surrogate, a low surrogate without a high one, or any plain
        // unit.
        const bool lone = unit >= 0xD800 && unit <= 0xDFFF;
        out.push_back((lone && !keepLoneSurrogates) ? kReplacement : static_cast<wchar_t>(unit));
    }
    return out;
}

} // namespace

std::string Utf8FromWide(std::wstring_view text) {
    std::string out;
    out.reserve(text.size());
    for (wchar_t ch : text) {
        auto cp = static_cast<std::uint32_t>(ch);
        // A wchar_t may hold a surrogate or a value above 0x10FFFF, which UTF-8 must not carry.
        AppendUtf8(out, IsValidCodePoint(cp) ? cp : kReplacement);
    }
    return out;
}

std::wstring WideFromUtf8(std::string_view bytes) {
    std::wstring out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        int extra = 0;
        std::uint32_t cp = 0;
        // The lead byte's high bits give how many continuation bytes follow and its low bits start
        // the code point.
        if (lead < 0x80) { cp = lead; }
        else if ((lead & 0xE0) == 0xC0) { extra = 1; cp = lead & 0x1F; }
        else if ((lead & 0xF0) == 0xE0) { extra = 2; cp = lead & 0x0F; }
        else if ((lead & 0xF8) == 0xF0) { extra = 3; cp = lead & 0x07; }
        else { out.push_back(kReplacement); ++i; continue; }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            // A sequence cut off by the end of the input is malformed.
            if (i + static_cast<std::size_t>(k) >= bytes.size()) { ok = false; break; }
            const auto next = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) { ok = false; break; }
            cp = (cp << 6) | (next & 0x3F);
        }
        // The smallest code point each length may encode; anything lower is an overlong form, e.g.
        // C0 AF decodes to 0x2F, below 0x80.
        static constexpr std::array<std::uint32_t, 4> kMinimum{0, 0x80, 0x800, 0x10000};
        if (!ok || cp < kMinimum[static_cast<std::size_t>(extra)] || !IsValidCodePoint(cp)) {
            out.push_back(kReplacement);
            // Only the lead byte is consumed, so each byte of a bad sequence is looked at again:
            // ED A0 80 (an encoded surrogate) yields three U+FFFD.
            ++i;
            continue;
        }
        out.push_back(static_cast<wchar_t>(cp));
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

char* WriteUtf16Le(char* dest, std::wstring_view text) {
    // Nearly all text lies below the surrogates: blocks of such characters are one code
    // unit each, which the compiler narrows many at a time; a block holding anything else
    // goes through the general path below.
    constexpr std::size_t kBlock = 16;
    std::size_t done = 0;
    // Only whole blocks of 16 take the fast path; the first block holding a value at or above
    // 0xD800 ends it, and everything from there on goes one character at a time.
    while (done + kBlock <= text.size()) {
        const wchar_t* block = text.data() + done;
        bool simple = true;
        for (std::size_t k = 0; k < kBlock; ++k)
            simple &= static_cast<std::uint32_t>(block[k]) < 0xD800;
        if (!simple)
            break;
        for (std::size_t k = 0; k < kBlock; ++k) {
            const auto unit = static_cast<std::uint32_t>(block[k]);
            dest[2 * k] = static_cast<char>(unit & 0xFF);
            dest[2 * k + 1] = static_cast<char>(unit >> 8);
        }
        dest += 2 * kBlock;
        done += kBlock;
    }
    // A value from E000 to FFFF still takes one unit; surrogates and values above 0x10FFFF become
    // U+FFFD.
    for (const wchar_t ch : text.substr(done)) {
        auto cp = static_cast<std::uint32_t>(ch);
        if (cp < 0xD800) {
            dest = WriteUtf16LeUnit(dest, cp);
            continue;
        }
        if (!IsValidCodePoint(cp))
            cp = kReplacement;
        // Example: U+1F56F less 0x10000 is 0xF56F, giving D83D (0xF56F >> 10 = 0x3D) and DD6F
        // (0xF56F & 0x3FF = 0x16F).
        if (cp >= 0x10000) {
            cp -= 0x10000;
            dest = WriteUtf16LeUnit(dest, 0xD800 | (cp >> 10));
            dest = WriteUtf16LeUnit(dest, 0xDC00 | (cp & 0x3FF));
        } else {
            dest = WriteUtf16LeUnit(dest, cp);
        }
    }
    return dest;
}

void AppendUtf16Le(std::string& out, std::wstring_view text) {
    const std::size_t at = out.size();
    // Worst case is a surrogate pair for every character; e.g. three characters reserve 12 bytes.
    out.resize(at + kMostUtf16LeBytesPerChar * text.size());
    // Shrinks to what was written, e.g. to at + 8 when one of the three needed a pair.
    out.resize(static_cast<std::size_t>(WriteUtf16Le(out.data() + at, text) - out.data()));
}

std::string Utf16LeFromWide(std::wstring_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    AppendUtf16Le(out, text);
    return out;
}

std::wstring WideFromUtf16Le(std::string_view bytes) { return DecodeUtf16Le(bytes, false); }

std::wstring WideFromUtf16LeKeepingLoneSurrogates(std::string_view bytes) { return DecodeUtf16Le(bytes, true); }

void AppendUtf16LeKeepingLoneSurrogates(std::string& out, std::wstring_view text) {
    // Runs without a lone surrogate go through the fast writer; each lone one is its unit.
    std::size_t start = 0;
    // Runs to text.size() inclusive so the last run is flushed.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const bool lone = i < text.size() && static_cast<std::uint32_t>(text[i]) >= 0xD800 &&
                          static_cast<std::uint32_t>(text[i]) <= 0xDFFF;
        // Plain characters only extend the current run.
        if (!lone && i < text.size())
            continue;
        // The run before a lone surrogate cannot contain one, so AppendUtf16Le never replaces
        // anything in it.
        AppendUtf16Le(out, text.substr(start, i - start));
        if (lone) {
            const std::size_t at = out.size();
            out.resize(at + 2);
            // Written raw rather than through AppendUtf16Le, which would turn it into U+FFFD.
            WriteUtf16LeUnit(out.data() + at, static_cast<std::uint32_t>(text[i]));
        }
        start = i + 1;
    }
}

std::wstring WideFromWindows1252(std::string_view bytes) {
    // 0x80-0x9F; the unassigned 0x81, 0x8D, 0x8F, 0x90, 0x9D keep their own value.
    static constexpr std::array<wchar_t, 32> kHigh{
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    std::wstring out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        // Only 0x80-0x9F need the table; every other byte is the code point of the same value.
        out.push_back((b >= 0x80 && b < 0xA0) ? kHigh[b - 0x80] : static_cast<wchar_t>(b));
    }
    return out;
}

} // namespace vessant::platform
