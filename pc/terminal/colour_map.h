#pragma once
// The PC's 16 text colours on a terminal. The PC numbers its colours in BIOS order (1 blue,
// 4 red); ANSI terminals have red at 1 and blue at 4. How much of an attribute a terminal can
// show depends on its colours: 256 colours show the PC palette itself, 16 colours the ANSI
// colours of the same names, 8 colours show a bright foreground as bold, and a terminal
// without colours shows an attribute as the PC monochrome adapter would.
#include <cstdint>

namespace pc::terminal {

enum class ColourLevel { mono, eight, sixteen, full };

ColourLevel LevelFor(bool hasColours, int colours);

// The ANSI colour number (0-15) of a PC colour (0-15).
int BiosToAnsi(int pcColour);

// The terminal colour number of a PC colour at a level; -1 on a terminal without colours.
// At eight colours only the dark colour of a bright one is there.
int TerminalColour(int pcColour, ColourLevel level);

// How one attribute byte is shown: colours (-1 without colours) and video attributes.
struct TerminalStyle {
    int fore = -1;
    int back = -1;
    bool bold = false;
    bool blink = false;
    bool underline = false;
    bool reverse = false;
    bool hidden = false;  // the character is not shown (black on black on a monochrome screen)
    friend bool operator==(const TerminalStyle&, const TerminalStyle&) = default;
};

TerminalStyle StyleFor(std::uint8_t attr, ColourLevel level);

}  // namespace pc::terminal
