/*
 * Turns the words of a command line into CLI_ARGS and reports each misuse through UsageError with
 * a localized message from Say. One pass sorts the words. The first non-option word is the
 * command. Options are taken by long or short name, with a value after '=' or in the next word.
 * Every other word is positional. Whether each option belongs to the command is checked only after
 * the whole line is read, since options may come before the command. Then "help NAME" becomes a
 * help request for that command, and conflicting pairs of options are refused.
 */
#include "cli/CliArgs.h"

#include "cli/CliText.h"
#include "cli/CliTextIds.h"
#include "cli/IcsTextIds.h"
#include "zmanim/Shita.h"

#include <charconv>
#include <initializer_list>
#include <string_view>

namespace vessant::cli {
namespace {

// Pairs a command word, as typed, with its Command. ParseArgs looks words up in this table, and
// CommandName looks the other way.
struct COMMAND_NAME {
    const char* name;
    Command command;
};

constexpr COMMAND_NAME kCommands[] = {
    {"day", Command::Day},       {"month", Command::Month},   {"year", Command::Year},
    {"zmanim", Command::Zmanim}, {"export", Command::Export}, {"ics", Command::Ics},     {"help", Command::Help},
    {"version", Command::Version},
};

enum class Value { None, Text, Number };

// Which commands take an option; an empty list: every command.
struct OPTION {
    // The long name. ParseArgs stores every value under it, whatever spelling was typed.
    const char* name;
    // nullptr when the option has no short form.
    const char* shortName;
    // None marks a flag that refuses a value. Number values are parsed and range-checked as soon
    // as they are read. Text values are kept as typed.
    Value value;
    std::initializer_list<Command> commands;
};

// "--version" is not in this table; ParseArgs handles it before any lookup.
const OPTION kOptions[] = {
    {"--help", "-h", Value::None, {}},
    {"--place", nullptr, Value::Text, {Command::Day, Command::Month, Command::Zmanim, Command::Export, Command::Ics}},
    {"--row", nullptr, Value::Text, {Command::Day, Command::Month, Command::Zmanim, Command::Export, Command::Ics}},
    {"--zone", nullptr, Value::Text, {Command::Day, Command::Month, Command::Zmanim, Command::Export, Command::Ics}},
    {"--clock", nullptr, Value::Number, {Command::Day, Command::Month, Command::Zmanim, Command::Export}},
    {"--lang", nullptr, Value::Number, {}},
    {"--rite", nullptr, Value::Number, {Command::Day, Command::Month}},
    {"--from", nullptr, Value::Text, {Command::Ics}},
    {"--to", nullptr, Value::Text, {Command::Ics}},
    {"--months", nullptr, Value::Number, {Command::Ics}},
    {"--include", nullptr, Value::Text, {Command::Ics}},
    {"--transition", nullptr, Value::Number, {}},
    {"--json", nullptr, Value::None, {Command::Day, Command::Year, Command::Zmanim}},
    {"--hebrew", nullptr, Value::None, {Command::Month}},
    {"--civil", nullptr, Value::None, {Command::Month}},
    {"--width", nullptr, Value::Number, {Command::Month}},
    {"--shita", nullptr, Value::Number, {Command::Day, Command::Zmanim}},
    {"--all", nullptr, Value::None, {Command::Zmanim}},
    {"--year", nullptr, Value::Number, {Command::Export}},
    {"--date", nullptr, Value::Text, {Command::Export}},
    {"--output", "-o", Value::Text, {Command::Export, Command::Ics}},
};

// Matches the whole word against the long or short name. The caller has already cut off any
// "=value".
const OPTION* FindOption(std::string_view word) {
    for (const OPTION& option : kOptions)
        if (word == option.name || (option.shortName && word == option.shortName))
            return &option;
    return nullptr;
}

// Accepts one leading '+', which std::from_chars would reject. Refuses empty text, text with
// trailing characters ("12x" stops at 'x', so end != last) and values out of int range, which
// from_chars reports as an error.
int NumberValue(const std::string& option, const std::string& text) {
    int value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (!text.empty() && *first == '+')
        ++first;
    const auto [end, error] = std::from_chars(first, last, value);
    if (text.empty() || error != std::errc() || end != last)
        UsageError(Say(kIdErrNotANumber, {Wide(option), Wide(text)}));
    return value;
}

// Both bounds are inclusive.
void CheckRange(const std::string& option, int value, int low, int high) {
    if (value < low || value > high)
        UsageError(Say(kIdErrOutOfRange, {Wide(option), low, high, value}));
}

// A repeated option overwrites the earlier value, so the last one typed wins. Number options are
// checked here, at once. --clock allows only 12 or 24, and --shita must name a shita that
// IsShitaId accepts. Each field is set only when its option is given, which the conflict checks at
// the end of ParseArgs test.
void Store(CLI_ARGS& args, const std::string& name, const std::string& text) {
    if (name == "--place") args.place = text;
    else if (name == "--row") args.row = text;
    else if (name == "--zone") args.zone = text;
    else if (name == "--date") args.date = text;
    else if (name == "--output") args.output = text;
    else if (name == "--from") args.from = text;
    else if (name == "--to") args.to = text;
    else if (name == "--include") args.include = text;
    else if (name == "--months") {
        args.months = NumberValue(name, text);
        CheckRange(name, *args.months, 1, 1200);
    }
    else if (name == "--clock") {
        const int clock = NumberValue(name, text);
        if (clock != 12 && clock != 24)
            UsageError(Say(kIdErrClock, {Wide(text)}));
        args.clock = clock;
    } else if (name == "--lang") {
        args.language = NumberValue(name, text);
        CheckRange(name, *args.language, 0, 0x3FF);
    } else if (name == "--rite") {
        args.rite = NumberValue(name, text);
        CheckRange(name, *args.rite, 0, 3);
    } else if (name == "--transition") {
        args.transition = NumberValue(name, text);
        CheckRange(name, *args.transition, 1, 3);
    } else if (name == "--year") {
        args.year = NumberValue(name, text);
        CheckRange(name, *args.year, 1, 9999);
    } else if (name == "--shita") {
        args.shita = NumberValue(name, text);
        if (!IsShitaId(*args.shita))
            UsageError(Say(kIdErrShitaOption, {Wide(text)}));
    } else if (name == "--width") {
        args.width = NumberValue(name, text);
        CheckRange(name, *args.width, 36, 1000);
    }
}

// Setting a flag again changes nothing, so a repeated flag is harmless.
void SetFlag(CLI_ARGS& args, const std::string& name) {
    if (name == "--help") args.help = true;
    else if (name == "--json") args.json = true;
    else if (name == "--hebrew") args.hebrewMonth = true;
    else if (name == "--civil") args.civilMonth = true;
    else if (name == "--all") args.allZmanim = true;
}

// An empty command list lets the option go with every command, as with --help, --lang and
// --transition.
bool Allows(const OPTION& option, Command command) {
    if (option.commands.size() == 0)
        return true;
    for (const Command c : option.commands)
        if (c == command)
            return true;
    return false;
}

} // namespace

// Gives "" for a command not in the table, such as Command::None.
const char* CommandName(Command command) {
    for (const COMMAND_NAME& c : kCommands)
        if (c.command == command)
            return c.name;
    return "";
}

CLI_ARGS ParseArgs(const std::vector<std::string>& words) {
    CLI_ARGS args;
    struct SEEN {
        const OPTION* option;
        std::string typed;
    };
    std::vector<SEEN> seen;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        // A dash followed by a digit, as in "-5", is a value and not an option, so negative
        // numbers pass as words. A lone "-" is a word as well. After "--", every word is a word.
        const bool looksLikeOption = !optionsEnded && word.size() > 1 && word[0] == '-' &&
                                     !(word[1] >= '0' && word[1] <= '9');
        // Only the first "--" ends the options; any later "--" is kept as a positional word.
        if (!optionsEnded && word == "--") {
            optionsEnded = true;
            continue;
        }
        if (!looksLikeOption) {
            // Only the first plain word before "--" is taken as the command, and an unknown one is
            // an error. Later words, and every word after "--", are positional.
            if (args.command == Command::None && !optionsEnded) {
                for (const COMMAND_NAME& c : kCommands)
                    if (word == c.name)
                        args.command = c.command;
                if (args.command == Command::None)
                    UsageError(Say(kIdErrUnknownCommand, {Wide(word)}));
                args.commandName = word;
                continue;
            }
            args.positional.push_back(word);
            continue;
        }
        // "--version" chooses the Version command only when no command is set yet; after "day" it
        // is ignored. "--version=x" is not matched here and fails as an unknown option.
        if (word == "--version") {
            if (args.command == Command::None)
                args.command = Command::Version;
            continue;
        }
        // The word is split at the first '=', so "--place=a=b" gives the name "--place" and the
        // value "a=b".
        const std::size_t equals = word.find('=');
        const std::string name = word.substr(0, equals);
        const OPTION* option = FindOption(name);
        if (!option)
            UsageError(Say(kIdErrUnknownOption, {Wide(name)}));
        const std::string canonical = option->name;
        if (option->value == Value::None) {
            if (equals != std::string::npos)
                UsageError(Say(kIdErrTakesNoValue, {Wide(canonical)}));
            SetFlag(args, canonical);
        } else {
            std::string value;
            if (equals != std::string::npos) {
                value = word.substr(equals + 1);
            } else {
                // The next word is taken as the value even when it starts with a dash; only the
                // end of the line is refused.
                if (i + 1 >= words.size())
                    UsageError(Say(kIdErrNeedsValue, {Wide(name)}));
                value = words[++i];
            }
            Store(args, canonical, value);
        }
        // The typed spelling is kept so that the later message names the option as the user wrote
        // it.
        seen.push_back({option, name});
    }

