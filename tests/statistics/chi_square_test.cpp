#include "statistics/chi_square.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "statistics/expected_wins.h"

namespace statistics {
namespace {

TEST(ChiSquareUpperTail, KnownQuantiles) {
    struct Case {
        double statistic;
        std::size_t df;
        double p;
    } cases[] = {
        {3.841459, 1, 0.05}, {6.634897, 1, 0.01},     {5.991465, 2, 0.05}, {18.307038, 10, 0.05},
        {9.341818, 10, 0.5}, {124.342113, 100, 0.05}, {0.454936, 1, 0.5},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ChiSquareUpperTail(c.statistic, c.df), c.p, 1e-6)
            << c.statistic << " at " << c.df << " df";
}

// Two closed forms to full accuracy, from the middle to far out in the tail: at 1 df the tail
// is erfc(sqrt(x / 2)), at 2 df it is exp(-x / 2).
TEST(ChiSquareUpperTail, TinyAndHugeStatistics) {
    for (const double x : {1e-10, 1e-3, 0.5, 2.0, 30.0, 100.0, 1000.0}) {
        const double exact = std::erfc(std::sqrt(x / 2));
        EXPECT_NEAR(ChiSquareUpperTail(x, 1), exact, exact * 1e-12) << x << " at 1 df";
    }
    for (const double x : {1e-10, 0.1, 3.0, 10.0, 200.0, 1400.0}) {
        const double exact = std::exp(-x / 2);
        EXPECT_NEAR(ChiSquareUpperTail(x, 2), exact, exact * 1e-12) << x << " at 2 df";
    }
    EXPECT_EQ(ChiSquareUpperTail(1e6, 1), 0);
    EXPECT_EQ(ChiSquareUpperTail(std::numeric_limits<double>::infinity(), 3), 0);
}

TEST(ChiSquareUpperTail, NothingAboveZeroIsCertain) {
    EXPECT_EQ(ChiSquareUpperTail(0, 1), 1);
    EXPECT_EQ(ChiSquareUpperTail(-2, 4), 1);
    EXPECT_EQ(ChiSquareUpperTail(0, 0), 1);
    EXPECT_EQ(ChiSquareUpperTail(0.1, 0), 0);
}

// The top-rated dog: 62 wins in 200 races where the board expected 58.4. A/E 62 / 58.4 =
// 1.0616; chi-square 200 x 3.6^2 / (58.4 x 141.6) = 2592 / 8269.44 = 0.3134, not significant
// (erfc(sqrt(0.1567)) = 0.5756). Its impact value against eight-dog fields, 1 win in 8 runs
// on average, is 0.31 / 0.125 = 2.48.
TEST(ExpectedWins, TopRatedDogAgainstTheBoard) {
    const std::optional<AgainstExpected> test = CompareWithExpected(62, 58.4, 200);
    ASSERT_TRUE(test);
    EXPECT_NEAR(test->actualOverExpected, 1.0616438, 1e-7);
    EXPECT_NEAR(test->chiSquare, 0.3134432, 1e-7);
    EXPECT_NEAR(test->pValue, 0.5755749, 1e-7);
    const std::optional<double> impact = ImpactValue(62, 200, 200, 1600);
    ASSERT_TRUE(impact);
    EXPECT_DOUBLE_EQ(*impact, 2.48);
}

TEST(ExpectedWins, NothingWhereTheFiguresAreUndefined) {
    EXPECT_FALSE(CompareWithExpected(0, 0, 10));    // nothing expected
    EXPECT_FALSE(CompareWithExpected(10, 10, 10));  // every run expected to win
    EXPECT_FALSE(CompareWithExpected(1, 0.5, 0));
    EXPECT_FALSE(ImpactValue(0, 0, 10, 80));     // an empty group
    EXPECT_FALSE(ImpactValue(0, 10, 0, 80));     // no winner anywhere
    EXPECT_EQ(ImpactValue(0, 10, 10, 80), 0.0);  // a group that never won
}

}  // namespace
}  // namespace statistics
