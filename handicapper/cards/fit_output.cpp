#include "handicapper/cards/fit_output.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "handicapper/cards/figure_text.h"
#include "handicapper/cards/odds_cfg.h"

namespace handicapper {
namespace {}  // namespace

std::string WhyNotConverged(statistics::FitOutcome outcome) {
    using statistics::FitOutcome;
    switch (outcome) {
        case FitOutcome::kNoRaces:
            return "no race has a winner and two dogs or more";
        case FitOutcome::kNotIdentifiable:
            return "in every race all the dogs have the same rating";
        case FitOutcome::kRunOff:
            return "every winner has the highest rating of its race (or every one the lowest), so "
                   "beta grows without end";
        case FitOutcome::kIterationLimit:
        case FitOutcome::kConverged:
            break;
    }
    return "Newton's method found no top of the likelihood";
}

void AddFitRace(FitRaces& fit, const RaceResults& results) {
    std::vector<double> ratings;
    std::vector<std::size_t> winners;
    for (int rank = 1; rank <= results.runners.dogs.dogCount; ++rank) {
        if (results.finish(rank).position == 1) winners.push_back(ratings.size());
        ratings.push_back(results.runners.dogs.dog(rank).rating);
    }
    fit.races.addRace(ratings, winners);
}

std::string FitText(const FitRaces& fit, const statistics::LogitFit& result,
                    const statistics::CalibrationTable& calibration) {
    std::string text = Printed(
        "Races with a winner: %zu; without one or of one dog: %zu\n"
        "Cards without results: %zu\n",
        result.racesUsed, result.racesSkipped, fit.withoutResults);
    if (!fit.namedAgain.empty())
        text += "Cards named more than once, read once: " + std::to_string(fit.namedAgain.size()) +
                "\n";
    if (result.racesUsed < kLeastRacesToSave)
        text += Printed(
            "Fewer than %zu races with a winner: too few to fit beta on; the "
            "figures are shown, but not saved.\n",
            kLeastRacesToSave);
    text += "\n";
    if (!result.converged()) {
        text += "The fit did not converge: " + WhyNotConverged(result.outcome) + ".\n";
        if (result.outcome == statistics::FitOutcome::kNoRaces) return text;
        text += "Where it stopped, after " + std::to_string(result.iterations) + " steps: beta " +
                BetaText(result.theta.front()) + "\n";
        return text;
    }
    const statistics::Interval& interval = result.intervals.front();
    const auto races = static_cast<double>(result.racesUsed);
    text += Printed("%-24s %s (default %s)\n", "beta", BetaText(result.theta.front()).c_str(),
                    BetaText(wagering::kDefaultBeta).c_str());
    text += Printed("%-24s %s to %s\n", "95% confidence interval", BetaText(interval.low).c_str(),
                    BetaText(interval.high).c_str());
    text += Printed("%-24s %.2f; at equal chances %.2f\n", "log-likelihood", result.logLikelihood,
                    result.equalChancesLogLikelihood);
    text += Printed("%-24s %.2f on 1 degree of freedom, p-value %s\n", "likelihood-ratio test",
                    result.likelihoodRatio, PValueText(result.pValue).c_str());
    text += Printed("%-24s %.4f; at equal chances %.4f\n", "log loss per race",
                    result.logLossPerRace, -result.equalChancesLogLikelihood / races);
    text += "\nWIN CHANCE    DOGS  EXPECTED WINS  ACTUAL WINS\n";
    for (std::size_t g = 0; g < calibration.groups.size(); ++g) {
        const statistics::CalibrationGroup& group = calibration.groups[g];
        const std::string range = std::to_string(g * 10) + "-" + std::to_string(g * 10 + 10) + "%";
        text += Printed("%10s  %6zu  %13.1f  %11.1f\n", range.c_str(), group.runners,
                        group.expectedWins, group.actualWins);
    }
    return text;
}

}  // namespace handicapper
