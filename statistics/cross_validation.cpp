#include "statistics/cross_validation.h"

#include <future>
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
    // The folds are fitted side by side, each on a thread of its own where the system gives one
    // (in turn where it does not), and added up in their order, so that the figures are those
    // of one fold after another.
    struct Fold {
        bool converged = true;
        double logLikelihood = 0;
    };
    auto fold = [&](std::size_t f) {
        std::vector<std::size_t> fitted, scored;
        for (std::size_t i = 0; i < informative.size(); ++i)
            (i % folds == f ? scored : fitted).push_back(informative[i]);
        if (scored.empty()) return Fold{};
        const LogitFit fit = FitConditionalLogit(races, fitted);
        return Fold{fit.converged(), LogLikelihood(races, fit.theta, scored)};
    };
    std::vector<std::future<Fold>> fits;
    for (std::size_t f = 0; f < folds; ++f)
        fits.push_back(std::async(std::launch::async | std::launch::deferred, fold, f));
    double logLikelihood = 0;
    for (std::future<Fold>& fit : fits) {
        const Fold done = fit.get();
        if (!done.converged) ++result.foldsNotConverged;
        logLikelihood += done.logLikelihood;
    }
    result.logLossPerRace = -logLikelihood / static_cast<double>(result.racesScored);
    return result;
}

}  // namespace statistics
