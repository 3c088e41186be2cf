// A timed wait and a tone bring the terminal up to date before they hold the program: what it
// drew before is in view while it waits, not only once the wait is over.
#include "tests/terminal/terminal_test.h"

namespace terminal_testing {
namespace {

class TimedWaitTest : public TerminalTest {};

TEST_F(TimedWaitTest, WhatWasDrawnShowsWhileTheProgramWaits) {
    TmuxSession tmux;
    tmux.start(dir.path(), {Built("key_echo")});
    ASSERT_TRUE(tmux.waitFor("KEY ECHO")) << tmux.screen();
    tmux.sendText("w");
    ASSERT_TRUE(tmux.waitFor("WAITING AN HOUR")) << "drawn, then the wait\n" << tmux.screen();
    // Ctrl-C ends the program in the middle of its wait.
    tmux.sendKeys({"C-c"});
    ASSERT_TRUE(tmux.waitForExit()) << tmux.screen();
    EXPECT_EQ(tmux.exitStatus(), 130);
}

TEST_F(TimedWaitTest, WhatWasDrawnShowsWhileATonePlays) {
    TmuxSession tmux;
    tmux.start(dir.path(), {Built("key_echo")});
    ASSERT_TRUE(tmux.waitFor("KEY ECHO")) << tmux.screen();
    tmux.sendText("n");
    ASSERT_TRUE(tmux.waitFor("A TONE OF AN HOUR")) << "drawn, then the tone\n" << tmux.screen();
    tmux.sendKeys({"C-c"});
    ASSERT_TRUE(tmux.waitForExit()) << tmux.screen();
    EXPECT_EQ(tmux.exitStatus(), 130);
}

}  // namespace
}  // namespace terminal_testing
