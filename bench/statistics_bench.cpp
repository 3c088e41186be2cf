// The conditional logit over 10,000 races of 8 runners with 10 features, the size of
// DOGRUN2 --fit --parts over 10,000 cards: one fit, and the 5-fold cross-validation (five fits
// on four fifths of the races, each scored on the fifth left out).
#include <benchmark/benchmark.h>

#include <vector>

#include "statistics/conditional_logit.h"
#include "statistics/cross_validation.h"
#include "tests/statistics/generated_races.h"

namespace {

constexpr std::size_t kRaces = 10000, kRunners = 8;

statistics::RaceSet TenThousandRaces() {
    return statistics_testing::GeneratedRaces(31, kRaces, kRunners,
                                              {0.6, -0.4, 0.3, 0.2, -0.2, 0.1, 0.1, 0, 0, -0.1});
}

void FitTenThousandRaces(benchmark::State& state) {
    const statistics::RaceSet races = TenThousandRaces();
    for (auto _ : state) {
        const statistics::LogitFit fit = statistics::FitConditionalLogit(races);
        if (!fit.converged()) {
            state.SkipWithError("the fit did not converge");
            return;
        }
        benchmark::DoNotOptimize(fit.theta.data());
        state.counters["iterations"] = static_cast<double>(fit.iterations);
    }
    state.counters["races"] = kRaces;
}
BENCHMARK(FitTenThousandRaces)->Unit(benchmark::kMillisecond);

void CrossValidateTenThousandRaces(benchmark::State& state) {
    const statistics::RaceSet races = TenThousandRaces();
    for (auto _ : state) {
        const statistics::CrossValidation result = statistics::CrossValidate(races);
        if (result.foldsNotConverged != 0 || result.racesScored != kRaces) {
            state.SkipWithError("a fold did not converge");
            return;
        }
        benchmark::DoNotOptimize(result.logLossPerRace);
    }
    state.counters["races"] = kRaces;
}
BENCHMARK(CrossValidateTenThousandRaces)->Unit(benchmark::kMillisecond);

}  // namespace
