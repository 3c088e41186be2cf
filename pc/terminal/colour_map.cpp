#include "pc/terminal/colour_map.h"

namespace pc::terminal {
namespace {

// The nearest colours of the 256-colour palette to the PC's: the colour cube for the colours,
// the grey ramp for the two greys, so that brown is brown whatever the terminal's theme.
constexpr int kPalette256[16] = {16,  19, 34, 37, 124, 127, 130, 248,
                                 240, 63, 83, 87, 203, 207, 227, 231};

// Green, cyan, brown and light grey are light enough that dark text on them reads as
// reverse video on a monochrome screen.
bool IsLightBackground(int back) {
    return back == 2 || back == 3 || back == 6 || back == 7;
}

}  // namespace

ColourLevel LevelFor(bool hasColours, int colours) {
    if (!hasColours || colours < 8) return ColourLevel::mono;
    if (colours >= 256) return ColourLevel::full;
    if (colours >= 16) return ColourLevel::sixteen;
    return ColourLevel::eight;
}

int BiosToAnsi(int pcColour) {
    constexpr int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    return kAnsi[pcColour & 7] + (pcColour & 8);
}

int TerminalColour(int pcColour, ColourLevel level) {
    switch (level) {
        case ColourLevel::full:
            return kPalette256[pcColour & 15];
        case ColourLevel::sixteen:
            return BiosToAnsi(pcColour & 15);
        case ColourLevel::eight:
            return BiosToAnsi(pcColour & 7);
        case ColourLevel::mono:
            break;
    }
    return -1;
}

TerminalStyle StyleFor(std::uint8_t attr, ColourLevel level) {
    const int fore = attr & 15;
    const int back = (attr >> 4) & 7;
    TerminalStyle s;
    s.blink = (attr & 128) != 0;
    if (level == ColourLevel::mono) {
        // As on the monochrome adapter: black on black is not shown, foreground 1 (and 9) is
        // underlined, the intensity bit is bright, but dark grey stays plain so that it does
        // not outshine normal text. Light backgrounds are the reverse video of colour screens.
        if (IsLightBackground(back)) {
            s.reverse = true;
        } else if (fore == 0 && back == 0) {
            s.hidden = true;
        } else {
            s.underline = (fore & 7) == 1;
            s.bold = fore > 8;
        }
        return s;
    }
    s.fore = TerminalColour(fore, level);
    s.back = TerminalColour(back, level);
    s.bold = level == ColourLevel::eight && (fore & 8) != 0;
    return s;
}

}  // namespace pc::terminal
