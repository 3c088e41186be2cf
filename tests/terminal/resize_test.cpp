// The terminal's size: a larger one shows the screen in its middle with the border colour
// around it; a smaller one is asked to grow, and shows a notice until it is made large enough
// when it does not; no key is lost meanwhile.
#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "tests/terminal/terminal_test.h"

namespace terminal_testing {
namespace {

class ResizeTest : public TerminalTest {};

// The window-size requests (CSI 8 ; rows ; columns t) among a terminal's bytes.
std::vector<std::string> SizeRequests(const std::string& out) {
    static const std::regex request("\x1b\\[8;[0-9]+;[0-9]+t");
    std::vector<std::string> found;
    for (auto m = std::sregex_iterator(out.begin(), out.end(), request);
         m != std::sregex_iterator(); ++m)
        found.push_back(m->str());
    return found;
}

// What the command wrote, all of it once it has ended: the prompt after it is in it too.
std::string RecordedToTheEnd(const TmuxSession& tmux) {
    tmux.waitUntil([&](const std::string&) {
        return tmux.output().find("PROMPT> ") != std::string::npos;
    });
    return tmux.output();
}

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

TEST_F(ResizeTest, ASmallerTerminalIsAskedToGrowAndShowsTheNoticeWhenItDoesNot) {
    // tmux takes the window-size request and does nothing with it, as many terminals do.
    const struct {
        int cols, rows;
        const char* request;  // none for a terminal large enough
    } cases[] = {{80, 24, "\x1b[8;25;80t"},
                 {100, 20, "\x1b[8;25;100t"},
                 {60, 30, "\x1b[8;30;80t"},
                 {80, 25, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.cols) + " by " + std::to_string(c.rows));
        TmuxSession tmux(c.cols, c.rows);
        tmux.recordOutput();
        tmux.start(dir.path(), {Built("key_echo")});
        if (c.request) {
            ASSERT_TRUE(tmux.waitFor("It is " + std::to_string(c.cols) + " by " +
                                     std::to_string(c.rows) + " now."))
                << tmux.screen();
            tmux.resize(std::max(c.cols, 80), std::max(c.rows, 25));
        }
        ASSERT_TRUE(tmux.waitFor("KEY ECHO")) << tmux.screen();
        tmux.sendText("q");
        ASSERT_TRUE(tmux.waitForExit());
        const std::string out = RecordedToTheEnd(tmux);
        const std::vector<std::string> expected =
            c.request ? std::vector<std::string>{c.request} : std::vector<std::string>{};
        // Asked once, and not asked back: the terminal did not grow.
        EXPECT_EQ(SizeRequests(out), expected);
        if (c.request) {
            EXPECT_LT(out.find(c.request), out.find("make the terminal"));
        }
    }
}

TEST_F(ResizeTest, TheSizeBeforeAGrowthGoesOnAcrossTheSwitchAndIsAskedBackAtTheEnd) {
    // As the program before the switch hands it on; this one ends by Ctrl-C in the calculator.
    dir.write("cap.cfg", "M\r\n");
    TmuxSession tmux;
    tmux.recordOutput();
    tmux.start(dir.path(), {Built("key_echo")}, {"DOGRUN2_OLD_TERMINAL_SIZE=80x24>80x25"});
    ASSERT_TRUE(tmux.waitFor("KEY ECHO")) << tmux.screen();
    tmux.sendText("s");
    ASSERT_TRUE(tmux.waitFor("THE STAKEWISE MENU")) << tmux.screen();
    EXPECT_EQ(SizeRequests(tmux.output()), std::vector<std::string>{}) << "not at the switch";
    tmux.sendKeys({"C-c"});
    ASSERT_TRUE(tmux.waitForExit());
    EXPECT_EQ(SizeRequests(RecordedToTheEnd(tmux)), std::vector<std::string>{"\x1b[8;24;80t"});
}

TEST_F(ResizeTest, AWindowTheUserResizedMeanwhileKeepsTheUsersSize) {
    // The grow was ours, but the user has made the window larger since: it stays as it is.
    dir.write("cap.cfg", "M\r\n");
    TmuxSession tmux;
    tmux.recordOutput();
    tmux.start(dir.path(), {Built("key_echo")}, {"DOGRUN2_OLD_TERMINAL_SIZE=80x24>80x25"});
    ASSERT_TRUE(tmux.waitFor("KEY ECHO")) << tmux.screen();
    tmux.resize(120, 40);
    tmux.sendText("q");
    ASSERT_TRUE(tmux.waitForExit());
    EXPECT_EQ(SizeRequests(RecordedToTheEnd(tmux)), std::vector<std::string>{});
}

}  // namespace
}  // namespace terminal_testing
