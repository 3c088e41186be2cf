// How a program leaves the terminal: the last screen stays in view above the prompt, and the
// terminal is back in its normal state however the program ended.
#include <csignal>

#include "tests/terminal/terminal_test.h"

namespace terminal_testing {
namespace {

class TerminalRestoreTest : public TerminalTest {};

TEST_F(TerminalRestoreTest, QuitLeavesTheLastScreenAboveThePrompt) {
    TmuxSession tmux;
    tmux.start(dir.path(), {Built("window_demo")});
    ASSERT_TRUE(tmux.waitFor("Press any key")) << tmux.screen();
    tmux.sendKeys({"x"});
    ASSERT_TRUE(tmux.waitForExit()) << tmux.screen();
    EXPECT_EQ(tmux.exitStatus(), 0);
    ExpectRestored(tmux);
    // The 25 rows were written to the normal screen and the prompt came below them, so the
    // pane has scrolled by the prompt's row.
    const auto lines = tmux.lines();
    EXPECT_EQ(lines[24], "PROMPT>") << tmux.screen();
    EXPECT_NE(lines[8].find("A framed window with a shadow"), std::string::npos);
    const auto cells = tmux.cells();
    EXPECT_EQ(At(cells, 7, 20).glyph, "╔");
    EXPECT_EQ(At(cells, 15, 59).glyph, "╝");
    EXPECT_EQ(At(cells, 7, 20).back, 124) << "the colours stay too";
    EXPECT_EQ(At(cells, 7, 20).fore, 227);
    EXPECT_EQ(At(cells, 8, 18).back, 16);
    EXPECT_EQ(At(cells, 25, 1).back, -1) << "the prompt is in the terminal's own colours";
}

TEST_F(TerminalRestoreTest, SignalsEndTheProgramWithTheTerminalRestored) {
    struct Case {
        const char* name;
        int signal;  // sent with kill, or 0 for Ctrl-C typed
        int status;
    } cases[] = {
        {"SIGTERM", SIGTERM, 143},
        {"SIGHUP", SIGHUP, 129},
        {"Ctrl-C", 0, 130},
        // The program's own faults: the terminal comes back all the same, and the fault still
        // ends the process as its own action does.
        {"SIGABRT", SIGABRT, 134},
        {"SIGSEGV", SIGSEGV, 139},
        {"SIGFPE", SIGFPE, 136},
        {"SIGBUS", SIGBUS, 135},
        {"SIGILL", SIGILL, 132},
        {"SIGTRAP", SIGTRAP, 133},
        {"SIGSYS", SIGSYS, 159},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TmuxSession tmux;
        tmux.start(dir.path(), {Built("window_demo")});
        ASSERT_TRUE(tmux.waitFor("Press any key")) << tmux.screen();
        if (c.signal)
            ASSERT_EQ(::kill(tmux.pid(), c.signal), 0);
        else
            tmux.sendKeys({"C-c"});
        ASSERT_TRUE(tmux.waitForExit()) << tmux.screen();
        EXPECT_EQ(tmux.exitStatus(), c.status);
        EXPECT_EQ(tmux.endingSignal(), c.status - 128) << "ended by the signal itself";
        ExpectRestored(tmux);
    }
}

TEST_F(TerminalRestoreTest, AFatalStopRestoresTheTerminalThenGivesItsMessage) {
    TmuxSession tmux;
    tmux.start(dir.path(), {Built("key_echo")});
    ASSERT_TRUE(tmux.waitFor("KEY ECHO")) << tmux.screen();
    tmux.sendKeys({"f"});
    ASSERT_TRUE(tmux.waitForExit()) << tmux.screen();
    EXPECT_EQ(tmux.exitStatus(), 1);
    EXPECT_EQ(tmux.errorOutput(), "DOGRUN2: stopped as asked\n");
    ExpectRestored(tmux);
}

}  // namespace
}  // namespace terminal_testing
