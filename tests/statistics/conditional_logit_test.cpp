#include "statistics/conditional_logit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "statistics/win_chances.h"
#include "tests/statistics/generated_races.h"

namespace statistics {
namespace {

using statistics_testing::Draws;
using statistics_testing::GeneratedRaces;
using statistics_testing::WinnersOf;
using statistics_testing::WithSecondFeature;

// Two races of three runners, one feature, its values logs so that exp(beta x) is plain:
//   race 1: x = ln 1, ln 2, ln 3, the third runner won;
//   race 2: x = ln 4, ln 2, ln 2, the first two dead-heated (half a win each).
// At beta = 1: race 1 chances 1/6, 2/6, 3/6, so ln(1/2); race 2 chances 4/8, 2/8, 2/8, so
// (ln(1/2) + ln(1/4)) / 2 = ln(1/8) / 2; L = -ln 2 - 1.5 ln 2 = -2.5 ln 2 = -1.732868.
// At beta = 2: race 1 chances 1/14, 4/14, 9/14; race 2 16/24, 4/24, 4/24; L = ln(9/14)
// + (ln(2/3) + ln(1/6)) / 2 = ln(9/14) - ln 3 = ln(3/14) = -1.540445.
// At beta = 0 every runner 1/3: L = 2 ln(1/3) = -2.197225, as equal chances give.
RaceSet DeadHeatFixture() {
    RaceSet races(1);
    const std::vector<double> first{0, std::log(2.0), std::log(3.0)};
    const std::vector<double> second{std::log(4.0), std::log(2.0), std::log(2.0)};
    const std::vector<std::size_t> won{2}, deadHeat{0, 1};
    races.addRace(first, won);
    races.addRace(second, deadHeat);
    return races;
}

TEST(ConditionalLogit, DeadHeatWorkedByHand) {
    const RaceSet races = DeadHeatFixture();
    EXPECT_EQ(races.winWeight(1, 0), 0.5);
    EXPECT_EQ(races.winWeight(1, 2), 0);
    struct Case {
        double beta, logLikelihood;
    } cases[] = {
        {1, -2.5 * std::numbers::ln2}, {2, std::log(3.0 / 14)}, {0, 2 * std::log(1.0 / 3)}};
    for (const Case& c : cases) {
        const std::vector<double> theta{c.beta};
        EXPECT_NEAR(LogLikelihood(races, theta), c.logLikelihood, 1e-12) << c.beta;
    }
    const LogitFit fit = FitConditionalLogit(races);
    ASSERT_TRUE(fit.converged());
    EXPECT_NEAR(fit.equalChancesLogLikelihood, 2 * std::log(1.0 / 3), 1e-12);
    EXPECT_EQ(fit.racesUsed, 2u);
    // The top of L, and its curvature there the information: by differences of L alone.
    const double beta = fit.theta[0], h = 1e-4;
    const std::vector<double> at{beta}, below{beta - h}, above{beta + h};
    EXPECT_NEAR(fit.logLikelihood, LogLikelihood(races, at), 1e-12);
    EXPECT_GT(fit.logLikelihood, LogLikelihood(races, below));
    EXPECT_GT(fit.logLikelihood, LogLikelihood(races, above));
    const double curvature =
        (LogLikelihood(races, above) - 2 * fit.logLikelihood + LogLikelihood(races, below)) /
        (h * h);
    EXPECT_NEAR(fit.covariance[0] * -curvature, 1, 1e-5);
    EXPECT_NEAR(fit.standardErrors[0], std::sqrt(fit.covariance[0]), 1e-15);
    EXPECT_NEAR(fit.intervals[0].high - beta, kZ95 * fit.standardErrors[0], 1e-12);
    EXPECT_NEAR(fit.likelihoodRatio, 2 * (fit.logLikelihood - fit.equalChancesLogLikelihood),
                1e-12);
    EXPECT_NEAR(fit.logLossPerRace, -fit.logLikelihood / 2, 1e-12);
}

TEST(WinChances, AddUpToOneWhateverTheScores) {
    struct Case {
        std::vector<double> features;
        double beta;
        std::vector<double> chances;
    } cases[] = {
        {{0, std::log(2.0), std::log(3.0)}, 1, {1.0 / 6, 2.0 / 6, 3.0 / 6}},
        {{121, 121, 121, 121}, 0.035, {0.25, 0.25, 0.25, 0.25}},
        {{90}, 0.035, {1}},                // a race of one: certain
        {{1000, 0, -1000}, 1, {1, 0, 0}},  // no overflow, no NaN
        {{-800, -800}, 1, {0.5, 0.5}},     // nor an underflow to 0 / 0
        {{121, 104, 96, 88, 80, 70, 64, 55},
         0.035,  // a worked race: .342 .189 .143 ...
         {0.3419, 0.1886, 0.1425, 0.1077, 0.0814, 0.0574, 0.0465, 0.0339}},
    };
    for (const Case& c : cases) {
        const std::vector<double> theta{c.beta};
        const std::vector<double> chances = WinChances(c.features, theta);
        ASSERT_EQ(chances.size(), c.chances.size());
        for (std::size_t j = 0; j < chances.size(); ++j)
            EXPECT_NEAR(chances[j], c.chances[j], 5e-5) << c.features[0] << " runner " << j;
    }
    const std::vector<double> scores{1000, 1000};
    std::vector<double> chances(2);
    EXPECT_NEAR(Softmax(scores, chances), 1000 + std::numbers::ln2, 1e-12);
}

// Several hundred races of eight dogs, rated about 85 give or take 20, each won with the chance
// that beta = 0.035 gives its rating.
TEST(ConditionalLogit, FindsTheBetaOfTheRating) {
    const double beta = 0.035;
    const LogitFit fit = FitConditionalLogit(GeneratedRaces(7, 500, 8, {beta}, 85, 20));
    ASSERT_TRUE(fit.converged());
    EXPECT_TRUE(fit.intervals[0].contains(beta))
        << fit.intervals[0].low << " to " << fit.intervals[0].high;
    EXPECT_LT(fit.pValue, 1e-6);  // the rating tells the winners
    EXPECT_LT(fit.logLossPerRace, std::log(8.0));
    EXPECT_LT(fit.iterations, 10u);
}

// Over many seeds the 95% interval holds the true beta about 95 times in 100, and where the
// winners were drawn regardless of the feature the likelihood-ratio test finds something about
// 5 times in 100.
TEST(ConditionalLogit, IntervalsAndTestKeepTheirOdds) {
    int covered = 0, rejected = 0;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        const LogitFit fit = FitConditionalLogit(GeneratedRaces(seed, 300, 8, {0.6}));
        const LogitFit luck = FitConditionalLogit(GeneratedRaces(seed + 1000, 300, 8, {0.0}));
        ASSERT_TRUE(fit.converged() && luck.converged()) << seed;
        covered += fit.intervals[0].contains(0.6) ? 1 : 0;
        rejected += luck.pValue < 0.05 ? 1 : 0;
    }
    EXPECT_GE(covered, 180);
    EXPECT_LE(covered, 198);
    EXPECT_GE(rejected, 2);
    EXPECT_LE(rejected, 20);
    const LogitFit luck = FitConditionalLogit(GeneratedRaces(1001, 300, 8, {0.0}));
    EXPECT_GT(luck.pValue, 0.05);
    EXPECT_TRUE(luck.intervals[0].contains(0));
}

TEST(ConditionalLogit, AFeatureWithoutWeightIsFoundToCarryNothing) {
    const std::vector<double> truth{0.8, -0.5, 0, 0.3};
    const LogitFit fit = FitConditionalLogit(GeneratedRaces(1, 1000, 8, truth));
    ASSERT_TRUE(fit.converged());
    ASSERT_EQ(fit.intervals.size(), 4u);
    for (std::size_t i = 0; i < truth.size(); ++i) {
        EXPECT_TRUE(fit.intervals[i].contains(truth[i])) << "feature " << i;
        EXPECT_EQ(fit.intervals[i].contains(0), truth[i] == 0) << "feature " << i;
    }
    EXPECT_EQ(fit.covariance.size(), 16u);
    EXPECT_DOUBLE_EQ(fit.covariance[1 * 4 + 2], fit.covariance[2 * 4 + 1]);
}

// Races where no finite weights are best, or nothing could tell them: a plain outcome, weights
// and log-likelihood that are numbers, no covariance.
TEST(ConditionalLogit, ReportsWhyAFitFails) {
    struct Case {
        const char* what;
        std::function<RaceSet()> races;
        FitOutcome outcome;
        std::vector<std::size_t> unvarying = {};
        std::size_t iterationLimit = kFitIterationLimit;
    } cases[] = {
        {"only a race of one and a race without a winner",
         [] {
             RaceSet races(1);
             const std::vector<double> one{3}, two{1, 2};
             const std::vector<std::size_t> first{0}, none;
             races.addRace(one, first);
             races.addRace(two, none);
             return races;
         },
         FitOutcome::kNoRaces},
        {"the second feature is the same for every runner of a race",
         [] {
             RaceSet races(2);
             Draws draws(3);
             for (int race = 0; race < 50; ++race) {
                 const double track = draws.normal();
                 std::vector<double> x;
                 for (int j = 0; j < 6; ++j) x.insert(x.end(), {draws.normal(), track});
                 const std::vector<std::size_t> won{static_cast<std::size_t>(race % 6)};
                 races.addRace(x, won);
             }
             return races;
         },
         FitOutcome::kNotIdentifiable,
         {1}},
        {"the second feature is the first counted twice over",
         [] {
             return WithSecondFeature(GeneratedRaces(5, 100, 6, {0.5}),
                                      [](std::size_t, double x, bool) { return 2 * x + 1; });
         },
         FitOutcome::kNotIdentifiable},
        {"the highest runner always wins",
         [] {
             RaceSet races(1);
             Draws draws(9);
             for (int race = 0; race < 40; ++race) {
                 std::vector<double> x{draws.normal(), draws.normal(), draws.normal()};
                 const std::size_t top =
                     static_cast<std::size_t>(std::max_element(x.begin(), x.end()) - x.begin());
                 const std::vector<std::size_t> won{top};
                 races.addRace(x, won);
             }
             return races;
         },
         FitOutcome::kRunOff},
        {"a flag that every flagged runner won with",
         [] {
             return WithSecondFeature(GeneratedRaces(13, 200, 6, {0.7}),
                                      [](std::size_t race, double, bool won) {
                                          return won && race % 10 == 0 ? 1.0 : 0.0;
                                      });
         },
         FitOutcome::kRunOff},
        {"one Newton step allowed",
         [] {
             return GeneratedRaces(17, 200, 8, {0.9, -0.4});
         },
         FitOutcome::kIterationLimit,
         {},
         1},
    };
    for (const Case& c : cases) {
        const LogitFit fit = FitConditionalLogit(c.races(), c.iterationLimit);
        EXPECT_EQ(fit.outcome, c.outcome) << c.what;
        EXPECT_FALSE(fit.converged()) << c.what;
        EXPECT_EQ(fit.unvaryingFeatures, c.unvarying) << c.what;
        EXPECT_TRUE(fit.covariance.empty() && fit.intervals.empty()) << c.what;
        for (const double w : fit.theta) EXPECT_TRUE(std::isfinite(w)) << c.what;
        EXPECT_TRUE(std::isfinite(fit.logLikelihood) && std::isfinite(fit.pValue)) << c.what;
    }
}

// A race of one runner, or without a winner, is passed over and counted: the fit is the one
// of the other races.
TEST(ConditionalLogit, SkipsRacesThatTellNothing) {
    const RaceSet plain = GeneratedRaces(19, 120, 8, {0.5});
    RaceSet padded(1);
    const std::vector<double> alone{2.5}, two{1, 9};
    const std::vector<std::size_t> first{0}, none;
    padded.addRace(alone, first);
    for (std::size_t race = 0; race < plain.raceCount(); ++race)
        padded.addRace(plain.features(race), WinnersOf(plain, race));
    padded.addRace(two, none);
    const LogitFit fit = FitConditionalLogit(padded), expected = FitConditionalLogit(plain);
    EXPECT_EQ(fit.racesUsed, 120u);
    EXPECT_EQ(fit.racesSkipped, 2u);
    EXPECT_EQ(fit.theta, expected.theta);
    EXPECT_EQ(fit.logLossPerRace, expected.logLossPerRace);
}

TEST(RaceSet, RefusesRacesThatAreNotWhole) {
    RaceSet races(2);
    const std::vector<double> odd{1, 2, 3}, even{1, 2, 3, 4};
    const std::vector<std::size_t> first{0}, third{2}, twice{1, 1};
    EXPECT_THROW(races.addRace(odd, first), std::invalid_argument);
    EXPECT_THROW(races.addRace(even, third), std::invalid_argument);
    EXPECT_THROW(races.addRace(even, twice), std::invalid_argument);
    const std::vector<double> notANumber{1, 2, std::nan(""), 4};
    EXPECT_THROW(races.addRace(notANumber, first), std::invalid_argument);
    EXPECT_EQ(races.raceCount(), 0u);
    EXPECT_THROW(RaceSet(0), std::invalid_argument);
    const std::vector<std::size_t> missing{2};
    EXPECT_THROW((void)races.withFeatures(missing), std::invalid_argument);
}

TEST(RaceSet, WithFeaturesKeepsTheRacesAndTheirWinners) {
    RaceSet races(3);
    const std::vector<double> x{1, 2, 3, 4, 5, 6};
    const std::vector<std::size_t> won{1};
    races.addRace(x, won);
    const std::vector<std::size_t> columns{2, 0};
    const RaceSet chosen = races.withFeatures(columns);
    EXPECT_EQ(chosen.featureCount(), 2u);
    const std::vector<double> expected{3, 1, 6, 4};
    EXPECT_EQ(std::vector<double>(chosen.features(0).begin(), chosen.features(0).end()), expected);
    EXPECT_EQ(chosen.winWeight(0, 1), 1);
    EXPECT_EQ(chosen.winWeight(0, 0), 0);
}

}  // namespace
}  // namespace statistics
