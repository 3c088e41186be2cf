#pragma once
// The last screen of a program, written to the terminal's normal screen once full-screen mode
// has been left, so that it stays in view (the goodbye window) above the shell prompt.
#include <string>

#include "pc/terminal/terminal_capabilities.h"
#include "pc/video_memory.h"

namespace pc::terminal {

// The 25 rows with their colours in the terminal's own sequences, each row ended with the
// colours reset and a new line.
std::string LastScreenText(const VideoMemory& video, const TerminalCapabilities& capabilities,
                           bool utf8);

}  // namespace pc::terminal
