/*
 * Drives the calculator's trifecta screen with scripted keys and checks the rows, colours, tones
 * and print job it leaves. Each script is queued before runToEndOfScript() plays it: 6 for the
 * menu, then four dog numbers, each ended by Enter. Hooks on key waits and on printing catch what
 * later output would overwrite.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "tests/calculator/calculator_fixture.h"

namespace {

using namespace calculator_testing;

const std::string kBlank(80, ' ');

// The top dog 5 stays first while 3, 7 and 1 fill the other two places in every order, 3 x 2 = 6
// lines.
TEST(Trifecta, SixCombinationsAndTheHedgeBoxOnScreenAndOnPaper) {
    CalculatorRun calc;
    calc.pc.type("65\r3\r7\r1\r");
    std::string atPrompt;
    std::vector<std::uint8_t> attrs;
    calc.pc.onKeyWait([&] {
        // Only the first wait with <M>enu on row 18 is kept; a later one, such as that for the
        // race number, must not replace the picture.
        if (!atPrompt.empty() || calc.pc.text(18, 30, 6) != "<M>enu") return;
        atPrompt = calc.pc.dump();
        for (int r = 1; r <= 25; ++r)
            for (int c = 1; c <= 80; ++c) attrs.push_back(calc.pc.attr(r, c));
    });
    calc.pc.type("p3\r");
    calc.runToEndOfScript();

    // rows[n] is screen row n + 1, so the prompt in rows[17] is the one on row 18.
    std::string rows[25];
    for (auto& r : rows) r = kBlank;
    rows[0] = kFrameTop;
    rows[1] = Row({{1, "\xBA"}, {25, "TRIPLE / TRIFECTA COMBINATIONS"}, {80, "\xBA"}});
    rows[2] = kFrameBottom;
    rows[4] = Row({{1, " ENTER DOG NUMBERS"}});
    rows[5] = Row({{1, " TOP SELECTION: 5"}});
    rows[6] = Row({{1, " 2ND SELECTION: 3"}});
    rows[7] = Row({{1, " 3RD SELECTION: 7"}});
    rows[8] = Row({{1, " 4TH SELECTION: 1"}});
    rows[9] = kRuleLine;
    rows[10] = Row({{1, " TRIPLE  SELECTIONS:"}, {22, " 5 - 3 - 7 "}, {50, " 5 - 3 - 1 "}});
    rows[11] = Row({{22, " 5 - 7 - 3 "}, {50, " 5 - 7 - 1 "}});
    rows[12] = Row({{22, " 5 - 1 - 3 "}, {50, " 5 - 1 - 7 "}});
    rows[14] = Row({{23, "THE HEDGE BOX    5 - 3 - 7 "}});
    rows[15] = kRuleLine;
    rows[17] = Row({{30, "<M>enu     <P>rinter"}});
    std::string screen;
    for (const auto& r : rows) screen += r + "\n";
    EXPECT_EQ(atPrompt, screen);
    // Everything in the normal colours, the frame too.
    EXPECT_EQ(attrs, std::vector<std::uint8_t>(2000, kNormal));

    ASSERT_EQ(calc.pc.printJobs().size(), 1u);
    EXPECT_EQ(calc.pc.printJobs()[0], Golden("trifecta.txt"));
    EXPECT_EQ(calc.waited(), std::chrono::milliseconds(1500));
    EXPECT_EQ(calc.tonesOf(1100), 2);
    // The 6 chose its item directly, which leaves the bar on the first item.
    EXPECT_EQ(calc.menuBarRow(), 11);
}

TEST(Trifecta, RaceNumberAndPrintingNotice) {
    CalculatorRun calc;
    calc.pc.type("65\r3\r7\r1\rP9\r");
    std::string entry;
    // The last match wins, so entry ends up with the 9 typed after the prompt.
    calc.pc.onKeyWait([&] {
        if (calc.pc.text(20, 32, 15) == "ENTER RACE NO. ") entry = calc.pc.row(20);
    });
    std::vector<std::string> row23;
    calc.pc.onPrint([&] { row23.push_back(calc.pc.row(23)); });
    calc.runToEndOfScript();
    EXPECT_EQ(entry, Row({{32, "ENTER RACE NO. 9"}}));
    ASSERT_FALSE(row23.empty());
    EXPECT_EQ(row23.front(), Row({{36, "PRINTING"}}));
    ASSERT_EQ(calc.pc.printJobs().size(), 1u);
    EXPECT_NE(calc.pc.printJobs()[0].find("       TRIPLE  SELECTION: RACE 9\r\n"),
              std::string::npos);
}

TEST(Trifecta, RefusedSelectionsWipeTheirOwnRowOnly) {
    CalculatorRun calc;
    // 0, -2 and none are each refused, and the next number typed takes the same row, which leaves
    // 5, 3, 7 and 1.
    calc.pc.type("65\r0\r3\r-2\r7\rnone\r1\r");
    calc.runToEndOfScript();
    EXPECT_EQ(calc.tonesOf(1200), 3);
    EXPECT_EQ(calc.pc.row(6), Row({{1, " TOP SELECTION: 5"}}));
    EXPECT_EQ(calc.pc.row(7), Row({{1, " 2ND SELECTION: 3"}}));
    EXPECT_EQ(calc.pc.row(8), Row({{1, " 3RD SELECTION: 7"}}));
    EXPECT_EQ(calc.pc.row(9), Row({{1, " 4TH SELECTION: 1"}}));
    EXPECT_EQ(calc.pc.row(11),
              Row({{1, " TRIPLE  SELECTIONS:"}, {22, " 5 - 3 - 7 "}, {50, " 5 - 3 - 1 "}}));
}

TEST(Trifecta, RepeatedDogsAreNotRefused) {
    CalculatorRun calc;
    // With 3 given twice all six lines are still written, so each combination appears twice.
    calc.pc.type("65\r3\r3\r1\r");
    calc.runToEndOfScript();
    EXPECT_EQ(calc.tonesOf(1200), 0);
    EXPECT_EQ(calc.pc.row(11),
              Row({{1, " TRIPLE  SELECTIONS:"}, {22, " 5 - 3 - 3 "}, {50, " 5 - 3 - 1 "}}));
    EXPECT_EQ(calc.pc.row(12), Row({{22, " 5 - 3 - 3 "}, {50, " 5 - 3 - 1 "}}));
    EXPECT_EQ(calc.pc.row(13), Row({{22, " 5 - 1 - 3 "}, {50, " 5 - 1 - 3 "}}));
    EXPECT_EQ(calc.pc.row(15), Row({{23, "THE HEDGE BOX    5 - 3 - 3 "}}));
}

}  // namespace