    // The help path returns before the per-command option checks and the conflict checks. "help
    // day" becomes help for day. Help for help or for version is refused. A bare "help" leaves the
    // command None, with help set.
    if (args.command == Command::Help) {
        args.help = true;
        // "help day" asks for the help of the command named.
        if (!args.positional.empty()) {
            Command target = Command::None;
            for (const COMMAND_NAME& c : kCommands)
                if (args.positional[0] == c.name)
                    target = c.command;
            if (target == Command::None || target == Command::Help || target == Command::Version)
                UsageError(Say(kIdErrNoHelp, {Wide(args.positional[0])}));
            args.command = target;
            args.commandName = args.positional[0];
            args.positional.clear();
        } else {
            args.command = Command::None;
        }
        return args;
    }
    // --help, and a version request, skip all the checks below.
    if (args.help || args.command == Command::Version)
        return args;
    if (args.command == Command::None)
        UsageError(Say(kIdErrNoCommand));

    // Checked only now, because the command may come after its options on the line.
    for (const SEEN& s : seen)
        if (!Allows(*s.option, args.command))
            UsageError(Say(kIdErrNotOptionOf, {Wide(s.typed), Wide(args.commandName)}));
    // Pairs of options that pick the same thing in two ways may not both be given.
    if (args.place && args.row)
        UsageError(Say(kIdErrPlaceAndRow));
    if (args.hebrewMonth && args.civilMonth)
        UsageError(Say(kIdErrHebrewAndCivil));
    if (args.year && args.date)
        UsageError(Say(kIdErrYearAndDate));
    // export and ics take all of their input from options, so a stray word is refused.
    if (args.command == Command::Export && !args.positional.empty())
        UsageError(Say(kIdErrExportWords));
    if (args.command == Command::Ics && !args.positional.empty())
        UsageError(Say(kIdErrIcsWords));
    if (args.to && args.months)
        UsageError(Say(kIdErrToAndMonths));
    return args;
}

} // namespace vessant::cli
