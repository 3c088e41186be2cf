// The wager calculator in a real terminal, reached from the handicapper's menu and left for it
// again: the switch in the same terminal without the shell in between, the return per wager
// and a trifecta printed into printout.txt.
#include <tuple>

#include "tests/terminal/program_test.h"

namespace terminal_testing {
namespace {

class CalculatorTerminalTest : public ProgramTest {
protected:
    // Waits for `text` of the program switched to, looking all the while that the terminal
    // stays on its full screen: the shell's screen and prompt never show in between.
    ::testing::AssertionResult SwitchedTo(std::string_view text) {
        bool shellShown = false;
        const bool seen = tmux().waitUntil(
            [&](const std::string& screen) {
                shellShown |= tmux().format("#{alternate_on}") != "1" ||
                              screen.find("PROMPT>") != std::string::npos;
                return screen.find(text) != std::string::npos;
            },
            kLimit);
        if (!seen)
            return ::testing::AssertionFailure() << "\"" << text << "\" did not show:\n"
                                                 << tmux().screen();
        if (shellShown || tmux().format("#{alternate_on}") != "1")
            return ::testing::AssertionFailure() << "the shell showed during the switch";
        return ::testing::AssertionSuccess();
    }
    // An entry of the calculator: its prompt shows, the user types `typed` and Enter.
    void enter(std::string_view prompt, std::string_view typed) {
        ASSERT_TRUE(Shows(prompt));
        tmux().sendText(typed);
        tmux().sendKeys({"Enter"});
    }
};

TEST_F(CalculatorTerminalTest, FromTheHandicapperReturnPerWagerTrifectaAndBack) {
    dir.write("cap.cfg", "C\r\n");
    start("DOGRUN2");
    ASSERT_TRUE(AtHandicapperMenu());
    const StyledCells handicapperMenu = tmux().cells();

    tmux().sendKeys({"3"});
    ASSERT_TRUE(Shows("Run the Stakewise? (Y/N)", 10));
    tmux().sendKeys({"y"});
    ASSERT_TRUE(SwitchedTo(kCalculatorMenuDrawn));

    // The calculator's menu over the same background screen, in the same colours.
    auto cells = tmux().cells();
    EXPECT_EQ(CellText(cells, 8, 28, 20), " THE STAKEWISE MENU ");
    EXPECT_EQ(CellText(cells, 9, 20, 40), "Use <ARROWS> to select <ENTER> to Choose");
    EXPECT_EQ(CellText(cells, 11, 22, 33), " 1  STANDARD PAYOFFS" + std::string(13, ' '));
    bool lastItemInItsColumn = false;
    for (int row = 12; row <= 23; ++row)
        lastItemInItsColumn |=
            CellText(cells, row, 26, static_cast<int>(kCalculatorMenuDrawn.size())) ==
            kCalculatorMenuDrawn;
    EXPECT_TRUE(lastItemInItsColumn) << tmux().screen();
    EXPECT_EQ(At(cells, 11, 23).fore, kBlue) << "item 1 is the bar";
    EXPECT_EQ(At(cells, 11, 22).back, kLightGrey);
    EXPECT_EQ(At(cells, 12, 23).fore, kBrightWhite);
    EXPECT_EQ(At(cells, 12, 22).back, kBlue);
    int differing = 0;
    for (int r = 1; r <= 25; ++r)
        for (int c = 1; c <= 80; ++c) {
            if (r >= 8 && r <= 20 && c >= 20 && c <= 60) continue;  // the menu itself
            const StyledCell &was = At(handicapperMenu, r, c), &is = At(cells, r, c);
            // A blank shows only its background, so its foreground may be any.
            differing += was.glyph != is.glyph || was.back != is.back ||
                         (is.glyph != " " && was.fore != is.fore);
        }
    EXPECT_EQ(differing, 0) << "cells of the background that differ from the handicapper's";

    // Return per wager: odds 5 (9-5) and $2 on each bet.
    tmux().sendKeys({"2"});
    ASSERT_TRUE(Shows("ODDS (1-14):"));
    ASSERT_TRUE(CursorAt(15, 15));
    EXPECT_EQ(tmux().format("#{cursor_flag}"), "1") << "the cursor shows while the user types";
    ASSERT_NO_FATAL_FAILURE(enter("ODDS (1-14):", "5"));
    ASSERT_NO_FATAL_FAILURE(enter("HOW MUCH TO WIN   ?", "2"));
    ASSERT_NO_FATAL_FAILURE(enter("HOW MUCH TO PLACE ?", "2"));
    ASSERT_NO_FATAL_FAILURE(enter("HOW MUCH TO SHOW  ?", "2"));
    ASSERT_TRUE(ShowsAt(23, 2, "<A>nother  <M>enu"));
    EXPECT_EQ(tmux().format("#{cursor_flag}"), "0") << "and is hidden again afterwards";
    cells = tmux().cells();
    EXPECT_EQ(CellText(cells, 2, 1, 80), "╔" + Repeat("═", 78) + "╗");
    EXPECT_EQ(CellText(cells, 3, 25, 28), "RETURN per/ SPECIFIC WAGER  ");
    EXPECT_EQ(CellText(cells, 15, 2, 23), "ODDS (1-14): 5 ODDS=9-5");
    const struct {
        int row;
        std::string text;
    } results[] = {
        {15, "FOR A DOG  9-5 ODDS"},   {16, "TOTAL WAGER OF     $6.00"},
        {17, "YOUR PAYOFF WOULD BE:"}, {18, "WIN         $5.60"},
        {19, "PLACE       $3.20"},     {20, "SHOW        $2.80"},
        {21, std::string(17, '-')},    {22, "TOTAL      $11.60"},
        {23, "PROFIT      $5.60"},
    };
    for (const auto& r : results) {
        EXPECT_EQ(CellText(cells, r.row, 35, static_cast<int>(r.text.size())), r.text)
            << "row " << r.row;
        EXPECT_EQ(At(cells, r.row, 80).glyph, " ") << "row " << r.row;
    }
    // The frame in red on light grey, the rest in blue on light grey.
    for (const auto& [row, col, fore] :
         {std::tuple{2, 40, kRed}, std::tuple{3, 80, kRed}, std::tuple{3, 30, kBlue},
          std::tuple{18, 35, kBlue}, std::tuple{23, 40, kBlue}}) {
        EXPECT_EQ(At(cells, row, col).fore, fore) << "row " << row << ", column " << col;
        EXPECT_EQ(At(cells, row, col).back, kLightGrey) << "row " << row << ", column " << col;
    }
    tmux().sendKeys({"m"});

    // A trifecta, printed with its race number.
    ASSERT_TRUE(AtCalculatorMenu());
    tmux().sendKeys({"6"});
    ASSERT_NO_FATAL_FAILURE(enter("TOP SELECTION:", "5"));
    ASSERT_NO_FATAL_FAILURE(enter("2ND SELECTION:", "3"));
    ASSERT_NO_FATAL_FAILURE(enter("3RD SELECTION:", "7"));
    ASSERT_NO_FATAL_FAILURE(enter("4TH SELECTION:", "1"));
    ASSERT_TRUE(ShowsAt(18, 30, "<M>enu     <P>rinter"));
    cells = tmux().cells();
    EXPECT_EQ(CellText(cells, 11, 1, 20), " TRIPLE  SELECTIONS:");
    EXPECT_EQ(CellText(cells, 11, 22, 11), " 5 - 3 - 7 ");
    EXPECT_EQ(CellText(cells, 11, 50, 11), " 5 - 3 - 1 ");
    EXPECT_EQ(CellText(cells, 12, 22, 11), " 5 - 7 - 3 ");
    EXPECT_EQ(CellText(cells, 12, 50, 11), " 5 - 7 - 1 ");
    EXPECT_EQ(CellText(cells, 13, 22, 11), " 5 - 1 - 3 ");
    EXPECT_EQ(CellText(cells, 13, 50, 11), " 5 - 1 - 7 ");
    EXPECT_EQ(CellText(cells, 15, 23, 27), "THE HEDGE BOX    5 - 3 - 7 ");
    EXPECT_EQ(At(cells, 12, 30).fore, kBrightWhite);
    EXPECT_EQ(At(cells, 12, 30).back, kBlue);
    tmux().sendKeys({"p"});
    ASSERT_NO_FATAL_FAILURE(enter("ENTER RACE NO.", "3"));
    ASSERT_TRUE(AtCalculatorMenu());
    EXPECT_EQ(printout(), Golden("calculator/golden/trifecta.txt"));

    // Item 7: the handicapper again from its title, in colour as cap.cfg says.
    tmux().sendKeys(kReturnToHandicapper);
    ASSERT_TRUE(SwitchedTo("Proudly Presents..."));
    cells = tmux().cells();
    EXPECT_EQ(At(cells, 3, 6).glyph, "╔");
    EXPECT_EQ(At(cells, 3, 6).fore, kLightGrey);
    EXPECT_EQ(At(cells, 3, 6).back, kRed);
}

}  // namespace
}  // namespace terminal_testing
