// DOGRUN2 --fit over 10,000 race cards of 8 dogs with their results: every card read from its
// file, checked, rated, its results read, and beta fitted by Newton's method with its interval,
// the likelihood-ratio test and the calibration table.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "handicapper/cards/card_command.h"
#include "tests/cards/generated_cards.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr int kCards = 10000, kDogs = 8;

void FitTenThousandCards(benchmark::State& state) {
    testing_support::TempDir dir;
    std::vector<std::string> arguments{"--fit"};
    for (const std::string& name : cards_testing::WriteGeneratedCards(dir, 17, kCards, kDogs, .04))
        arguments.push_back(name);
    const pc::Files files(dir.path());
    for (auto _ : state) {
        std::string out, err;
        const handicapper::CommandOutput output{{[&](std::string_view text, std::string&) {
                                                     out += text;
                                                     return true;
                                                 },
                                                 [&](std::string_view text) { err += text; }}};
        const int status = handicapper::RunCardCommand(
            pc::ParseCommandLine(arguments, handicapper::kCardOptions), files, output);
        if (status != 0 || out.find("Races with a winner: 10000;") == std::string::npos) {
            state.SkipWithError(("the cards were not all fitted: " + err.substr(0, 200)).c_str());
            return;
        }
        benchmark::DoNotOptimize(out);
    }
    state.counters["cards"] = kCards;
    state.counters["per_card"] = benchmark::Counter(
        kCards, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(FitTenThousandCards)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
