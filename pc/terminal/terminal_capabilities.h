#pragma once
// What a terminal's description says of writing a screen on it, read once when the terminal is
// taken over and then kept as plain data: the writer and the last screen use nothing else, so
// that their bytes are the same for a description read here and for one filled in by hand.
#include <string>

#include "pc/terminal/colour_map.h"

namespace pc::terminal {

struct TerminalCapabilities {
    // The control sequences by their terminfo names, without padding; empty where the terminal
    // has none. Moves and erases:
    std::string cup, hpa, vpa, cuf, cub1, cuf1, cr, cud1, clear, el, ech, rep, ich, ich1;
    // Wrapping at the last column switched off and on; the screen for full-screen programs.
    std::string rmam, smam, smcup;
    // Video attributes and colours.
    std::string sgr0, bold, blink, smul, rev, setaf, setab, op;
    // The cursor hidden, normal, very visible, and its shape ("Ss").
    std::string civis, cnorm, cvvis, ss;
    bool bce = false;   // erasing fills in the background colour set
    bool am = false;    // a character written in the last column wraps the cursor...
    bool xenl = false;  // ...only once the next character comes
    bool msgr = false;  // the cursor may move with video attributes set
    ColourLevel level = ColourLevel::mono;
    // The size taken where the output cannot be asked its own (a pipe): from LINES and COLUMNS,
    // or the description.
    int rows = 25, cols = 80;
};

// The capabilities of the description that curses has loaded.
TerminalCapabilities LoadedCapabilities();

}  // namespace pc::terminal
