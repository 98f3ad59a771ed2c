/*
 * Turns property names and values into iCalendar content lines appended to a string the caller
 * owns. Text escapes a wide string and converts it to UTF-8, Raw passes the value as given, and
 * both go through Line, which folds any line too long.
 */
#include "dayview/IcsLines.h"

#include "platform/TextCodec.h"

namespace vessant {
namespace {

constexpr std::size_t kMostOctetsPerLine = 75; // without the CR LF

bool ContinuationByte(unsigned char byte) { return (byte & 0xC0) == 0x80; }

} // namespace

std::string IcsEscapeText(std::wstring_view text) {
    std::wstring escaped;
    escaped.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const wchar_t ch = text[i];
        switch (ch) {
        case L'\\': escaped += L"\\\\"; break;
        case L';': escaped += L"\\;"; break;
        case L',': escaped += L"\\,"; break;
        case L'\n': escaped += L"\\n"; break;
        case L'\r':
            escaped += L"\\n";
            // A CR followed by LF writes a single \n and skips the LF, so "two\r\nlines\rthree"
            // becomes "two\nlines\nthree" rather than gaining two breaks.
            if (i + 1 < text.size() && text[i + 1] == L'\n')
                ++i;
            break;
        default:
            // The format allows no other control character in a value; a tab stays.
            if (ch == L'\t' || !(ch < 0x20 || ch == 0x7F))
                escaped += ch;
            break;
        }
    }
    return platform::Utf8FromWide(escaped);
}

void CIcsLines::Raw(std::string_view name, std::string_view value) { Line(name, value); }

void CIcsLines::Text(std::string_view name, std::wstring_view value) { Line(name, IcsEscapeText(value)); }

void CIcsLines::Line(std::string_view name, std::string_view value) {
    // Only the octets from begin onward belong to this line, so only they are measured and, when
    // too long, cut back off and rewritten folded.
    const std::size_t begin = out_.size();
    out_.append(name).append(1, ':').append(value);
    // The limit counts the name and the colon too, not just the value.
    if (out_.size() - begin <= kMostOctetsPerLine) {
        out_.append("\r\n");
        return;
    }
    // Each physical line holds at most 75 octets; a continuation line's leading blank
    // counts among them.
    const std::string line = out_.substr(begin);
    out_.resize(begin);
    std::size_t start = 0;
    std::size_t room = kMostOctetsPerLine;
    // For a 160-octet line the first piece takes 75 octets, the next 74 plus the blank, and the
    // last 11 octets follow after a final blank.
    while (line.size() - start > room) {
        std::size_t cut = start + room;
        // Stepping back past UTF-8 continuation bytes puts the cut at the first byte of a
        // character, so that piece holds fewer octets than room allows.
        while (cut > start && ContinuationByte(static_cast<unsigned char>(line[cut])))
            --cut;
        out_.append(line, start, cut - start).append("\r\n ");
        start = cut;
        room = kMostOctetsPerLine - 1;
    }
    out_.append(line, start, std::string::npos).append("\r\n");
}

} // namespace vessant
