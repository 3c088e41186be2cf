/*
 * Covers the two screens that work out returns from a numbered list of odds: menu entry 2 takes a
 * stake for each of three bets, and entry 3 shows win payoffs for seven fixed stakes. Keys are
 * typed ahead, and the final screen is read once the script has run out. One piece of state
 * crosses screens: after a visit to the standard payoffs, single-digit odds are shown with a blank
 * in front.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "tests/calculator/calculator_fixture.h"

namespace {

using namespace calculator_testing;

const std::string kBlank(80, ' ');

// The results of a return per wager for odds 9-5 and $2 on each bet, from column 35.
void ExpectNineToFiveWithTwoDollarsEach(const pc::headless::HeadlessPc& pc, std::string_view odds) {
    // Only columns 35 to 80 are compared, because the left part of row 15 holds the entry, which
    // the callers check themselves.
    EXPECT_EQ(pc.text(15, 35, 46),
              Row({{1, "FOR A DOG  " + std::string(odds) + " ODDS"}}).substr(0, 46));
    EXPECT_EQ(pc.row(16), Row({{1, " HOW MUCH TO WIN   ? 2"}, {35, "TOTAL WAGER OF     $6.00"}}));
    EXPECT_EQ(pc.row(17), Row({{1, " HOW MUCH TO PLACE ? 2"}, {35, "YOUR PAYOFF WOULD BE:"}}));
    EXPECT_EQ(pc.row(18), Row({{1, " HOW MUCH TO SHOW  ? 2"}, {35, "WIN         $5.60"}}));
    EXPECT_EQ(pc.row(19), Row({{35, "PLACE       $3.20"}}));
    EXPECT_EQ(pc.row(20), Row({{35, "SHOW        $2.80"}}));
    EXPECT_EQ(pc.row(21), Row({{35, std::string(17, '-')}}));
    EXPECT_EQ(pc.row(22), Row({{35, "TOTAL      $11.60"}}));
    EXPECT_EQ(pc.row(23), Row({{2, "<A>nother  <M>enu"}, {35, "PROFIT      $5.60"}}));
    EXPECT_EQ(pc.row(24), kBlank);
}

TEST(ReturnPerWager, TheScreenAndTheReturnsOfTwoDollarsOnEachBet) {
    CalculatorRun calc;
    // 2 picks the menu entry, 5 the odds 9-5, and the three 2s are the stakes to win, place and
    // show.
    calc.pc.type("25\r2\r2\r2\r");
    calc.runToEndOfScript();
    const auto& pc = calc.pc;
    EXPECT_EQ(pc.row(1), kBlank);
    EXPECT_EQ(pc.row(2), kFrameTop);
    EXPECT_EQ(pc.row(3), Row({{1, "\xBA"}, {25, "RETURN per/ SPECIFIC WAGER  "}, {80, "\xBA"}}));
    EXPECT_EQ(pc.row(4), kFrameBottom);
    EXPECT_EQ(pc.row(5), Row({{26, "SELECT ANTICIPATED ODDS:"}}));
    EXPECT_EQ(pc.row(6), Row({{26, std::string(24, '_')}}));
    EXPECT_EQ(pc.row(7), kBlank);
    EXPECT_EQ(pc.row(8), Row({{22, "(1)  1-1     (2)  6-5     (3)  7-5"}}));
    EXPECT_EQ(pc.row(9), Row({{22, "(4)  8-5     (5)  9-5     (6)  2-1"}}));
    EXPECT_EQ(pc.row(10), Row({{22, "(7)  5-2     (8)  3-1     (9)  4-1"}}));
    EXPECT_EQ(pc.row(11), Row({{22, "(10) 5-1     (11) 6-1     (12) 8-1"}}));
    EXPECT_EQ(pc.row(12), Row({{22, "(13)10-1     (14)20-1"}}));
    EXPECT_EQ(pc.row(13), kRuleLine);
    EXPECT_EQ(pc.row(14), kBlank);
    EXPECT_EQ(pc.row(15), Row({{2, "ODDS (1-14): 5 ODDS=9-5"}, {35, "FOR A DOG  9-5 ODDS"}}));
    ExpectNineToFiveWithTwoDollarsEach(pc, "9-5");
    // The frame lines in the accent colour, the title and the rest in the reverse colours.
    EXPECT_EQ(pc.attr(2, 40), kAccent);
    EXPECT_EQ(pc.attr(3, 1), kAccent);
    EXPECT_EQ(pc.attr(3, 80), kAccent);
    EXPECT_EQ(pc.attr(4, 1), kAccent);
    EXPECT_EQ(pc.attr(3, 2), kReverse);
    EXPECT_EQ(pc.attr(3, 30), kReverse);
    EXPECT_EQ(pc.attr(18, 40), kReverse);
    EXPECT_EQ(pc.attr(1, 1), kReverse);
}

TEST(ReturnPerWager, OddsEntriesTakenAndRefused) {
    // The limits apply to the number as typed: 0.9 and 14.5 are refused, though 14.4 passes as 14.
    // Halves go to the even number, so 2.5 picks 2 (6-5) and 3.5 picks 4 (8-5). Of "5 to 2" only
    // the leading 5 counts, and that is the number of 9-5.
    struct Case {
        std::string typed;
        std::string odds;  // "" when refused: 4 is typed next
    } cases[] = {
        {"0", ""},         {"15", ""},
        {"14.4", "20-1"},  {"2.5", "6-5"},
        {"3.5", "8-5"},    {"14.5", ""},
        {"0.9", ""},       {"", ""},
        {"abc", ""},       {"-3", ""},
        {"1", "1-1"},      {"14", "20-1"},
        {"5 to 2", "9-5"}, {"refused with a long text", ""},
    };
    for (const Case& c : cases) {
        CalculatorRun calc;
        // After a refusal the odds are asked again, so a valid 4 must follow; otherwise the stake
        // 1 would be taken as the odds. Number 4 is 8-5, which the lines below expect.
        calc.pc.type("2" + c.typed + "\r" + (c.odds.empty() ? "4\r" : "") + "1\r0\r0\r");
        calc.runToEndOfScript();
        const std::string typed = c.odds.empty() ? "4" : c.typed;
        const std::string odds = c.odds.empty() ? "8-5" : c.odds;
        // Asked again at the same place, with nothing left of the refused entry.
        std::string asked = "ODDS (1-14): " + typed;
        asked += " ODDS=" + odds;
        EXPECT_EQ(calc.pc.row(15), Row({{2, asked}, {35, "FOR A DOG  " + odds + " ODDS"}}))
            << c.typed;
    }
}

TEST(ReturnPerWager, StakesEmptyTextOrNegative) {
    CalculatorRun calc;
    // The stakes are -2, 0 for the empty line and 0 for the x. At 9-5 the win return is -2 times
    // 2.8, or -5.60, and the profit is -5.60 less the wager of -2.00, or -3.60.
    calc.pc.type("25\r-2\r\rx\r");
    calc.runToEndOfScript();
    const auto& pc = calc.pc;
    EXPECT_EQ(pc.text(16, 35, 24), "TOTAL WAGER OF    $-2.00");
    EXPECT_EQ(pc.text(18, 35, 17), "WIN        $-5.60");
    EXPECT_EQ(pc.text(19, 35, 17), "PLACE       $0.00");
    EXPECT_EQ(pc.text(20, 35, 17), "SHOW        $0.00");
    EXPECT_EQ(pc.text(22, 35, 17), "TOTAL      $-5.60");
    EXPECT_EQ(pc.text(23, 35, 17), "PROFIT     $-3.60");
}

// A stake that single precision holds but whose return it cannot: the return, the total and the
// profit are too large to show, and each keeps its minus sign.
TEST(ReturnPerWager, AReturnTooLargeToShowKeepsItsMinusSign) {
    CalculatorRun calc;
    // The return would be -2E38 times 2.8, about -5.6E38, past the single precision limit of about
    // 3.4E38, so it becomes minus infinity. The total and the profit carry it on.
    calc.pc.type("25\r-2E38\r\r\r");
    calc.runToEndOfScript();
    const auto& pc = calc.pc;
    // The blanks after %-inf belong to the check: no digits may stand in the rest of the field.
    EXPECT_EQ(pc.text(18, 35, 17), "WIN    %-inf     ");
    EXPECT_EQ(pc.text(19, 35, 17), "PLACE       $0.00");
    EXPECT_EQ(pc.text(22, 35, 17), "TOTAL  %-inf     ");
    EXPECT_EQ(pc.text(23, 35, 17), "PROFIT %-inf     ");
}

TEST(ReturnPerWager, AnotherBlanksTheResultsAndKeepsTheOddsList) {
    CalculatorRun calc;
    // Number 14 is 20-1, which returns 21 times the stake. 100000 gives 2100000.00, one digit too
    // many for the field, so the first round leaves the longest amounts to be cleared.
    calc.pc.type("214\r100000\r100000\r100000\r");
    calc.pc.type("a");
    calc.runToEndOfScript();
    // The first results are gone, the odds list is there, and the entry is asked again.
    std::string upper;
    // Rows 1 to 14 hold the title and the odds list. They are kept here to show further down that
    // a second full round leaves them unchanged.
    for (int r = 1; r <= 14; ++r) upper += calc.pc.row(r);
    EXPECT_EQ(calc.pc.row(15), Row({{2, "ODDS (1-14): "}}));
    for (int r = 16; r <= 23; ++r) EXPECT_EQ(calc.pc.row(r), kBlank) << r;

    CalculatorRun again;
    again.pc.type("214\r100000\r100000\r100000\r");
    // A capital A does the same as the small letter above, and 5 then answers the odds prompt of
    // the second round.
    again.pc.type("A5\r2\r2\r2\r");
    again.runToEndOfScript();
    std::string upperAgain;
    for (int r = 1; r <= 14; ++r) upperAgain += again.pc.row(r);
    EXPECT_EQ(upperAgain, upper);
    // Long amounts of the first round ("%2100000.00") leave nothing behind.
    EXPECT_EQ(again.pc.row(15), Row({{2, "ODDS (1-14): 5 ODDS=9-5"}, {35, "FOR A DOG  9-5 ODDS"}}));
    ExpectNineToFiveWithTwoDollarsEach(again.pc, "9-5");
}

TEST(ReturnPerWager, OddsTextAlignedOnceTheStandardPayoffsWereShown) {
    CalculatorRun calc;
    // 1 opens the standard payoffs, x leaves them, and 2 and 5 choose this screen and 9-5. The
    // visit changes how the odds are written from then on, from "9-5" to " 9-5", in both places of
    // row 15.
    calc.pc.type("1x25\r2\r2\r2\r");
    calc.runToEndOfScript();
    EXPECT_EQ(calc.pc.row(15),
              Row({{2, "ODDS (1-14): 5 ODDS= 9-5"}, {35, "FOR A DOG   9-5 ODDS"}}));
    ExpectNineToFiveWithTwoDollarsEach(calc.pc, " 9-5");
}

TEST(ReturnPerOdds, TheScreenAndTheWinReturnsOfTheStandardStakes) {
    struct Case {
        std::string keys;
        std::string odds;
        // One payoff for each stake below, in the same order. For 20-1 the return is 21 times the
        // stake, so 2.00 gives 42.00 and 50.00 gives 1050.00, which fills the field completely.
        const char* payoffs[7];
    } cases[] = {
        {"314\r",
         "20-1",
         {"  $42.00", "  $84.00", " $105.00", " $126.00", " $210.00", " $420.00", "$1050.00"}},
        {"35\r",
         "9-5",
         {"   $5.60", "  $11.20", "  $14.00", "  $16.80", "  $28.00", "  $56.00", " $140.00"}},
        // A long entry and refusals first: nothing of them stays beside the odds.
        {"35.0000\r",
         "9-5",
         {"   $5.60", "  $11.20", "  $14.00", "  $16.80", "  $28.00", "  $56.00", " $140.00"}},
        {"3one\r99\r1\r",
         "1-1",
         {"   $4.00", "   $8.00", "  $10.00", "  $12.00", "  $20.00", "  $40.00", " $100.00"}},
        {"1x35\r",
         " 9-5",
         {"   $5.60", "  $11.20", "  $14.00", "  $16.80", "  $28.00", "  $56.00", " $140.00"}},
    };
    const char* stakes[] = {" 2.00", " 4.00", " 5.00", " 6.00", "10.00", "20.00", "50.00"};
    for (const Case& c : cases) {
        CalculatorRun calc;
        calc.pc.type(c.keys);
        calc.runToEndOfScript();
        const auto& pc = calc.pc;
        EXPECT_EQ(pc.row(1), kFrameTop);
        EXPECT_EQ(pc.row(2), Row({{1, "\xBA"}, {26, "RETURN per SPECIFIC ODDS"}, {80, "\xBA"}}));
        EXPECT_EQ(pc.row(3), kFrameBottom);
        EXPECT_EQ(pc.row(4), Row({{26, "SELECT ANTICIPATED ODDS:"}}));
        EXPECT_EQ(pc.row(5), Row({{26, std::string(24, '_')}}));
        EXPECT_EQ(pc.row(6), kBlank);
        EXPECT_EQ(pc.row(7), Row({{22, "(1)  1-1     (2)  6-5     (3)  7-5"}}));
        EXPECT_EQ(pc.row(11), Row({{22, "(13)10-1     (14)20-1"}}));
        EXPECT_EQ(pc.row(12), kBlank);
        EXPECT_EQ(pc.row(13), kRuleLine);
        EXPECT_EQ(pc.row(14), kBlank);
        for (int i = 0; i < 7; ++i) {
            std::string line = "WAGER $" + std::string(stakes[i]) + "   PAYOFF:" + c.payoffs[i];
            // The left column has text beside three of the seven stakes only: the odds at the
            // first, the note at the second and the keys at the last. The other rows must be blank
            // there.
            std::string left = i == 0 ? "  ODDS=" + c.odds : i == 1 ? "  WIN Only ->" : "";
            if (i == 6) left = " <A>nother  <M>enu";
            EXPECT_EQ(pc.row(15 + i), Row({{1, left}, {30, line}})) << c.keys << " row " << 15 + i;
        }
        EXPECT_EQ(pc.row(22), kBlank);
        EXPECT_EQ(pc.attr(1, 1), kAccent);
        EXPECT_EQ(pc.attr(2, 26), kReverse);
        EXPECT_EQ(pc.attr(2, 80), kAccent);
        EXPECT_EQ(pc.attr(3, 80), kAccent);
        EXPECT_EQ(pc.attr(18, 40), kReverse);
        // The short pause before the payoffs.
        ASSERT_EQ(pc.waits().size(), 1u) << c.keys;
        // The count covers the whole run, so with "1x35" it also shows that the visit to the
        // standard payoffs adds no wait.
        EXPECT_EQ(pc.waits()[0], std::chrono::milliseconds(250));
    }
}

TEST(ReturnPerOdds, AnotherAsksAgainWithTheOddsListStill) {
    CalculatorRun calc;
    calc.pc.type("314\rA");
    calc.runToEndOfScript();
    EXPECT_EQ(calc.pc.row(7), Row({{22, "(1)  1-1     (2)  6-5     (3)  7-5"}}));
    EXPECT_EQ(calc.pc.row(15), Row({{2, "ODDS: "}}));
    for (int r = 16; r <= 23; ++r) EXPECT_EQ(calc.pc.row(r), kBlank) << r;
    // The script ends while the odds are being asked again, and the cursor is visible because that
    // entry is still waiting for keys.
    EXPECT_TRUE(calc.pc.video().cursor().visible);
}

}  // namespace
