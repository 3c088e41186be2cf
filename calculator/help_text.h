#pragma once
// The calculator's own part of its --help: its usage, what it does and its keys. The machine
// adds the options and files of both programs and the exit statuses.
#include <string_view>

namespace calculator {

std::string_view HelpText();

}  // namespace calculator
