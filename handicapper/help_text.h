#pragma once
// The handicapper's own part of its --help: its usage, what it does, its keys and its race-card
// commands. The machine adds the options and files of both programs and the exit statuses.
#include <string_view>

namespace handicapper {

std::string_view HelpText();

}  // namespace handicapper
