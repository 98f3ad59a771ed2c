// The command line's argument parser and its date parser: words split at NUL bytes. A
// wrong command line is refused with CliError, never anything worse.

#include "cli/CliArgs.h"
#include "cli/DateArgument.h"
#include "calendar/DateOperations.h"
#include "fuzz/FuzzInput.h"
#include "text/Language.h"

#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vessant;
    static const bool english = (LoadLanguage(kLanguageEnglish), true);
    (void)english;
    const std::string_view bytes = fuzz::Bytes(data, size);
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start <= bytes.size()) {
        const std::size_t end = bytes.find('\0', start);
        words.emplace_back(bytes.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    try {
        (void)cli::ParseArgs(words);
    } catch (const cli::CliError&) {
    }
    for (int transition = 1; transition <= 3; ++transition) {
        DATE_STRUCT date;
        SetTransition(date, transition);
        std::string error;
        (void)cli::ParseDateArgument(words.front(), date, error);
    }
    return 0;
}
