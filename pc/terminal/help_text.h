#pragma once
// What a program answers to --help and --version, on standard output, without taking over
// the terminal.
#include <string>

#include "pc/ending.h"

namespace pc::terminal {

std::string HelpText(Program self);
std::string VersionText(Program self);

}  // namespace pc::terminal
