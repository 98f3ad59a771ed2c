#pragma once
// The content lines of an iCalendar file: UTF-8, every line ended by CR LF, a line longer
// than 75 octets folded onto continuation lines that begin with a blank, never inside a
// character, and the characters that separate values escaped in text.

#include <string>
#include <string_view>

namespace vessant {

// Text as an iCalendar TEXT value: backslash, semicolon and comma escaped, a line break
// (LF, CR LF or a lone CR) written as \n, other control characters dropped.
std::string IcsEscapeText(std::wstring_view text);

class CIcsLines {
public:
    explicit CIcsLines(std::string& out) : out_(out) {}

    // "NAME:value" with the value as it is given (dates, numbers, pre-escaped values).
    void Raw(std::string_view name, std::string_view value);
    // "NAME:value" with the value escaped as TEXT.
    void Text(std::string_view name, std::wstring_view value);

private:
    void Line(std::string_view name, std::string_view value);

    std::string& out_;
};

} // namespace vessant
