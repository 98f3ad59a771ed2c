/*
 * Fills a printf-like pattern from a list of arguments, each a number or a text, without the C
 * library. FormatTemplate reads the pattern once and takes the arguments in order. It knows only
 * %d and %s, with an optional 0 flag and a width, plus %% for a literal percent sign. AppendNumber
 * and AppendText right-align each value to the width. Anything else after a percent sign is copied
 * as written. A conversion with no argument left writes nothing, and arguments left over are
 * ignored.
 */
#include "calendar/TextTemplate.h"

#include "calendar/DecimalText.h"

#include <algorithm>

namespace vessant {
namespace {

// A width beyond this is a broken template, not a layout request.
constexpr int kMaxWidth = 64;

// Pads the digits to the width, with spaces or zeros. With zeros, a negative value keeps its sign
// in front: the '-' goes first, then the zeros, then the digits from index 1 on, past the sign.
// For example, -5 with width 3: the digits "-5" are 2 long, so one zero goes in and the result is
// "-05". A width no larger than the digits adds nothing, so %02d of -5 stays "-5".
void AppendNumber(std::wstring& out, int value, int width, bool zeroPad) {
    const std::wstring digits = DecimalText(value);
    const int length = static_cast<int>(digits.size());
    if (width > length) {
        const auto padding = static_cast<std::size_t>(width - length);
        if (zeroPad && value < 0) {
            out += L'-';
            out.append(padding, L'0');
            out.append(digits, 1);
            return;
        }
        out.append(padding, zeroPad ? L'0' : L' ');
    }
    out += digits;
}

// Text is padded only with spaces; a 0 flag has no effect on it.
void AppendText(std::wstring& out, std::wstring_view text, int width) {
    const int length = static_cast<int>(text.size());
    if (width > length)
        out.append(static_cast<std::size_t>(width - length), L' ');
    out += text;
}

} // namespace

std::wstring FormatTemplate(std::wstring_view pattern, std::initializer_list<TemplateArg> args) {
    std::wstring out;
    out.reserve(pattern.size() + 16);
    auto next = args.begin();
    std::size_t i = 0;
    while (i < pattern.size()) {
        const wchar_t c = pattern[i];
        if (c != L'%') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == L'%') {
            out += L'%';
            i += 2;
            continue;
        }
        std::size_t j = i + 1;
        bool zeroPad = false;
        if (j < pattern.size() && pattern[j] == L'0') {
            zeroPad = true;
            ++j;
        }
        int width = 0;
        while (j < pattern.size() && pattern[j] >= L'0' && pattern[j] <= L'9') {
            // Capping at every digit keeps a long run of digits from overflowing int;
            // "%999999999d" gives a width of 64.
            width = std::min(kMaxWidth, width * 10 + static_cast<int>(pattern[j] - L'0'));
            ++j;
        }
        if (j >= pattern.size() || (pattern[j] != L'd' && pattern[j] != L's')) {
            // Only the percent sign is used up here, so any 0 flag and width digits after it are
            // then copied as ordinary characters.
            out += c; // not a conversion we fill: copy the percent sign and go on
            ++i;
            continue;
        }
        // A conversion with no argument left is still read past, so the rest of the pattern is
        // copied.
        if (next != args.end()) {
            if (next->IsText())
                AppendText(out, next->Text(), width);
            else
                AppendNumber(out, next->Number(), width, zeroPad && pattern[j] == L'd');
            ++next;
        }
        i = j + 1;
    }
    return out;
}

} // namespace vessant
