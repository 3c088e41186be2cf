/*
 * Opens the menu's entry 1 and compares the payoff table with its expected text and colours, row
 * by row. A second test leaves the table and opens it again in the same run, where anything kept
 * from the first visit would show.
 */
#include <gtest/gtest.h>

#include "tests/calculator/calculator_fixture.h"

namespace {

using namespace calculator_testing;

TEST(StandardPayoffs, TheTableWithItsAlignmentBlanks) {
    CalculatorRun calc;
    calc.pc.type("1");
    calc.runToEndOfScript();
    const auto& pc = calc.pc;
    EXPECT_EQ(pc.row(1), std::string(80, ' '));
    EXPECT_EQ(pc.row(2), kFrameTop);
    EXPECT_EQ(pc.row(3), Row({{1, "\xBA"}, {26, "ESTIMATED PAYOFF ON $2 WAGER"}, {80, "\xBA"}}));
    EXPECT_EQ(pc.row(4), kFrameBottom);
    EXPECT_EQ(pc.row(5), std::string(80, ' '));
    EXPECT_EQ(pc.row(6), Row({{9, "-ODDS-"}, {31, "-WIN-"}, {49, "-PLACE-"}, {70, "-SHOW-"}}));
    EXPECT_EQ(pc.row(7), kRuleLine);
    // The win amount is the $2 wager plus 2 times the odds: 9-5 gives 2 + 3.60 = 5.60. Shorter
    // texts have a blank in front, so each column keeps one width and the decimal points line up.
    const char* table[14][4] = {
        {" 1-1", " 4.00", " 2.80", " 2.20"}, {" 6-5", " 4.40", " 3.00", " 2.20"},
        {" 7-5", " 4.80", " 3.20", " 2.80"}, {" 8-5", " 5.20", " 3.20", " 2.80"},
        {" 9-5", " 5.60", " 3.20", " 2.80"}, {" 2-1", " 6.00", " 3.40", " 2.80"},
        {" 5-2", " 7.00", " 3.60", " 3.00"}, {" 3-1", " 8.00", " 4.00", " 3.00"},
        {" 4-1", "10.00", " 5.20", " 3.40"}, {" 5-1", "12.00", " 6.00", " 4.00"},
        {" 6-1", "14.00", " 7.00", " 4.40"}, {" 8-1", "18.00", " 8.00", " 5.20"},
        {"10-1", "22.00", " 8.00", " 5.20"}, {"20-1", "42.00", "18.00", "10.00"},
    };
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(pc.row(8 + i),
                  Row({{10, table[i][0]}, {30, table[i][1]}, {50, table[i][2]}, {70, table[i][3]}}))
            << "table row " << i + 1;
    EXPECT_EQ(pc.row(22), Row({{38, "(M)enu"}}));
    EXPECT_EQ(pc.row(23), Row({{2, std::string(78, '\xCD')}}));
    EXPECT_EQ(pc.row(24), std::string(80, ' '));
    // The whole screen is in the reverse colours: light grey.
    for (int r = 1; r <= 25; ++r)
        for (int c = 1; c <= 80; ++c) ASSERT_EQ(pc.attr(r, c), kReverse) << r << "," << c;
}

TEST(StandardPayoffs, ASecondVisitShowsTheSamePicture) {
    CalculatorRun once;
    once.pc.type("1");
    once.runToEndOfScript();

    CalculatorRun twice;
    // x leaves the table and the second 1 opens it again. The blank in front of the shorter odds
    // lasts beyond the first visit, and the dumps would differ if another were added each time.
    twice.pc.type("1x1");
    twice.runToEndOfScript();
    EXPECT_EQ(twice.pc.dump(), once.pc.dump());
    EXPECT_EQ(twice.tonesOf(1100), 2);
}

}  // namespace
