// The terminal's size: a larger one shows the screen in its middle with the border colour
// around it, a smaller one a notice until it is made large enough; no key is lost meanwhile.
#include "tests/terminal/terminal_test.h"

namespace terminal_testing {
namespace {

class ResizeTest : public TerminalTest {};

TEST_F(ResizeTest, ALargerTerminalShowsTheBorderAroundTheScreen) {
    TmuxSession tmux(100, 31);
    tmux.start(dir.path(), {Built("window_demo")});
    ASSERT_TRUE(tmux.waitFor("Press any key")) << tmux.screen();
    const auto cells = tmux.cells();
    // The screen stands 3 rows and 10 columns in; the window demo's border is blue.
    EXPECT_EQ(At(cells, 3 + 8, 10 + 20).glyph, "╔") << tmux.screen();
    EXPECT_EQ(At(cells, 3 + 25, 10 + 80).back, 19);
    for (const auto& [row, col] :
         {std::pair{1, 1}, {3, 50}, {12, 10}, {12, 91}, {29, 100}, {31, 1}, {31, 100}}) {
        EXPECT_EQ(At(cells, row, col).glyph, " ") << row << "," << col;
        EXPECT_EQ(At(cells, row, col).back, 19) << row << "," << col;
    }
}

TEST_F(ResizeTest, TheCursorStandsWhereThePcHasItInTheMiddle) {
    TmuxSession tmux(100, 31);
    tmux.start(dir.path(), {Built("key_echo")});
    ASSERT_TRUE(tmux.waitFor("KEY ECHO")) << tmux.screen();
    tmux.sendText("a");
    ASSERT_TRUE(tmux.waitFor("KEY 61")) << tmux.screen();
    // Row 3, column 1 of the PC screen, 3 rows and 10 columns in; counted from 0 by tmux.
    EXPECT_EQ(tmux.format("#{cursor_flag} #{cursor_x},#{cursor_y}"), "1 10,5");
}

TEST_F(ResizeTest, ASmallerTerminalShowsANoticeUntilItIsMadeLarger) {
    TmuxSession tmux(70, 20);
    tmux.start(dir.path(), {Built("key_echo")});
    ASSERT_TRUE(tmux.waitFor("make the terminal at least 80 by 25")) << tmux.screen();
    EXPECT_TRUE(tmux.waitFor("It is 70 by 20 now."));
    tmux.sendText("a");
    tmux.resize(80, 24);
    ASSERT_TRUE(tmux.waitFor("It is 80 by 24 now.")) << tmux.screen();
    tmux.resize(80, 25);
    ASSERT_TRUE(tmux.waitFor("KEY 61")) << "the key typed meanwhile comes through\n"
                                        << tmux.screen();
    EXPECT_EQ(tmux.screen().find("make the terminal"), std::string::npos);
    EXPECT_EQ(tmux.lines()[0].substr(0, 8), "KEY ECHO");
    // Resizing while it runs centres the screen anew.
    tmux.resize(90, 27);
    ASSERT_TRUE(tmux.waitFor("     KEY ECHO")) << tmux.screen();
    const auto lines = tmux.lines();
    EXPECT_EQ(lines[1].substr(0, 13), "     KEY ECHO") << tmux.screen();
    EXPECT_EQ(lines[2].substr(0, 11), "     KEY 61") << tmux.screen();
}

}  // namespace
}  // namespace terminal_testing
