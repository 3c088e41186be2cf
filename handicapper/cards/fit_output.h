#pragma once
// What DOGRUN2 --fit tells of the cards with results: beta fitted by maximum likelihood on the
// races with a winner, with its 95% confidence interval, the log-likelihood against equal
// chances for every dog and the likelihood-ratio test, the log loss per race, and the dogs
// grouped by their chance at the fitted beta with the wins expected and had in each group.
#include <cstddef>
#include <string>

#include "handicapper/cards/race_card.h"
#include "statistics/calibration.h"
#include "statistics/conditional_logit.h"
#include "statistics/race_set.h"

namespace handicapper {

// A beta fitted on fewer races with a winner than this is shown but not saved: its interval
// is still too wide to price a dog by.
inline constexpr std::size_t kLeastRacesToSave = 30;

// The races of the cards with results, each its listed runners' ratings and its winners.
struct FitRaces {
    statistics::RaceSet races{1};
    std::size_t withoutResults = 0;  // cards passed over
};

// Adds the race of a card with results: its listed dogs that ran (a listed dog without a
// finish is a non-runner, left out), the dogs finishing 1 its winners (several for a dead
// heat). A card without results is only counted.
void AddFitRace(FitRaces& fit, const RaceCard& card);

// The report of the fit on the races; a fit that did not converge says so and why.
std::string FitText(const FitRaces& fit, const statistics::LogitFit& result,
                    const statistics::CalibrationTable& calibration);

}  // namespace handicapper
