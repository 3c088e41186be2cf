#pragma once
// The conditional logit of a race (Bolton and Chapman; the "multinomial logit" of handicapping):
// a runner's chance is exp(theta . x) over the sum of exp(theta . x) of its race's runners, x its
// features (win_chances.h). Fitted by maximum likelihood on races with results: the
// log-likelihood
//     L(theta) = sum over races, over each race's winners, of weight (theta . x_winner
//                - ln sum over the race's runners j of exp(theta . x_j)),
// with weight 1 for a lone winner and 1/w for each of the w winners of a dead heat, so that
// every race counts as one win. L is concave; the fit is Newton's method from theta = 0 on the
// observed information (minus the second derivative of L), halving the step while L does not
// rise. The covariance of the fitted weights is the inverse of the information at the fit, from
// which come the standard errors and the 95% intervals.
#include <cstddef>
#include <span>
#include <vector>

#include "statistics/interval.h"
#include "statistics/race_set.h"

namespace statistics {

// The fit stops as converged when the full Newton step promises a rise in L below this (the
// Newton decrement g . I^-1 g / 2): the weights are then within about 1e-5 standard errors of
// the top, and L within 1e-10 of it.
inline constexpr double kFitTolerance = 1e-10;
// Newton steps before the fit gives up; a fit that can converge does in under ten.
inline constexpr std::size_t kFitIterationLimit = 100;

enum class FitOutcome {
    kConverged,
    // No race with two runners and a winner.
    kNoRaces,
    // The information has no inverse even at equal chances: a feature, or a sum of features,
    // never varies within any race (a fact of the track or of the day, the same for every dog),
    // so nothing in the results can tell its weight. The weights stay 0.
    kNotIdentifiable,
    // A weight runs off towards infinity: along some mix of the features the winner always
    // stands highest (perfect separation), so L keeps rising as that weight grows and its
    // chances go to 0 and 1. Seen as the information at the fit vanishing in that direction
    // (a millionth of what it is at equal chances, or no longer invertible).
    kRunOff,
    // kFitIterationLimit steps (or the limit given) without converging.
    kIterationLimit,
};

struct LogitFit {
    FitOutcome outcome = FitOutcome::kNoRaces;
    std::vector<double> theta;  // one weight to a feature: at the fit, or where the fit stopped
    // For a fit not identifiable, the features (by their place in a row) that have the same
    // value for every runner of every race used; empty where the fault is a sum of features.
    std::vector<std::size_t> unvaryingFeatures;
    // Given only for a converged fit, else empty: k x k row by row, the standard errors (roots
    // of its diagonal) and theta plus or minus 1.96 of them.
    std::vector<double> covariance;
    std::vector<double> standardErrors;
    std::vector<Interval> intervals;
    // The figures below are those at `theta`, whatever the outcome; 0 when no race was used.
    double logLikelihood = 0;
    double equalChancesLogLikelihood = 0;  // every runner alike: the sum of -ln(runners)
    double likelihoodRatio = 0;            // 2 (L - L of equal chances)
    double pValue = 1;                     // of the likelihood ratio, chi-square with k df
    double logLossPerRace = 0;             // -L / races used
    std::size_t iterations = 0;            // Newton steps taken
    std::size_t racesUsed = 0;             // informative races
    std::size_t racesSkipped = 0;          // the others given: one runner, or no winner

    bool converged() const { return outcome == FitOutcome::kConverged; }
};

// Fits the weights on every race of the set.
LogitFit FitConditionalLogit(const RaceSet& races, std::size_t iterationLimit = kFitIterationLimit);
// Fits on the races named (their places in the set) alone, as a cross-validation fits on all
// the folds but one.
LogitFit FitConditionalLogit(const RaceSet& races, std::span<const std::size_t> only,
                             std::size_t iterationLimit = kFitIterationLimit);

// L at `theta` (one weight to a feature) over the informative races of the set, or of those
// named; the races that are not informative add nothing.
double LogLikelihood(const RaceSet& races, std::span<const double> theta);
double LogLikelihood(const RaceSet& races, std::span<const double> theta,
                     std::span<const std::size_t> only);

}  // namespace statistics
