#include "statistics/cross_validation.h"

#include <gtest/gtest.h>

#include <vector>

#include "statistics/conditional_logit.h"
#include "tests/statistics/generated_races.h"

namespace statistics {
namespace {

using statistics_testing::GeneratedRaces;

// Two features that tell the winner and a third that tells nothing. On the races it was fitted
// on, the model with the noise has the lower loss, as any extra weight gives; out of sample the
// true model has the lowest, below the one with the noise and the one without the second real
// feature.
TEST(CrossValidate, PrefersTheTrueModel) {
    const RaceSet races = GeneratedRaces(23, 1000, 8, {0.8, -0.5, 0});
    const std::vector<std::size_t> truth{0, 1}, missing{0};
    const RaceSet trueModel = races.withFeatures(truth);
    const CrossValidation withNoise = CrossValidate(races);
    const CrossValidation right = CrossValidate(trueModel);
    const CrossValidation tooFew = CrossValidate(races.withFeatures(missing));
    EXPECT_EQ(right.racesScored, 1000u);
    EXPECT_EQ(right.foldsNotConverged, 0u);
    EXPECT_LT(right.logLossPerRace, withNoise.logLossPerRace);
    EXPECT_LT(right.logLossPerRace, tooFew.logLossPerRace);
    EXPECT_LT(FitConditionalLogit(races).logLossPerRace,
              FitConditionalLogit(trueModel).logLossPerRace);
}

// Race i of the informative ones goes to fold i mod 5, so races that tell nothing, put
// anywhere among them, change neither the folds nor the figure.
TEST(CrossValidate, FoldsCountOnlyTheRacesThatTellSomething) {
    const RaceSet plain = GeneratedRaces(29, 203, 6, {0.5, 0.2});
    RaceSet padded(2);
    const std::vector<double> alone{1, 1};
    const std::vector<std::size_t> first{0};
    for (std::size_t race = 0; race < plain.raceCount(); ++race) {
        if (race % 7 == 3) padded.addRace(alone, first);
        padded.addRace(plain.features(race), statistics_testing::WinnersOf(plain, race));
    }
    const CrossValidation expected = CrossValidate(plain), result = CrossValidate(padded);
    EXPECT_EQ(result.racesScored, 203u);
    EXPECT_DOUBLE_EQ(result.logLossPerRace, expected.logLossPerRace);
    // Other folds, other figures: the rule is what fixes them.
    EXPECT_NE(CrossValidate(plain, 4).logLossPerRace, expected.logLossPerRace);
}

TEST(CrossValidate, NoRacesScoreNothing) {
    const CrossValidation none = CrossValidate(RaceSet(3));
    EXPECT_EQ(none.racesScored, 0u);
    EXPECT_EQ(none.logLossPerRace, 0);
}

}  // namespace
}  // namespace statistics
