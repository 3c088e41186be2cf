// The window demo in tmux: frame glyphs, the shadow and the colours as the terminal shows them.
#include "tests/terminal/terminal_test.h"

namespace terminal_testing {
namespace {

class WindowDemoTest : public TerminalTest {};

TEST_F(WindowDemoTest, FrameShadowAndColoursAt256And8Colours) {
    struct Case {
        const char* term;
        int blue, red, black, yellow, cyan;
        bool yellowBold;  // at eight colours bright is bold
    } cases[] = {
        {"tmux-256color", 19, 124, 16, 227, 37, false},
        {"screen", 4, 1, 0, 3, 6, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.term);
        TmuxSession tmux;
        tmux.start(dir.path(), {Built("window_demo")}, {std::string("TERM=") + c.term});
        ASSERT_TRUE(tmux.waitFor("Press any key")) << tmux.screen();
        const auto cells = tmux.cells();
        // The double frame of the window, rows 8 to 16, columns 20 to 59.
        EXPECT_EQ(At(cells, 8, 20).glyph, "╔");
        EXPECT_EQ(At(cells, 8, 21).glyph, "═");
        EXPECT_EQ(At(cells, 8, 59).glyph, "╗");
        EXPECT_EQ(At(cells, 12, 20).glyph, "║");
        EXPECT_EQ(At(cells, 16, 20).glyph, "╚");
        EXPECT_EQ(At(cells, 16, 59).glyph, "╝");
        EXPECT_NE(tmux.lines()[9].find("A framed window with a shadow"), std::string::npos);
        // Yellow on red inside, bright where the terminal can.
        for (const auto& cell : {At(cells, 8, 20), At(cells, 12, 40), At(cells, 16, 59)}) {
            EXPECT_EQ(cell.fore, c.yellow);
            EXPECT_EQ(cell.back, c.red);
            EXPECT_EQ(cell.bold, c.yellowBold);
        }
        // The shadow: two columns to the left and the row below, black.
        for (const auto& cell :
             {At(cells, 9, 18), At(cells, 16, 19), At(cells, 17, 18), At(cells, 17, 57)}) {
            EXPECT_EQ(cell.back, c.black);
            EXPECT_EQ(cell.glyph, " ");
        }
        EXPECT_EQ(At(cells, 8, 18).glyph, "░") << "the shadow starts one row down";
        EXPECT_EQ(At(cells, 17, 58).glyph, "░") << "the shadow is as wide as the window";
        // The background: light shade, cyan on blue; the title yellow on blue.
        EXPECT_EQ(At(cells, 5, 5).glyph, "░");
        EXPECT_EQ(At(cells, 5, 5).fore, c.cyan);
        EXPECT_EQ(At(cells, 5, 5).back, c.blue);
        EXPECT_EQ(At(cells, 1, 35).glyph, "W");
        EXPECT_EQ(At(cells, 1, 35).fore, c.yellow);
        EXPECT_EQ(At(cells, 25, 80).back, c.blue) << "the bottom right corner is written too";
        EXPECT_EQ(tmux.format("#{cursor_flag}"), "0") << "the cursor is hidden";
    }
}

TEST_F(WindowDemoTest, WithoutUtf8TheFramesAreAscii) {
    TmuxSession tmux;
    tmux.start(dir.path(), {Built("window_demo")}, {"LANG=C"});
    ASSERT_TRUE(tmux.waitFor("Press any key")) << tmux.screen();
    const auto lines = tmux.lines();
    EXPECT_EQ(lines[7].substr(17, 44), "..+" + std::string(38, '=') + "+..") << tmux.screen();
    EXPECT_EQ(lines[8].substr(17, 4), "  | ") << "the shadow and the side of the frame";
    EXPECT_EQ(lines[11].substr(19, 1), "|");
    EXPECT_EQ(lines[1], std::string(80, '.'));
}

}  // namespace
}  // namespace terminal_testing
