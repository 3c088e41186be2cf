#include "wagering/odds_forms.h"

#include <gtest/gtest.h>

#include <cmath>

#include "wagering/ladder.h"
#include "wagering/money.h"
#include "wagering/tote_board.h"

namespace {

using wagering::Odds;

// Odds as typed and every form they are shown in.
TEST(OddsForms, EveryFormOfTypedOdds) {
    struct Case {
        const char* typed;
        const char* decimal;
        const char* moneyline;
        const char* chance;
        const char* twoDollars;  // what $2 returns
        const char* nearest;     // on the bookmakers' ladder
        const char* atOrBelow;
        const char* board;
    } cases[] = {
        {"5/2", "3.50", "+250", "28.57%", "7.00", "5/2", "5/2", "5-2"},
        {"10/11", "1.91", "-110", "52.38%", "3.81", "10/11", "10/11", "4-5"},
        {"1.91", "1.91", "-110", "52.36%", "3.82", "10/11", "10/11", "4-5"},
        {"4/6", "1.67", "-150", "60.00%", "3.33", "4/6", "4/6", "3-5"},
        {"11/8", "2.38", "+138", "42.11%", "4.75", "11/8", "11/8", "6-5"},
        {"2.37", "2.37", "+137", "42.19%", "4.74", "11/8", "5/4", "6-5"},
        {"evens", "2.00", "+100", "50.00%", "4.00", "EVENS", "EVENS", "1-1"},
        {"6/4", "2.50", "+150", "40.00%", "5.00", "6/4", "6/4", "3-2"},
        {"5.5333", "5.53", "+453", "18.07%", "11.06", "9/2", "9/2", "9-2"},
        {"4.49", "4.49", "+349", "22.27%", "8.98", "7/2", "10/3", "3-1"},
        {"1.95", "1.95", "-105", "51.28%", "3.90", "10/11", "10/11", "4-5"},
        // Halfway between 5/4 and 11/8: the shorter price.
        {"21/16", "2.31", "+131", "43.24%", "4.62", "5/4", "5/4", "6-5"},
        // Just odds-on, yet its moneyline rounds to 100: shown as evens, never -100.
        {"1.999", "2.00", "+100", "50.03%", "3.99", "EVENS", "10/11", "4-5"},
        {"1/20", "1.05", "-2000", "95.24%", "2.10", "1/10", "1/10", "1-9"},
        {"200/1", "201.00", "+20000", "0.50%", "402.00", "200/1", "200/1", "99-1"},
        {"1000/1", "1001.00", "+100000", "0.10%", "2002.00", "500/1", "500/1", "99-1"},
    };
    for (const Case& c : cases) {
        const wagering::Reading<Odds> read = wagering::ReadOdds(c.typed);
        ASSERT_TRUE(read.ok()) << c.typed << ": " << read.fault;
        const Odds& odds = *read.value;
        EXPECT_EQ(wagering::DecimalText(odds), c.decimal) << c.typed;
        EXPECT_EQ(wagering::MoneylineText(odds), c.moneyline) << c.typed;
        EXPECT_EQ(wagering::ChanceText(odds), c.chance) << c.typed;
        EXPECT_EQ(wagering::CentsText(wagering::ReturnCents(odds, 200)), c.twoDollars) << c.typed;
        EXPECT_EQ(wagering::NearestLadderPrice(odds).text(), c.nearest) << c.typed;
        EXPECT_EQ(wagering::LadderPriceAtOrBelow(odds).text(), c.atOrBelow) << c.typed;
        EXPECT_EQ(wagering::BoardText(odds), c.board) << c.typed;
    }
}

TEST(OddsForms, OddsToOneAndTheUnroundedChance) {
    EXPECT_EQ(wagering::OddsToOneText(*Odds::Of(137, 100)), "137-100");
    EXPECT_EQ(wagering::OddsToOneText(*Odds::Of(6, 4)), "3-2");
    EXPECT_DOUBLE_EQ(wagering::ImpliedChance(*Odds::Of(5, 2)), 2.0 / 7);
    EXPECT_DOUBLE_EQ(wagering::ImpliedChance(*Odds::Of(10, 11)), 11.0 / 21);
}

// Each step of the board shows as itself, and odds a hair short of it as the step below.
TEST(ToteBoard, RoundsDownToItsSteps) {
    std::vector<Odds> steps;
    for (auto [num, den] : {std::pair{1, 9},
                            {1, 5},
                            {2, 5},
                            {1, 2},
                            {3, 5},
                            {4, 5},
                            {1, 1},
                            {6, 5},
                            {7, 5},
                            {3, 2},
                            {8, 5},
                            {9, 5},
                            {2, 1},
                            {5, 2},
                            {3, 1},
                            {7, 2},
                            {4, 1},
                            {9, 2}}) {
        steps.push_back(*Odds::Of(num, den));
    }
    for (int whole = 5; whole <= 99; ++whole) steps.push_back(*Odds::Of(whole, 1));
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Odds& step = steps[i];
        const std::string text = wagering::OddsToOneText(step);
        EXPECT_EQ(wagering::BoardText(step), text);
        EXPECT_EQ(wagering::BoardText(step.toOne()), text);
        const Odds below = *Odds::Of(step.num() * 1000 - 1, step.den() * 1000);
        const std::string shown = i == 0 ? "1-9" : wagering::OddsToOneText(steps[i - 1]);
        EXPECT_EQ(wagering::BoardText(below), shown) << text;
        EXPECT_EQ(wagering::BoardText(below.toOne()), shown) << text;
    }
}

TEST(ToteBoard, WorkedOutOdds) {
    struct Case {
        double oddsToOne;
        const char* board;
    } cases[] = {
        {4.5333, "9-2"}, {3.49, "3-1"}, {0.95, "4-5"},      {1.924669, "9-5"},
        {0.05, "1-9"},   {150, "99-1"}, {98.99, "98-1"},    {0, "0-1"},
        {-1, "0-1"},     {NAN, "0-1"},  {INFINITY, "99-1"},
    };
    for (const Case& c : cases) EXPECT_EQ(wagering::BoardText(c.oddsToOne), c.board) << c.oddsToOne;
}

TEST(Ladder, ShortestFirstAndWrittenAsTheBooksWriteIt) {
    const auto ladder = wagering::Ladder();
    ASSERT_GE(ladder.size(), 60U);
    EXPECT_EQ(ladder.front().text(), "1/10");
    EXPECT_EQ(ladder.back().text(), "500/1");
    for (std::size_t i = 1; i < ladder.size(); ++i) {
        EXPECT_LT(ladder[i - 1].odds(), ladder[i].odds()) << ladder[i].text();
        // Every price is its own nearest and its own at or below.
        EXPECT_EQ(wagering::NearestLadderPrice(ladder[i].odds()).text(), ladder[i].text());
        EXPECT_EQ(wagering::LadderPriceAtOrBelow(ladder[i].odds()).text(), ladder[i].text());
    }
}

}  // namespace
