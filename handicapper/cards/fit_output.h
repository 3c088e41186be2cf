#pragma once
// What DOGRUN2 --fit tells of the cards with results: beta fitted by maximum likelihood on the
// races with a winner, with its 95% confidence interval, the log-likelihood against equal
// chances for every dog and the likelihood-ratio test, the log loss per race, and the dogs
// grouped by their chance at the fitted beta with the wins expected and had in each group.
#include <cstddef>
#include <string>
#include <vector>

#include "handicapper/cards/race_results.h"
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
    std::size_t withoutResults = 0;      // cards passed over
    std::vector<NamedAgain> namedAgain;  // cards named more than once, read once
};

// Adds a race by its results: the ratings of the listed dogs that ran, and those of them that
// won (two in a dead heat; none where the winner ran unrated, a race that tells nothing of
// the ratings).
void AddFitRace(FitRaces& fit, const RaceResults& results);

// Why a fit of beta did not converge, in the user's words.
std::string WhyNotConverged(statistics::FitOutcome outcome);

// The report of the fit on the races; a fit that did not converge says so and why.
std::string FitText(const FitRaces& fit, const statistics::LogitFit& result,
                    const statistics::CalibrationTable& calibration);

}  // namespace handicapper
