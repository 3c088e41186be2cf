#include "pc/terminal/colour_map.h"

#include <gtest/gtest.h>

namespace {

using pc::terminal::ColourLevel;
using pc::terminal::StyleFor;
using pc::terminal::TerminalStyle;

TEST(ColourMap, BiosOrderSwapsRedAndBlue) {
    // PC: black blue green cyan red magenta brown grey; ANSI: black red green yellow blue
    // magenta cyan white.
    const int ansi[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
    for (int c = 0; c < 16; ++c) EXPECT_EQ(pc::terminal::BiosToAnsi(c), ansi[c]) << c;
}

TEST(ColourMap, LevelFromTheTerminalsColours) {
    EXPECT_EQ(pc::terminal::LevelFor(false, 256), ColourLevel::mono);
    EXPECT_EQ(pc::terminal::LevelFor(true, 0), ColourLevel::mono);
    EXPECT_EQ(pc::terminal::LevelFor(true, 8), ColourLevel::eight);
    EXPECT_EQ(pc::terminal::LevelFor(true, 16), ColourLevel::sixteen);
    EXPECT_EQ(pc::terminal::LevelFor(true, 88), ColourLevel::sixteen);
    EXPECT_EQ(pc::terminal::LevelFor(true, 256), ColourLevel::full);
    EXPECT_EQ(pc::terminal::LevelFor(true, 1 << 24), ColourLevel::full);
}

TEST(ColourMap, AttributesAtEachLevel) {
    auto style = [](int fore, int back, bool bold = false, bool blink = false) {
        TerminalStyle s;
        s.fore = fore;
        s.back = back;
        s.bold = bold;
        s.blink = blink;
        return s;
    };
    auto mono = [](bool bold, bool underline, bool reverse, bool hidden, bool blink = false) {
        TerminalStyle s;
        s.bold = bold;
        s.underline = underline;
        s.reverse = reverse;
        s.hidden = hidden;
        s.blink = blink;
        return s;
    };
    struct Case {
        int attr;
        ColourLevel level;
        TerminalStyle want;
    } cases[] = {
        // Bright white on blue, the colour scheme: bold on eight colours.
        {0x1F, ColourLevel::eight, style(7, 4, true)},
        {0x1F, ColourLevel::sixteen, style(15, 4)},
        {0x1F, ColourLevel::full, style(231, 19)},
        // White on red and red on white, the title windows.
        {0x47, ColourLevel::eight, style(7, 1)},
        {0x74, ColourLevel::sixteen, style(1, 7)},
        {0x74, ColourLevel::full, style(124, 248)},
        // Brown is the palette's brown where there is one, ANSI yellow otherwise.
        {0x06, ColourLevel::full, style(130, 16)},
        {0x06, ColourLevel::sixteen, style(3, 0)},
        // Yellow on blue; dark grey is bold black on eight colours.
        {0x1E, ColourLevel::eight, style(3, 4, true)},
        {0x08, ColourLevel::eight, style(0, 0, true)},
        {0x08, ColourLevel::full, style(240, 16)},
        // The blink bit blinks at every level.
        {0x9F, ColourLevel::eight, style(7, 4, true, true)},
        {0x8E, ColourLevel::full, style(227, 16, false, true)},
        // Monochrome: plain, bright, underlined (foreground 1), reverse on light
        // backgrounds, nothing on black on black.
        {0x07, ColourLevel::mono, mono(false, false, false, false)},
        {0x0F, ColourLevel::mono, mono(true, false, false, false)},
        {0x01, ColourLevel::mono, mono(false, true, false, false)},
        {0x09, ColourLevel::mono, mono(true, true, false, false)},
        {0x70, ColourLevel::mono, mono(false, false, true, false)},
        {0x74, ColourLevel::mono, mono(false, false, true, false)},
        {0x30, ColourLevel::mono, mono(false, false, true, false)},
        {0x00, ColourLevel::mono, mono(false, false, false, true)},
        {0x08, ColourLevel::mono, mono(false, false, false, false)},
        {0x1F, ColourLevel::mono, mono(true, false, false, false)},
        {0x47, ColourLevel::mono, mono(false, false, false, false)},
        {0xF0, ColourLevel::mono, mono(false, false, true, false, true)},
    };
    for (const Case& c : cases) {
        const TerminalStyle got = StyleFor(static_cast<std::uint8_t>(c.attr), c.level);
        EXPECT_EQ(got, c.want) << "attribute " << c.attr << " at level "
                               << static_cast<int>(c.level) << ": fore " << got.fore << " back "
                               << got.back << " bold " << got.bold << " blink " << got.blink
                               << " underline " << got.underline << " reverse " << got.reverse
                               << " hidden " << got.hidden;
    }
}

TEST(ColourMap, BorderColoursKeepTheirBrightnessWhereTheTerminalCan) {
    EXPECT_EQ(pc::terminal::TerminalColour(9, ColourLevel::sixteen), 12);
    EXPECT_EQ(pc::terminal::TerminalColour(9, ColourLevel::eight), 4);
    EXPECT_EQ(pc::terminal::TerminalColour(9, ColourLevel::full), 63);
    EXPECT_EQ(pc::terminal::TerminalColour(9, ColourLevel::mono), -1);
}

}  // namespace
