// The console window of the programs under Wine: the title and the menu with their colours, a
// larger window with the border colour around the screen, a race of two dogs and its report,
// Ctrl-C and a closed window ending the program with the console given back.
#include <unistd.h>

#include <cstdio>
#include <thread>

#include "tests/windows/console_test.h"

namespace terminal_testing {
namespace {

// The handicapper's menu in colour: bright white on blue, the bar reverse, boxes drawn.
void ExpectColourMenu(const StyledCells& cells, int top, int left) {
    const auto at = [&](int row, int col) -> const StyledCell& {
        return At(cells, top + row - 1, left + col - 1);
    };
    EXPECT_EQ(CellText(cells, top + 1 - 1, left, 80).substr(0, 3), "╔");
    EXPECT_EQ(CellText(cells, top + 8 - 1, left + 29 - 1, 20), "THE HANDICAPPER MENU");
    EXPECT_EQ(at(8, 28).fore, kAnsiBrightWhite);
    EXPECT_EQ(at(8, 28).back, kAnsiBlue);
    // The bar on the first item: blue on light grey.
    EXPECT_EQ(CellText(cells, top + 11 - 1, left + 29 - 1, 18), "1  HANDICAP A RACE");
    EXPECT_EQ(at(11, 30).fore, kAnsiBlue);
    EXPECT_EQ(at(11, 30).back, kAnsiLightGrey);
    EXPECT_EQ(at(12, 30).fore, kAnsiBrightWhite);
    EXPECT_EQ(at(12, 30).back, kAnsiBlue);
}

class WindowsScreenTest : public WindowsConsoleTest {
protected:
    // Wine sends the window to the terminal as it changes: the bar is drawn last of the menu.
    ::testing::AssertionResult BarOnFirstItem(int top, int left) {
        return Holds(
            [&](const StyledCells& c) { return At(c, top + 10, left + 29).back == kAnsiLightGrey; },
            "the bar on the first item");
    }
};

TEST_F(WindowsScreenTest, TitleAndMenuWithTheirColours) {
    dir.write("cap.cfg", "C\r\n");
    ASSERT_TRUE(startExe("DOGRUN2"));
    ASSERT_TRUE(Shows("The Tallbrook Handicapper"));
    ASSERT_TRUE(Shows("Program by Quarrystone Software"));
    ASSERT_TRUE(AtHandicapperMenu());
    ASSERT_TRUE(BarOnFirstItem(1, 1));
    const StyledCells cells = tmux().cells();
    ASSERT_NO_FATAL_FAILURE(ExpectColourMenu(cells, 1, 1));
    EXPECT_EQ(tmux().format("#{cursor_flag}"), "0") << "the cursor is hidden in the menu";
    // The bar follows the arrow keys.
    tmux().sendKeys({"Down"});
    ASSERT_TRUE(Holds([](const StyledCells& c) { return c.at(11).at(29).back == kAnsiLightGrey; },
                      "the bar on the second item"));
    tmux().sendKeys({"4"});
    ASSERT_TRUE(tmux().waitForExit(kLimit)) << tmux().screen();
    EXPECT_EQ(tmux().exitStatus(), 0) << tmux().errorOutput();
    // The goodbye stays in view above the prompt.
    EXPECT_TRUE(Shows("Good luck at the track!"));
    EXPECT_TRUE(Shows("PROMPT>"));
}

TEST_F(WindowsScreenTest, ALargerWindowShowsTheBorderAroundTheScreen) {
    dir.write("cap.cfg", "C\r\n");
    ASSERT_TRUE(startExe("DOGRUN2", {}, {}, 90, 30));
    ASSERT_TRUE(AtHandicapperMenu());
    // The screen stands in the middle: 5 columns and 2 rows of border before it.
    ASSERT_TRUE(BarOnFirstItem(3, 6));
    const StyledCells cells = tmux().cells();
    ASSERT_NO_FATAL_FAILURE(ExpectColourMenu(cells, 3, 6));
    for (const auto& [row, col] :
         {std::pair{1, 1}, {1, 90}, {2, 45}, {15, 1}, {15, 5}, {15, 86}, {28, 45}, {30, 90}})
        EXPECT_EQ(At(cells, row, col).back, kAnsiBlue) << "border at " << row << "," << col;
    tmux().sendKeys({"4"});
    ASSERT_TRUE(tmux().waitForExit(kLimit)) << tmux().screen();
}

TEST_F(WindowsConsoleTest, ARaceOfTwoDogsAndItsReport) {
    dir.write("cap.cfg", "C\r\n");
    ASSERT_TRUE(startExe("DOGRUN2"));
    ASSERT_NO_FATAL_FAILURE(beginRace("saratoga", "112087", ""));
    const struct {
        std::string name, rest;
        int rating;
    } dogs[] = {
        {"2 SLOWPOKE", "4400231201235NY111087Y", 114},
        {"1 FLASH", "3150231201235NY111087N", 121},
    };
    for (std::size_t i = 0; i < std::size(dogs); ++i) {
        SCOPED_TRACE(dogs[i].name);
        ASSERT_NO_FATAL_FAILURE(
            enterDog(dogs[i].name, dogs[i].rest, dogs[i].rating, i + 1 < std::size(dogs)));
    }
    // Ranked by rating, the faster dog first. Wine sends the window to the terminal as it
    // changes, so each row is waited for.
    EXPECT_TRUE(ShowsAt(4, 3, "1 FLASH                         121"));
    EXPECT_TRUE(ShowsAt(5, 3, "2 SLOWPOKE                      114"));
    EXPECT_TRUE(ShowsAt(5, 59, "Y")) << "the shipper";
    EXPECT_TRUE(ShowsAt(6, 3, std::string(29, ' '))) << "no third row";
    const StyledCells cells = tmux().cells();
    EXPECT_EQ(At(cells, 4, 3).fore, kAnsiBrightWhite);
    EXPECT_EQ(At(cells, 4, 3).back, kAnsiBlue);
}

TEST_F(WindowsConsoleTest, CtrlCEndsTheProgramWithTheConsoleGivenBack) {
    dir.write("cap.cfg", "C\r\n");
    ASSERT_TRUE(startExe("DOGRUN2"));
    ASSERT_TRUE(AtHandicapperMenu());
    tmux().sendKeys({"C-c"});
    ASSERT_TRUE(tmux().waitForExit(kLimit)) << tmux().screen();
    EXPECT_EQ(tmux().exitStatus(), kControlCExit);
    ASSERT_TRUE(Shows("PROMPT>"));
    // What the window showed before is back (Wine's console starts blank), and nothing of the
    // program is left: no text, no colour.
    const StyledCells cells = tmux().cells();
    EXPECT_EQ(tmux().screen().find("HANDICAPPER MENU"), std::string::npos) << tmux().screen();
    for (const auto& row : cells)
        for (const StyledCell& c : row) ASSERT_NE(c.back, kAnsiBlue) << tmux().screen();
    ExpectRestored(tmux());
    EXPECT_TRUE(programProcesses().empty());
}

TEST_F(WindowsConsoleTest, WaitingForAKeyCostsNoProcessorTime) {
    dir.write("cap.cfg", "C\r\n");
    ASSERT_TRUE(startExe("DOGRUN2"));
    ASSERT_TRUE(AtHandicapperMenu());
    const auto processes = programProcesses();
    ASSERT_EQ(processes.size(), 1u);
    const long before = ProcessorTicks(processes[0]);
    std::this_thread::sleep_for(5s);
    const long used = ProcessorTicks(processes[0]) - before;
    std::printf("processor time at the menu over 5 s: %ld ms\n",
                used * 1000 / ::sysconf(_SC_CLK_TCK));
    EXPECT_LE(used * 1000 / ::sysconf(_SC_CLK_TCK), 50) << "the wait sleeps in the system";
    tmux().sendKeys({"4"});
    ASSERT_TRUE(tmux().waitForExit(kLimit)) << tmux().screen();
}

TEST_F(WindowsConsoleTest, AClosedWindowEndsTheProgram) {
    dir.write("cap.cfg", "C\r\n");
    ASSERT_TRUE(startExe("DOGRUN2"));
    ASSERT_TRUE(AtHandicapperMenu());
    ASSERT_EQ(programProcesses().size(), 1u);
    tmux().killSession();
    const auto until = std::chrono::steady_clock::now() + kLimit;
    while (!programProcesses().empty() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(100ms);
    EXPECT_TRUE(programProcesses().empty());
}

}  // namespace
}  // namespace terminal_testing
