#include "statistics/cross_validation.h"

#include <stdexcept>
#include <vector>

#include "statistics/conditional_logit.h"

namespace statistics {

CrossValidation CrossValidate(const RaceSet& races, std::size_t folds) {
    if (folds < 2) throw std::invalid_argument("cross-validation needs two folds or more");
    CrossValidation result;
    const std::vector<std::size_t> informative = races.informativeRaces();
    result.racesScored = informative.size();
    if (informative.empty()) return result;
    double logLikelihood = 0;
    std::vector<std::size_t> fitted, scored;
    for (std::size_t fold = 0; fold < folds; ++fold) {
        fitted.clear();
        scored.clear();
        for (std::size_t i = 0; i < informative.size(); ++i)
            (i % folds == fold ? scored : fitted).push_back(informative[i]);
        if (scored.empty()) continue;
        const LogitFit fit = FitConditionalLogit(races, fitted);
        if (!fit.converged()) ++result.foldsNotConverged;
        logLikelihood += LogLikelihood(races, fit.theta, scored);
    }
    result.logLossPerRace = -logLikelihood / static_cast<double>(result.racesScored);
    return result;
}

}  // namespace statistics
