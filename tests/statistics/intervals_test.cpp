#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "statistics/mean_interval.h"
#include "statistics/return_interval.h"
#include "statistics/wilson_interval.h"

namespace statistics {
namespace {

TEST(WilsonInterval, KnownValues) {
    struct Case {
        double wins;
        std::size_t races;
        double low, high;
    } cases[] = {
        {1, 3, 0.0614919, 0.7923404},     // 6.1% to 79.2%
        {62, 200, 0.2499894, 0.3771718},  // 25.0% to 37.7%
        {0, 10, 0, 0.2775328},            // none won: the low end is 0, the high one is not
        {10, 10, 0.7224672, 1},          {0, 1, 0, 0.7934507}, {1, 1, 0.2065493, 1},
        {0.5, 2, 0.0266773, 0.8021325},  // a dead heat's half win
    };
    for (const Case& c : cases) {
        const std::optional<Interval> interval = WilsonInterval(c.wins, c.races);
        ASSERT_TRUE(interval) << c.wins << " of " << c.races;
        EXPECT_NEAR(interval->low, c.low, 1e-7) << c.wins << " of " << c.races;
        EXPECT_NEAR(interval->high, c.high, 1e-7) << c.wins << " of " << c.races;
        EXPECT_GE(interval->low, 0);
        EXPECT_LE(interval->high, 1);
    }
}

TEST(WilsonInterval, NoneWithoutTrialsOrForImpossibleCounts) {
    EXPECT_FALSE(WilsonInterval(0, 0));
    EXPECT_FALSE(WilsonInterval(4, 3));
    EXPECT_FALSE(WilsonInterval(-1, 3));
}

TEST(EstimateMean, HandWorkedValues) {
    // 1, 2, 3, 4: mean 2.5, squares 2.25 + 0.25 + 0.25 + 2.25 = 5, sd sqrt(5/3) = 1.290994,
    // half 1.959964 x 1.290994 / 2 = 1.265151.
    const std::vector<double> values{1, 2, 3, 4};
    const MeanEstimate estimate = EstimateMean(values);
    EXPECT_EQ(estimate.count, 4u);
    EXPECT_DOUBLE_EQ(estimate.mean, 2.5);
    EXPECT_NEAR(estimate.standardDeviation, 1.290994, 1e-6);
    ASSERT_TRUE(estimate.interval);
    EXPECT_NEAR(estimate.interval->low, 2.5 - 1.265151, 1e-6);
    EXPECT_NEAR(estimate.interval->high, 2.5 + 1.265151, 1e-6);
}

TEST(EstimateMean, FewerThanTwoValuesHaveNoInterval) {
    const MeanEstimate none = EstimateMean({});
    EXPECT_EQ(none.count, 0u);
    EXPECT_EQ(none.mean, 0);
    EXPECT_FALSE(none.interval);
    const std::vector<double> one{-1};
    const MeanEstimate single = EstimateMean(one);
    EXPECT_EQ(single.count, 1u);
    EXPECT_EQ(single.mean, -1);
    EXPECT_EQ(single.standardDeviation, 0);
    EXPECT_FALSE(single.interval);
}

// The top-rated dog over 200 races: 62 wins, 60 paying $6.62 and 2 paying $6.70 for $2, $410.60
// back on $400. Per race the return on the stake is (paid - 2) / 2, or -1 for a loss: ROI
// +2.65%, interval about -18.6% to +23.9%, narrowing with the root of the races: 21.3 points
// either side at 200 races, 9.5 at 1,000, 4.2 at 5,000.
TEST(EstimateMean, ReturnOnStakeOfTheTopRatedDog) {
    std::vector<double> once(138, -1.0);
    once.insert(once.end(), 60, (6.62 - 2) / 2);
    once.insert(once.end(), 2, (6.70 - 2) / 2);
    struct Case {
        int copies;
        double half;
    } cases[] = {{1, 0.2128}, {5, 0.0950}, {25, 0.0425}};
    for (const Case& c : cases) {
        std::vector<double> returns;
        for (int i = 0; i < c.copies; ++i) returns.insert(returns.end(), once.begin(), once.end());
        const MeanEstimate estimate = EstimateMean(returns);
        EXPECT_NEAR(estimate.mean, 0.0265, 1e-12) << c.copies;
        ASSERT_TRUE(estimate.interval) << c.copies;
        EXPECT_NEAR(estimate.interval->high - estimate.mean, c.half, 5e-5) << c.copies;
        EXPECT_NEAR(estimate.mean - estimate.interval->low, c.half, 5e-5) << c.copies;
    }
    const MeanEstimate first = EstimateMean(once);
    EXPECT_NEAR(first.interval->low, -0.186, 5e-4);
    EXPECT_NEAR(first.interval->high, 0.239, 5e-4);
}

// Races of unequal stakes weigh by them. Stakes 2 and 4, backs 4 and 10: R = 14 / 6, ROI
// +133.33%; misses 4 - 2R = -0.6667 and 10 - 4R = 0.6667, squares 0.8889, times 2 / 1 is
// 1.7778, root 1.3333 over the stake of 6 is 0.2222, half 1.959964 x 0.2222 = 0.43555.
TEST(EstimateReturn, RacesWeighByTheirStakes) {
    const std::vector<double> stakes{2, 4}, backs{4, 10};
    const ReturnEstimate estimate = EstimateReturn(stakes, backs);
    EXPECT_EQ(estimate.races, 2u);
    EXPECT_NEAR(estimate.returnOnStake, 4.0 / 3, 1e-12);
    ASSERT_TRUE(estimate.interval);
    EXPECT_NEAR(estimate.interval->low, 4.0 / 3 - 0.43555, 1e-5);
    EXPECT_NEAR(estimate.interval->high, 4.0 / 3 + 0.43555, 1e-5);
}

// With the same stake in every race it is the mean of the races' returns.
TEST(EstimateReturn, WithEqualStakesTheMeanOfTheRacesReturns) {
    const std::vector<double> stakes(5, 2.0), backs{3, 6.6, 1, 2, 4.4};
    std::vector<double> returns(backs.size());
    std::ranges::transform(backs, returns.begin(), [](double back) { return back / 2 - 1; });
    const MeanEstimate mean = EstimateMean(returns);
    const ReturnEstimate estimate = EstimateReturn(stakes, backs);
    EXPECT_NEAR(estimate.returnOnStake, mean.mean, 1e-12);
    ASSERT_TRUE(estimate.interval && mean.interval);
    EXPECT_NEAR(estimate.interval->low, mean.interval->low, 1e-12);
    EXPECT_NEAR(estimate.interval->high, mean.interval->high, 1e-12);
}

// Two races, one lost and one won at $20 for $2: returns -1 and +9, ROI +400%, sd 7.071, half
// 1.959964 x 7.071 / root 2 = 9.7998, so the approximation would reach -580%; no return is
// below -100%.
TEST(EstimateReturn, TheLowEndIsNeverBelowTheLossOfEveryStake) {
    const std::vector<double> stakes{2, 2}, backs{0, 20};
    const ReturnEstimate estimate = EstimateReturn(stakes, backs);
    EXPECT_NEAR(estimate.returnOnStake, 4, 1e-12);
    ASSERT_TRUE(estimate.interval);
    EXPECT_EQ(estimate.interval->low, -1);
    EXPECT_NEAR(estimate.interval->high, 4 + 9.79982, 1e-5);
}

TEST(EstimateReturn, NoIntervalBelowTwoRaces) {
    const std::vector<double> stake{2}, back{5};
    const ReturnEstimate one = EstimateReturn(stake, back);
    EXPECT_NEAR(one.returnOnStake, 1.5, 1e-12);
    EXPECT_FALSE(one.interval);
    EXPECT_FALSE(EstimateReturn({}, {}).interval);
}

}  // namespace
}  // namespace statistics
