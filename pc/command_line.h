#pragma once
// The command line of either program, the same on every machine, read by the C library's
// getopt_long: options in any order, before, between or after the operands, "--" ending them.
// Both programs take -h, --help, -V, --version and --quiet; each adds its own options from a
// table of its own, a line an option.
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pc {

// The option that silences a program: no tones, no bell. The switch hands it on.
inline constexpr const char* kQuietOption = "--quiet";

// An option of a program's own table.
struct Option {
    std::string_view name;  // the long name with its dashes, "--rate"; taken only whole
    // The commands it goes with, each with its dashes, a blank between ("--rate --score"). Empty
    // for a command: an option that runs the program without the full screen.
    std::string_view goesWith = {};
    // What its value is called ("VALUE", given as "--beta VALUE" or "--beta=VALUE"); empty for
    // an option that takes none.
    std::string_view value = {};
};

struct CommandLine {
    bool help = false;
    bool version = false;
    bool quiet = false;  // no tones and no bell, in the program after the switch too
    std::string command;  // the program's own command given, "--rate"; empty for the full screen
    // The program's other options given, each with its value (empty for one that takes none);
    // of an option given twice, the last.
    std::map<std::string, std::string, std::less<>> options;
    std::vector<std::string> operands;  // in their order
    // What is wrong with the line, in the words of the usage error ("unknown argument \"x\"");
    // empty when nothing is.
    std::string fault;

    bool has(std::string_view option) const { return options.contains(option); }
    // The value of an option given, or `otherwise`.
    std::string_view value(std::string_view option, std::string_view otherwise = {}) const;
};

// Reads the arguments after the program's name against the shared options and `own`.
CommandLine ParseCommandLine(const std::vector<std::string>& args,
                             std::span<const Option> own = {});

// The usage error on standard error: "NAME: FAULT" and where to find the usage.
std::string UsageErrorText(std::string_view program, std::string_view fault);

}  // namespace pc
