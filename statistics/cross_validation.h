#pragma once
// K-fold cross-validation over races: how well a model predicts races it was not fitted on.
// The informative races (race_set.h), in the order they were added, are dealt to the folds in
// turn: the i-th of them (from 0) to fold i mod K, so that the same races in the same order
// give the same figures every time. Each fold is predicted by the weights fitted on all the
// other folds; the log loss of those predictions, summed over the folds and taken per race, is
// the model's out-of-sample log loss. A model that fits noise has a lower loss on the races it
// was fitted on than a simpler one, but not here.
#include <cstddef>

#include "statistics/race_set.h"

namespace statistics {

inline constexpr std::size_t kFolds = 5;

struct CrossValidation {
    // -(sum over the folds of L of the fold) / races scored; lower is better.
    double logLossPerRace = 0;
    std::size_t racesScored = 0;  // the informative races: each is scored once
    // Folds whose fit did not converge; they are scored all the same, with the weights where
    // their fit stopped (0 for one not identifiable), and the caller should say so.
    std::size_t foldsNotConverged = 0;
};

// The model is the set's features: compare models by giving the same races with other
// features (RaceSet::withFeatures). Needs `folds` of at least 2.
CrossValidation CrossValidate(const RaceSet& races, std::size_t folds = kFolds);

}  // namespace statistics
