// The switch to the other program, started from the directory of the running one in the same
// terminal, with the screen manager's library carried along.
#include <filesystem>

#include "tests/terminal/terminal_test.h"

namespace terminal_testing {
namespace {

class ProgramSwitchTest : public TerminalTest {
protected:
    // A copy of the key echo under `name` in the test's directory, so that the program beside
    // it is the one the test puts there.
    std::string install(const std::string& name) {
        std::filesystem::copy_file(Built("key_echo"), dir / name);
        return (dir / name).string();
    }
};

TEST_F(ProgramSwitchTest, TheOtherProgramTakesOverWithTheLoadedLibrary) {
    const std::string self = install("key_echo");
    install("oddcal");
    testing_support::TempDir elsewhere;  // the current directory plays no part
    TmuxSession tmux;
    tmux.start(elsewhere.path(), {self});
    ASSERT_TRUE(tmux.waitFor("KEY ECHO (key_echo)")) << tmux.screen();
    tmux.sendKeys({"t", "x"});
    ASSERT_TRUE(tmux.waitFor("KEY 78"));
    EXPECT_EQ(tmux.screen().find("TEST SCREEN"), std::string::npos) << "no library is loaded yet";
    tmux.sendKeys({"l", "s"});
    ASSERT_TRUE(tmux.waitFor("KEY ECHO (oddcal)")) << tmux.screen();
    EXPECT_EQ(tmux.format("#{alternate_on}"), "1") << "the shell did not show in between";
    tmux.sendKeys({"t"});
    ASSERT_TRUE(tmux.waitFor("TEST SCREEN OF THE DOGRUN2 LIBRARY")) << tmux.screen();
    tmux.sendKeys({"q"});
    ASSERT_TRUE(tmux.waitForExit());
    EXPECT_EQ(tmux.exitStatus(), 0);
}

TEST_F(ProgramSwitchTest, AMissingProgramStopsWithItsName) {
    const std::string self = install("key_echo");
    TmuxSession tmux;
    tmux.start(dir.path(), {self});
    ASSERT_TRUE(tmux.waitFor("KEY ECHO")) << tmux.screen();
    tmux.sendKeys({"s"});
    ASSERT_TRUE(tmux.waitForExit()) << tmux.screen();
    EXPECT_EQ(tmux.exitStatus(), 1);
    EXPECT_NE(tmux.errorOutput().find((dir / "oddcal").string()), std::string::npos)
        << tmux.errorOutput();
    EXPECT_EQ(tmux.format("#{alternate_on}"), "0");
    EXPECT_NE(tmux.sttyAfter().find(" icanon"), std::string::npos);
}

}  // namespace
}  // namespace terminal_testing
