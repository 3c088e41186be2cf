#include "pc/command_line.h"

#include <getopt.h>

#include <cstddef>
#include <unordered_map>
#include <utility>

namespace pc {
namespace {

// getopt_long's codes for the options without a letter; those of a program's own table follow,
// by their place in it.
constexpr int kQuietCode = 256;
constexpr int kOwnCode = 257;
// getopt_long's code for an operand, returned in its place because the option letters begin
// with "-"; with ":" after it, a missing value is told apart from an unknown option.
constexpr int kOperandCode = 1;
constexpr const char* kLetters = "-:hV";

bool GoesWith(const Option& option, std::string_view command) {
    std::string_view rest = option.goesWith;
    while (!rest.empty()) {
        const std::size_t blank = rest.find(' ');
        if (rest.substr(0, blank) == command) return true;
        rest = blank == std::string_view::npos ? "" : rest.substr(blank + 1);
    }
    return false;
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// The name of a long option as given, without its dashes and its value: "csv" of "--csv=x".
std::string_view LongName(std::string_view argument) {
    argument.remove_prefix(2);
    return argument.substr(0, argument.find('='));
}

// A negative number, such as the moneyline "-150", is an operand or a value, never the
// letters of options: neither program has an option letter that is a digit.
bool IsNegativeNumber(std::string_view argument) {
    if (argument.size() < 2 || argument[0] != '-') return false;
    const std::string_view number = argument.substr(1);
    return number.find_first_not_of("0123456789.") == std::string_view::npos &&
           number.find_first_of("0123456789") != std::string_view::npos &&
           number.find('.') == number.rfind('.');
}

// getopt_long takes an argument that starts with "-" for options: a negative number goes in
// with a mark before it, which makes it an operand (or an option's value), and comes out
// again as it was given.
constexpr char kNumberMark = '#';

// The line as getopt_long reads it, before the options are checked against each other.
struct Reading {
    CommandLine line;
    std::vector<const Option*> given;  // the program's own options, in their order
    std::string unknown;               // the first argument that is no option
    std::string needsValue;            // the first option whose value is missing
};

Reading Read(const std::vector<std::string>& args, std::span<const Option> own) {
    // getopt_long takes the long names without their dashes, each ended by a NUL.
    std::vector<std::string> names;
    for (const Option& o : own) names.emplace_back(o.name.substr(2));
    std::vector<::option> longs = {{"help", no_argument, nullptr, 'h'},
                                   {"version", no_argument, nullptr, 'V'},
                                   {kQuietOption + 2, no_argument, nullptr, kQuietCode}};
    for (std::size_t i = 0; i < own.size(); ++i)
        longs.push_back({names[i].c_str(), own[i].value.empty() ? no_argument : required_argument,
                         nullptr, kOwnCode + static_cast<int>(i)});
    longs.push_back({nullptr, 0, nullptr, 0});
    // getopt_long takes the arguments as the C library's argv, which it may write to.
    std::vector<std::string> texts{"program"};
    for (const std::string& arg : args)
        texts.push_back(IsNegativeNumber(arg) ? kNumberMark + arg : arg);
    std::vector<char*> argv;
    argv.reserve(texts.size() + 1);
    for (std::string& t : texts) argv.push_back(t.data());
    argv.push_back(nullptr);
    const int argc = static_cast<int>(texts.size());

    // An operand or a value as it was given: those of the arguments that went in marked are
    // known by where getopt_long points. Looked up, not searched for: a line may name a
    // hundred thousand cards.
    std::unordered_map<const char*, const std::string*> marked;
    for (std::size_t i = 1; i < texts.size(); ++i)
        if (IsNegativeNumber(args[i - 1])) marked.emplace(argv[i], &args[i - 1]);
    const auto given = [&](const char* text) -> std::string {
        const auto found = marked.find(text);
        return found == marked.end() ? std::string(text) : *found->second;
    };

    Reading r;
    opterr = 0;  // the program words its faults itself
    optind = 0;  // from the start, every time (0 makes glibc and mingw-w64 both start afresh)
    for (;;) {
        const int at = optind == 0 ? 1 : optind;  // the argument getopt_long reads now
        int index = -1;
        const int code = getopt_long(argc, argv.data(), kLetters, longs.data(), &index);
        if (code == -1) break;
        const std::string_view argument = argv[static_cast<std::size_t>(at)];
        const bool isLong = argument.starts_with("--");
        // getopt_long would take an abbreviation, which a new option could make ambiguous and
        // so break a script that used it: an option counts only by its whole name.
        const bool whole = !isLong || index < 0 ||
                           LongName(argument) == longs[static_cast<std::size_t>(index)].name;
        if (!whole) {
            if (r.unknown.empty()) r.unknown = argument;
        } else if (code == kOperandCode) {
            r.line.operands.push_back(given(optarg));
        } else if (code == 'h') {
            r.line.help = true;
        } else if (code == 'V') {
            r.line.version = true;
        } else if (code == kQuietCode) {
            r.line.quiet = true;
        } else if (code >= kOwnCode) {
            const Option& option = own[static_cast<std::size_t>(code - kOwnCode)];
            r.given.push_back(&option);
            r.line.options[std::string(option.name)] = optarg ? given(optarg) : "";
        } else if (code == ':' && argument.find('=') == std::string_view::npos) {
            if (r.needsValue.empty()) r.needsValue = argument;
        } else if (r.unknown.empty()) {
            // A value given to an option that takes none ("--csv=x", which mingw-w64 tells by
            // ':' and glibc by '?') is refused whole; an unknown letter, by itself.
            r.unknown =
                isLong ? std::string(argument) : std::string("-") + static_cast<char>(optopt);
        }
    }
    for (int i = optind; i < argc; ++i)
        r.line.operands.push_back(given(argv[static_cast<std::size_t>(i)]));
    return r;
}

}  // namespace

std::string_view CommandLine::value(std::string_view option, std::string_view otherwise) const {
    const auto found = options.find(option);
    return found == options.end() ? otherwise : std::string_view(found->second);
}

CommandLine ParseCommandLine(const std::vector<std::string>& args, std::span<const Option> own) {
    Reading r = Read(args, own);
    CommandLine& line = r.line;
    auto fault = [&](std::string what) {
        line.fault = std::move(what);
        return line;
    };
    auto refused = [&](std::string_view what) {
        return fault(line.command.empty()
                         ? "unknown argument " + Quoted(what)
                         : "unknown option " + Quoted(what) + " for " + line.command);
    };
    for (const Option* option : r.given) {
        if (!option->goesWith.empty()) continue;
        if (!line.command.empty() && line.command != option->name)
            return fault(line.command + " and " + std::string(option->name) +
                         " cannot be given together");
        line.command = option->name;
    }
    if (!r.unknown.empty()) return refused(r.unknown);
    if (!r.needsValue.empty()) return fault("option " + Quoted(r.needsValue) + " needs a value");
    for (const Option* option : r.given)
        if (!option->goesWith.empty() && !GoesWith(*option, line.command))
            return refused(option->name);
    if (line.command.empty() && !line.operands.empty()) return refused(line.operands.front());
    return line;
}

std::string UsageErrorText(std::string_view program, std::string_view fault) {
    return std::string(program) + ": " + std::string(fault) + "\nTry \"" + std::string(program) +
           " --help\".\n";
}

}  // namespace pc
