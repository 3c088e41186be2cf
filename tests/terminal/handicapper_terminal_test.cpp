// The handicapper in a real terminal: the title windows, the main menu and its bar, the monitor
// type, the goodbye window left behind, and a menu that waits without using the processor.
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "tests/terminal/program_test.h"

namespace terminal_testing {
namespace {

class HandicapperTerminalTest : public ProgramTest {
protected:
    // The frame of a double-lined window and its colours, every cell of it and of its inside.
    static void ExpectTitleWindow(const StyledCells& cells, int top, int left, int height,
                                  int width, int fore, int back) {
        const int bottom = top + height - 1, right = left + width - 1;
        EXPECT_EQ(At(cells, top, left).glyph, "╔");
        EXPECT_EQ(At(cells, top, right).glyph, "╗");
        EXPECT_EQ(At(cells, bottom, left).glyph, "╚");
        EXPECT_EQ(At(cells, bottom, right).glyph, "╝");
        for (int c = left + 1; c < right; ++c) {
            EXPECT_EQ(At(cells, top, c).glyph, "═") << "column " << c;
            EXPECT_EQ(At(cells, bottom, c).glyph, "═") << "column " << c;
        }
        for (int r = top; r <= bottom; ++r) {
            if (r > top && r < bottom) {
                EXPECT_EQ(At(cells, r, left).glyph, "║") << "row " << r;
                EXPECT_EQ(At(cells, r, right).glyph, "║") << "row " << r;
            }
            for (int c = left; c <= right; ++c) {
                if (At(cells, r, c).glyph != " ") {  // a blank shows only its background
                    EXPECT_EQ(At(cells, r, c).fore, fore) << "row " << r << ", column " << c;
                }
                EXPECT_EQ(At(cells, r, c).back, back) << "row " << r << ", column " << c;
            }
        }
    }
    // Item `row` (11 to 14) of the menu is the bar, in `barFore` on `barBack` from column 28
    // to 48, and the other items are in `fore` on `back`.
    static bool BarAlone(const StyledCells& cells, int row, int fore, int back, int barFore,
                         int barBack) {
        for (int r = 11; r <= 14; ++r)
            for (int c = 28; c <= 48; ++c) {
                const StyledCell& cell = At(cells, r, c);
                // A blank shows only its background, so its foreground may be any.
                if ((cell.glyph != " " && cell.fore != (r == row ? barFore : fore)) ||
                    cell.back != (r == row ? barBack : back))
                    return false;
            }
        return true;
    }
    // Waits for the bar of the monochrome menu to stand on `row` alone.
    ::testing::AssertionResult BarOn(int row) {
        return Holds(
            [&](const StyledCells& c) {
                return BarAlone(c, row, kBrightWhite, kBlack, kBlack, kLightGrey);
            },
            "the bar on row " + std::to_string(row) + " alone");
    }
};

TEST_F(HandicapperTerminalTest, TitleMenuBarMonitorTypeAndGoodbye) {
    start("DOGRUN2");  // no cap.cfg yet: monochrome

    ASSERT_TRUE(Shows("Proudly Presents..."));
    auto cells = tmux().cells();
    ExpectTitleWindow(cells, 3, 6, 7, 40, kBlack, kLightGrey);
    EXPECT_EQ(CellText(cells, 4, 21, 11), "Quarrystone");
    EXPECT_EQ(CellText(cells, 6, 22, 8), "Software");
    EXPECT_EQ(CellText(cells, 8, 17, 19), "Proudly Presents...");
    EXPECT_EQ(dir.read("cap.cfg"), "M\r\n");

    ASSERT_TRUE(Shows("For Greyhounds"));
    cells = tmux().cells();
    ExpectTitleWindow(cells, 12, 25, 9, 40, kBlack, kLightGrey);
    EXPECT_EQ(CellText(cells, 13, 33, 25), "The Tallbrook Handicapper");
    EXPECT_EQ(CellText(cells, 15, 38, 14), "For Greyhounds");
    EXPECT_EQ(CellText(cells, 4, 21, 11), "Quarrystone") << "the first window stays";

    // The menu in bright white on black, item 1 the bar in black on light grey.
    ASSERT_TRUE(AtHandicapperMenu());
    cells = tmux().cells();
    EXPECT_EQ(tmux().screen().find("Proudly Presents"), std::string::npos) << "the title is gone";
    EXPECT_EQ(CellText(cells, 8, 28, 22), " THE HANDICAPPER MENU ");
    EXPECT_EQ(CellText(cells, 9, 20, 40), "Use <ARROWS> to select <ENTER> to Choose");
    EXPECT_EQ(CellText(cells, 11, 28, 21), " 1  HANDICAP A RACE  ");
    EXPECT_EQ(CellText(cells, 14, 28, 21), " 4  QUIT THE PROGRAM ");
    EXPECT_EQ(At(cells, 8, 29).fore, kBrightWhite);
    EXPECT_EQ(At(cells, 8, 28).back, kBlack);
    EXPECT_TRUE(BarAlone(cells, 11, kBrightWhite, kBlack, kBlack, kLightGrey));
    EXPECT_EQ(tmux().format("#{cursor_flag}"), "0") << "the cursor is hidden";

    // The arrows move the bar, round from either end.
    tmux().sendKeys({"Down"});
    ASSERT_TRUE(BarOn(12));
    tmux().sendKeys({"Up", "Up"});
    ASSERT_TRUE(BarOn(14));
    tmux().sendKeys({"Down"});
    ASSERT_TRUE(BarOn(11));

    // SET MONITOR TYPE by its digit; a key other than C or M is passed over.
    tmux().sendKeys({"2"});
    ASSERT_TRUE(ShowsAt(10, 12, "Do you have a (C)olor or (M)onochrome monitor? (C or M)"));
    tmux().sendKeys({"x", "c"});
    ASSERT_TRUE(AtHandicapperMenu());
    ASSERT_TRUE(Holds([](const StyledCells& c) { return At(c, 8, 28).back == kBlue; },
                      "the menu in the colour scheme"));
    EXPECT_EQ(dir.read("cap.cfg"), "C\r\n");
    cells = tmux().cells();
    EXPECT_EQ(CellText(cells, 8, 28, 22), " THE HANDICAPPER MENU ");
    EXPECT_EQ(At(cells, 8, 29).fore, kBrightWhite);
    EXPECT_TRUE(BarAlone(cells, 11, kBrightWhite, kBlue, kBlue, kLightGrey));

    // Quitting leaves the goodbye window above the shell's prompt, one row up as the prompt
    // came below the 25 rows, and the terminal as the shell wants it.
    tmux().sendKeys({"4"});
    ASSERT_TRUE(tmux().waitForExit(kLimit)) << tmux().screen();
    EXPECT_EQ(tmux().exitStatus(), 0) << tmux().errorOutput();
    EXPECT_EQ(tmux().errorOutput(), "");
    cells = tmux().cells();
    EXPECT_EQ(CellText(cells, 9, 8, 64), "┌" + Repeat("─", 62) + "┐") << tmux().screen();
    EXPECT_EQ(CellText(cells, 10, 8, 64),
              "│    Thank you for using the Tallbrook Greyhound Handicapper   │");
    EXPECT_EQ(CellText(cells, 11, 8, 64),
              "│" + std::string(20, ' ') + "Good luck at the track!" + std::string(19, ' ') + "│");
    EXPECT_EQ(At(cells, 12, 8).glyph, "└");
    EXPECT_EQ(At(cells, 12, 71).glyph, "┘");
    EXPECT_EQ(At(cells, 10, 40).fore, kBlack);
    EXPECT_EQ(At(cells, 10, 40).back, kLightGrey);
    EXPECT_EQ(At(cells, 5, 40).back, kBlack) << "the rest of the screen was cleared to black";
    EXPECT_EQ(tmux().lines()[24], "PROMPT>");
    ExpectRestored(tmux());
}

// User and system time of a process so far, from /proc/<pid>/stat; its name from
// /proc/<pid>/comm, so that the test knows it measures the program and not the shell.
struct ProcessTimes {
    std::string name;
    double seconds = -1;
};

ProcessTimes TimesOf(int pid) {
    ProcessTimes t;
    std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
    std::getline(comm, t.name);
    std::ifstream statFile("/proc/" + std::to_string(pid) + "/stat");
    const std::string stat{std::istreambuf_iterator<char>(statFile),
                           std::istreambuf_iterator<char>()};
    // The name in brackets may hold blanks; the fields after it start with the state (3rd).
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos) return t;
    std::istringstream fields(stat.substr(close + 1));
    std::string field;
    long utime = 0, stime = 0;
    for (int n = 3; n <= 15 && fields >> field; ++n) {
        if (n == 14) utime = std::stol(field);
        if (n == 15) stime = std::stol(field);
    }
    t.seconds = static_cast<double>(utime + stime) / static_cast<double>(::sysconf(_SC_CLK_TCK));
    return t;
}

TEST_F(HandicapperTerminalTest, WaitingAtTheMenuUsesNoProcessorTime) {
    start("DOGRUN2");
    ASSERT_TRUE(AtHandicapperMenu());
    const int pid = tmux().pid();
    const ProcessTimes before = TimesOf(pid);
    ASSERT_EQ(before.name, "DOGRUN2");
    ASSERT_GE(before.seconds, 0);
    // The window over which the processor time is looked at; nothing is polled meanwhile.
    std::this_thread::sleep_for(std::chrono::seconds(5));
    const ProcessTimes after = TimesOf(pid);
    ASSERT_EQ(after.name, "DOGRUN2") << "the program is still there";
    ASSERT_GE(after.seconds, before.seconds);
    const double usedMs = (after.seconds - before.seconds) * 1000;
    RecordProperty("idle_cpu_ms_in_5_s", std::to_string(usedMs));
    std::cout << "DOGRUN2 waiting at its menu used " << usedMs << " ms of processor time in 5 s\n";
    EXPECT_LT(usedMs, 20);

    // It was waiting, not stuck: the menu still answers.
    tmux().sendKeys({"Down"});
    EXPECT_TRUE(BarOn(12));
}

}  // namespace
}  // namespace terminal_testing
