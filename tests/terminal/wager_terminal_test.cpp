// The calculator's ticket, odds and stakes screens in a real terminal, typed as a user types:
// the grown menu with items 1 to 7 where they were, a 5-dog box trifecta priced and printed
// into printout.txt, an odds conversion, a dutch of three.
#include "tests/terminal/program_test.h"

namespace terminal_testing {
namespace {

class WagerTerminalTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        dir.write("cap.cfg", "C\r\n");
        start(std::vector<std::string>{Built("oddcal"), "--quiet"});
        ASSERT_TRUE(AtCalculatorMenu());
    }
    // An entry: its prompt shows, the user types `typed` and Enter.
    void enter(std::string_view prompt, std::string_view typed) {
        ASSERT_TRUE(Shows(prompt));
        tmux().sendText(typed);
        tmux().sendKeys({"Enter"});
    }
    std::string text(int row, int col, int length) {
        return CellText(tmux().cells(), row, col, length);
    }
};

TEST_F(WagerTerminalTest, TenItemsTheFirstSevenWhereTheyWere) {
    const char* items[] = {" 1  STANDARD PAYOFFS",
                           " 2  RETURN PER SPECIFIC WAGER",
                           " 3  RETURN PER SPECIFIC ODDS",
                           " 4  DAILY DOUBLE WAGERS",
                           " 5  PERFECTA, EXACTA TYPE WAGERS",
                           " 6  TRIFECTA, TRIPLE TYPE WAGERS",
                           " 7  RETURN TO HANDICAPPER",
                           " 8  EXOTIC TICKET COSTS",
                           " 9  ODDS IN EVERY FORM",
                           "10  DUTCHING AND KELLY STAKES"};
    const StyledCells cells = tmux().cells();
    for (int k = 0; k < 10; ++k) {
        std::string line = items[k];
        line.resize(33, ' ');
        EXPECT_EQ(CellText(cells, 11 + k, 22, 33), line) << k + 1;
    }
    // Up goes round from the first item to the tenth; 0 chooses the tenth.
    tmux().sendKeys({"Up"});
    EXPECT_TRUE(Holds([](const StyledCells& c) { return At(c, 20, 30).back == kLightGrey; },
                      "the bar on the tenth item"));
    EXPECT_EQ(At(tmux().cells(), 11, 30).back, kBlue);
    tmux().sendKeys({"0"});
    EXPECT_TRUE(Shows("DUTCHING AND KELLY STAKES", 2));
}

TEST_F(WagerTerminalTest, AFiveDogBoxTrifectaPricedAndPrinted) {
    tmux().sendKeys({"8"});
    ASSERT_NO_FATAL_FAILURE(enter("BET (1-12):", "3"));
    ASSERT_NO_FATAL_FAILURE(enter("(5) PART WHEEL:", "2"));
    ASSERT_NO_FATAL_FAILURE(enter("DOGS, ANY ORDER:", "1 2 3 4 5"));
    ASSERT_NO_FATAL_FAILURE(enter("BASE STAKE, ENTER FOR $1.00:", ""));
    ASSERT_NO_FATAL_FAILURE(enter("FLEXI SPEND, ENTER FOR NONE:", "20"));
    ASSERT_NO_FATAL_FAILURE(enter("DIVIDEND, ENTER FOR NONE:", "245.60"));
    ASSERT_TRUE(ShowsAt(24, 62, "PAGE 1 OF 3"));
    EXPECT_EQ(text(15, 2, 28), "COMBINATIONS: 5 x 4 x 3 = 60");
    EXPECT_EQ(text(16, 2, 25), "COST: 60 x $1.00 = $60.00");
    EXPECT_EQ(text(17, 2, 48), "FLEXI: $20.00 OF $60.00 = 33.33% OF THE DIVIDEND");
    EXPECT_EQ(text(18, 2, 30), "A $245.60 DIVIDEND PAYS $81.85");
    EXPECT_EQ(text(20, 2, 24), " 1 - 2 - 3    1 - 2 - 4 ");
    EXPECT_EQ(text(14, 1, 80), Repeat("═", 80));
    EXPECT_EQ(At(tmux().cells(), 15, 2).fore, kBrightWhite);
    EXPECT_EQ(At(tmux().cells(), 15, 2).back, kBlue);
    tmux().sendKeys({"n"});
    ASSERT_TRUE(ShowsAt(24, 62, "PAGE 2 OF 3"));
    tmux().sendKeys({"p"});
    ASSERT_NO_FATAL_FAILURE(enter("ENTER RACE NO.", "3"));
    ASSERT_TRUE(AtCalculatorMenu());
    EXPECT_EQ(printout(), Golden("calculator/golden/exotic_ticket.txt"));
}

