#pragma once
// DOGRUN2 --fit --parts: the conditional logit fitted on the parts of the rating instead of the
// rating alone, on the user's own races, to show which part carries what. The features of a dog
// are the points of each part of its rating (speed, class, box, running style, early speed,
// beaten favourite, top kennel; the base is the same for every dog and tells nothing) and two
// flags the report counts (a layoff of 21 days or more, a shipper). Each part's weight is set
// against the single beta of the rating: 1.00 means a point of the part is worth a point of the
// rating, as the rating has it; a flag's figure is its worth in rating points. Which model
// predicts better races it was not fitted on is told by 5-fold cross-validation: the races with
// a winner, in the order the cards were named, are dealt to the folds in turn, the first to
// fold 1, the sixth to fold 1 again, so the figures repeat.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "handicapper/cards/race_results.h"
#include "statistics/conditional_logit.h"
#include "statistics/cross_validation.h"
#include "statistics/race_set.h"

namespace handicapper {

inline constexpr std::array<std::string_view, 9> kPartNames = {
    "speed",      "class",           "box",    "running style", "early speed", "beaten favorite",
    "top kennel", "layoff 21+ days", "shipper"};

// Nine weights are not told apart by fewer races with a winner than this: the figures are
// shown, said not to be trusted.
inline constexpr std::size_t kLeastRacesToTrustParts = 100;

// Adds the race to a set of kPartNames.size() features: its listed runners' parts and flags,
// and those of them that won; the same races as the fit of the rating has (AddFitRace).
void AddPartsRace(statistics::RaceSet& parts, const RaceResults& results);

struct PartsFit {
    statistics::LogitFit fit;             // of the parts that vary, in the order of `weighed`
    std::vector<std::size_t> weighed;     // places in kPartNames
    std::vector<std::size_t> notWeighed;  // the same for every dog of every race
    statistics::CrossValidation single, parts;
    double equalChancesLogLoss = 0;  // per race, out of sample as in sample
};

// Fits the parts, leaving out those that never differ between the dogs of a race, and
// cross-validates both models; `rating` the same races with the rating alone.
PartsFit FitParts(const statistics::RaceSet& rating, const statistics::RaceSet& parts);

// The table of the parts beside the single beta `single` (fitted on the rating), the test of
// the parts against it, and the two models' out-of-sample log loss.
std::string PartsText(const PartsFit& parts, const statistics::LogitFit& single);

}  // namespace handicapper
