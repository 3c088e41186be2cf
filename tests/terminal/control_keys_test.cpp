// The terminal's control keys. Ctrl-Z: the program gives the terminal back before it stops,
// and when it is continued it takes the terminal over again and paints its whole screen anew.
// Ctrl-S and Ctrl-Q: keys like the others, never a stop of the output.
#include "tests/terminal/terminal_test.h"

namespace terminal_testing {
namespace {

class ControlKeysTest : public TerminalTest {};

TEST_F(ControlKeysTest, CtrlZGivesTheTerminalBackAndFgPaintsTheScreenAgain) {
    // An interactive shell, for its job control; its prompt and reports go to standard error,
    // which the session keeps apart.
    TmuxSession tmux;
    tmux.start(dir.path(), {"bash", "--norc", "--noprofile", "-i"});
    ASSERT_GT(tmux.pid(), 0);
    tmux.sendText(Built("key_echo"));
    tmux.sendKeys({"Enter"});
    ASSERT_TRUE(tmux.waitFor("KEY ECHO")) << tmux.screen();
    tmux.sendText("a");
    ASSERT_TRUE(tmux.waitFor("KEY 61")) << tmux.screen();

    tmux.sendKeys({"C-z"});
    // The normal screen is back with the shell's line on it, the cursor shown.
    ASSERT_TRUE(tmux.waitUntil([&](const std::string&) {
        return tmux.format("#{alternate_on}") == "0";
    })) << tmux.screen();
    EXPECT_EQ(tmux.screen().find("KEY 61"), std::string::npos) << tmux.screen();
    EXPECT_EQ(tmux.format("#{cursor_flag}"), "1");

    tmux.sendText("fg");
    tmux.sendKeys({"Enter"});
    ASSERT_TRUE(tmux.waitFor("KEY 61")) << "the screen is painted again\n" << tmux.screen();
    EXPECT_EQ(tmux.format("#{alternate_on}"), "1");
    EXPECT_EQ(tmux.lines()[0].substr(0, 8), "KEY ECHO") << tmux.screen();
    tmux.sendText("b");
    ASSERT_TRUE(tmux.waitFor("KEY 62")) << "keys come as before\n" << tmux.screen();
    tmux.sendText("q");
    ASSERT_TRUE(tmux.waitUntil([&](const std::string&) {
        return tmux.format("#{alternate_on}") == "0";
    })) << tmux.screen();
    tmux.sendText("exit");
    tmux.sendKeys({"Enter"});
    ASSERT_TRUE(tmux.waitForExit()) << tmux.screen();
}

TEST_F(ControlKeysTest, CtrlSAndCtrlQAreKeysAndTheScreenGoesOn) {
    TmuxSession tmux;
    tmux.start(dir.path(), {Built("key_echo")});
    ASSERT_TRUE(tmux.waitFor("KEY ECHO")) << tmux.screen();
    tmux.sendKeys({"C-s"});
    ASSERT_TRUE(tmux.waitFor("KEY 13")) << tmux.screen();
    tmux.sendText("a");
    ASSERT_TRUE(tmux.waitFor("KEY 61")) << "the output was not stopped\n" << tmux.screen();
    tmux.sendKeys({"C-q"});
    ASSERT_TRUE(tmux.waitFor("KEY 11")) << tmux.screen();
    tmux.sendText("q");
    ASSERT_TRUE(tmux.waitForExit()) << tmux.screen();
    EXPECT_NE(tmux.sttyAfter().find(" ixon"), std::string::npos)
        << "flow control is the shell's again\n"
        << tmux.sttyAfter();
}

}  // namespace
}  // namespace terminal_testing
