#pragma once
// Running a command for a test: a program named by its absolute path with a fixed list of
// arguments, no shell in between, given bytes on its standard input; what it writes is kept.
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

struct CommandResult {
    bool started = false;
    std::string why;  // why it did not start
    int status = -1;  // the exit status, or 128 + the signal that ended it
    std::string out, err;
};

// `args` are the arguments after the program's name. The command gets this program's
// environment, with `settings` ("NAME=value") in place of any of the same names.
CommandResult RunCommand(const std::string& path, const std::vector<std::string>& args,
                         std::string_view input, const std::vector<std::string>& settings = {});

// The absolute path of a program on the PATH or in the system's own sbin folders, "" when it
// is in none of them.
std::string FindProgram(const std::string& name);

}  // namespace testing_support
