#pragma once
// The command line of either program, the same on every machine: the options it knows, each by
// a short and a long name.
#include <optional>
#include <string>
#include <vector>

namespace pc {

// The option that silences a program: no tones, no bell. The switch hands it on.
inline constexpr const char* kQuietOption = "--quiet";

struct CommandLine {
    bool help = false;
    bool version = false;
    bool quiet = false;  // no tones and no bell, in the program after the switch too
    // The first argument that is no option of the program (an empty one too), if any.
    std::optional<std::string> unknown;
};

CommandLine ParseCommandLine(const std::vector<std::string>& args);

}  // namespace pc