TEST_F(WagerTerminalTest, AnOddsConversion) {
    tmux().sendKeys({"9"});
    ASSERT_NO_FATAL_FAILURE(enter("ODDS:", "11/8"));
    ASSERT_TRUE(ShowsAt(23, 2, "<A>nother  <M>enu"));
    const struct {
        int row;
        std::string text;
    } figures[] = {
        {15, "ODDS TO 1                  11-8"},  {16, "NEAREST ON THE LADDER      11/8"},
        {17, "AT OR BELOW ON THE LADDER  11/8"},  {18, "DECIMAL                    2.38"},
        {19, "MONEYLINE                  +138"},  {20, "IMPLIED CHANCE             42.11%"},
        {21, "$2 RETURNS                 $4.75"}, {22, "TOTE BOARD                 6-5"},
    };
    const StyledCells cells = tmux().cells();
    for (const auto& f : figures)
        EXPECT_EQ(CellText(cells, f.row, 35, static_cast<int>(f.text.size())), f.text) << f.row;
    EXPECT_EQ(CellText(cells, 15, 2, 11), " ODDS: 11/8");
    EXPECT_EQ(At(cells, 1, 40).fore, kRed) << "the frame in the accent";
    EXPECT_EQ(At(cells, 18, 35).fore, kBlue);
    EXPECT_EQ(At(cells, 18, 35).back, kLightGrey);
    tmux().sendKeys({"a"});
    ASSERT_TRUE(ShowsAt(22, 35, "          "));
    ASSERT_NO_FATAL_FAILURE(enter("ODDS:", "-150"));
    EXPECT_TRUE(ShowsAt(22, 35, "TOTE BOARD                 3-5"));
}

TEST_F(WagerTerminalTest, ADutchOfThree) {
    tmux().sendKeys({"0"});
    ASSERT_TRUE(Shows("<D>utching    <K>elly    <M>enu"));
    tmux().sendKeys({"d"});
    ASSERT_NO_FATAL_FAILURE(enter("SELECTION 1 ODDS:", "3/1"));
    ASSERT_NO_FATAL_FAILURE(enter("SELECTION 2 ODDS:", "5/1"));
    ASSERT_NO_FATAL_FAILURE(enter("SELECTION 3 ODDS:", "7/1"));
    ASSERT_NO_FATAL_FAILURE(enter("SELECTION 4 ODDS:", ""));
    ASSERT_NO_FATAL_FAILURE(enter("TOTAL STAKE:", "100"));
    ASSERT_TRUE(ShowsAt(19, 2, "BOOK 54.17%   RETURNS $184.60 TO $184.64   PROFIT $84.60"));
    const StyledCells cells = tmux().cells();
    EXPECT_EQ(CellText(cells, 9, 30, 39), "   4.00    25.00%     $46.15    $184.60");
    EXPECT_EQ(CellText(cells, 10, 30, 39), "   6.00    16.67%     $30.77    $184.62");
    EXPECT_EQ(CellText(cells, 11, 30, 39), "   8.00    12.50%     $23.08    $184.64");
    EXPECT_EQ(CellText(cells, 12, 1, 20), std::string(20, ' ')) << "the empty entry wiped";
    tmux().sendKeys({"m"});
    EXPECT_TRUE(AtCalculatorMenu());
}

}  // namespace
}  // namespace terminal_testing
