// The stakes screen: a dutch of up to eight dogs and the Kelly stakes, with the figures worked
// by hand. $100 at 3/1, 5/1 and 7/1 (decimal 4, 6 and 8, a book of 1/4 + 1/6 + 1/8 = 54.17%)
// is 46.15, 30.77 and 23.08, returning 184.60 to 184.64; 25% at 4/1 is (4 x .25 - .75) / 4 =
// 6.25% of the bank.
#include <gtest/gtest.h>

#include "tests/calculator/calculator_fixture.h"

namespace {

using namespace calculator_testing;

TEST(Stakes, ADutchOfThree) {
    struct Case {
        const char* keys;  // after menu item 10 and D
        const char* rows[3];
        const char* summary;
    } cases[] = {
        {"3/1\r5/1\r7/1\r\r100\r",
         {"   4.00    25.00%     $46.15    $184.60", "   6.00    16.67%     $30.77    $184.62",
          "   8.00    12.50%     $23.08    $184.64"},
         "BOOK 54.17%   RETURNS $184.60 TO $184.64   PROFIT $84.60"},
        // Decimal 5, 6 and 8: the shares 40.678, 33.898 and 25.424 cut to 99.98, the two cents
        // left to the largest fractions cut off.
        {"4/1\r6.0\r+700\r\r100\r",
         {"   5.00    20.00%     $40.68    $203.40", "   6.00    16.67%     $33.90    $203.40",
          "   8.00    12.50%     $25.42    $203.36"},
         "BOOK 49.17%   RETURNS $203.36 TO $203.40   PROFIT $103.36"},
    };
    for (const Case& c : cases) {
        CalculatorRun calc;
        calc.pc.type("0d" + std::string(c.keys));
        calc.runToEndOfScript();
        EXPECT_EQ(calc.pc.row(8), Row({{30, "DECIMAL    CHANCE      STAKE     RETURN"}}));
        for (int i = 0; i < 3; ++i) EXPECT_EQ(calc.pc.text(9 + i, 30, 39), c.rows[i]) << c.keys;
        EXPECT_EQ(calc.pc.row(12), std::string(80, ' ')) << "the empty entry ends the list";
        EXPECT_EQ(calc.pc.row(17), Row({{1, " TOTAL STAKE: 100"}}));
        EXPECT_EQ(calc.pc.row(18), kRuleLine);
        EXPECT_EQ(calc.pc.row(19), Row({{2, c.summary}})) << c.keys << "\n" << calc.pc.dump();
        EXPECT_EQ(calc.pc.row(20), std::string(80, ' '));
    }
}

// A book of 100% or more is told plainly, with the loss; eight dogs end the list without an
// empty entry; refused odds are told and asked again in their place.
TEST(Stakes, ABookThatCannotWinEightDogsAndRefusedOdds) {
    CalculatorRun book;
    book.pc.type("0devens\rEVS\r2/1\r\r90\r");
    book.runToEndOfScript();
    EXPECT_EQ(book.pc.row(19), Row({{2, "BOOK 133.33%   RETURNS $67.50   LOSS $22.50"}}));
    EXPECT_EQ(book.pc.row(20),
              Row({{2, "A BOOK OF 100% OR MORE: NO DUTCH OF THESE ODDS CAN WIN"}}));

    CalculatorRun eight;
    eight.pc.type("0d");
    for (int i = 0; i < 8; ++i) eight.pc.type("7/1\r");
    eight.pc.type("80\r");
    eight.runToEndOfScript();
    EXPECT_EQ(eight.pc.text(16, 30, 39), "   8.00    12.50%     $10.00     $80.00");
    EXPECT_EQ(eight.pc.row(19), Row({{2, "BOOK 100.00%   RETURNS $80.00   PROFIT $0.00"}}));

    CalculatorRun refused;
    refused.pc.type("0d\r4/0\r");
    refused.runToEndOfScript();
    EXPECT_EQ(refused.tonesOf(1200), 2) << "an empty first entry and 4/0";
    EXPECT_EQ(refused.pc.row(9), Row({{1, " SELECTION 1 ODDS: "}}));
    EXPECT_EQ(refused.pc.row(25), Row({{2, "\"4/0\" is not odds: the second number is 0"}}));
}

TEST(Stakes, KellyWithAnEdgeAndWithout) {
    struct Case {
        const char* keys;  // after menu item 10 and K
        std::vector<std::string> lines;
    } cases[] = {
        {"25%\r4/1\r500\r",
         {"FULL KELLY     6.25% OF THE BANK      $31.25",
          "HALF KELLY                            $15.63",
          "QUARTER KELLY                          $7.81"}},
        {"25\r5.0\r500\r",
         {"FULL KELLY     6.25% OF THE BANK      $31.25",
          "HALF KELLY                            $15.63",
          "QUARTER KELLY                          $7.81"}},
        {"20\r4/1\r500\r", {"NO EDGE AT THESE ODDS: THE KELLY FRACTION IS 0, SO NO STAKE"}},
    };
    for (const Case& c : cases) {
        CalculatorRun calc;
        calc.pc.type("0k" + std::string(c.keys));
        calc.runToEndOfScript();
        EXPECT_EQ(calc.pc.row(12), kRuleLine);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(calc.pc.row(13 + static_cast<int>(i)),
                      Row({{2, i < c.lines.size() ? c.lines[i] : ""}}))
                << c.keys << "\n"
                << calc.pc.dump();
    }
}

// The screen waits for D, K or M, before a calculation and after one; a new calculation wipes
// the last one, the bottom row too, and the screen stays where it is.
TEST(Stakes, DutchingThenKelly) {
    CalculatorRun calc;
    calc.pc.type("0xd3/1\r5/1\r\r100\rk25\r4/1\r500\r");
    calc.runToEndOfScript();
    EXPECT_EQ(calc.pc.row(2), "\xBA" + std::string(26, ' ') + "DUTCHING AND KELLY STAKES" +
                                  std::string(27, ' ') + "\xBA");
    EXPECT_EQ(calc.pc.attr(2, 40), kAccent);
    EXPECT_EQ(calc.pc.row(5), Row({{25, "<D>utching    <K>elly    <M>enu"}}));
    EXPECT_EQ(calc.pc.attr(5, 25), kNormal);
    EXPECT_EQ(calc.pc.row(7),
              Row({{1, " KELLY: THE SHARE OF A BANK TO STAKE ON A BET WITH AN EDGE"}}));
    for (int r = 16; r <= 25; ++r) EXPECT_EQ(calc.pc.row(r), std::string(80, ' ')) << r;
}

}  // namespace
