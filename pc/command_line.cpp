#include "pc/command_line.h"

#include <string_view>


namespace pc {
namespace {

struct Option {
    std::string_view shortName;  // empty for an option that has none
    std::string_view longName;
    bool CommandLine::*flag;
};

// A new option is a line here and a member of CommandLine.
constexpr Option kOptions[] = {
    {"-h", "--help", &CommandLine::help},
    {"-V", "--version", &CommandLine::version},
    {"", kQuietOption, &CommandLine::quiet},
};

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    for (const std::string& arg : args) {
        const Option* found = nullptr;
        for (const Option& o : kOptions)
            if ((!o.shortName.empty() && arg == o.shortName) || arg == o.longName) found = &o;
        if (found == nullptr) {
            line.unknown = arg;
            break;
        }
        line.*found->flag = true;
    }
    return line;
}

}  // namespace pc
