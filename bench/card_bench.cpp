// DOGRUN2 --score over 10,000 race cards of 8 dogs each, with their results: every card read
// from its file, checked, rated and ranked, and the first three scored; the same with the
// runners grouped by box (--by box); and the rating's parts fitted and cross-validated beside
// the single beta (--fit --parts).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "handicapper/cards/card_command.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr int kCards = 10000, kDogs = 8;

// A card of one race: eight dogs of every kind the form takes, finishing in a shuffled order,
// the winner paying between $2.20 and $40.
std::string RaceCardText(std::mt19937& rng, int race) {
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    std::string text =
        "track,date,description,dog,last_time,last_class,class_tonight,box,rail,wide,turn1,turn2,"
        "turn3,turn4,beaten_favorite,top_kennel,last_raced,first_at_track,listed,rating,fin,"
        "paid\r\n";
    std::vector<int> finish{1, 2, 3, 4, 5, 6, 7, 8};
    std::shuffle(finish.begin(), finish.end(), rng);
    for (int d = 1; d <= kDogs; ++d) {
        const int rail = pick(0, 4), wide = pick(0, 6 - rail);
        char day[4];
        std::snprintf(day, sizeof day, "%02d", 1 + race % 28);
        text += "SHORELINE PARK,2026-12-" + std::string(day) + ",RACE " + std::to_string(race) +
                "," + std::to_string(d) + " DOG " + std::to_string(d) + "," +
                std::to_string(pick(30, 59)) + "." + std::to_string(pick(10, 99)) + "," +
                std::to_string(pick(1, 7)) + "," + std::to_string(pick(1, 7)) + "," +
                std::to_string(d) + "," + std::to_string(rail) + "," + std::to_string(wide);
        for (int t = 0; t < 4; ++t) text += "," + std::to_string(pick(1, 9));
        text += std::string(",") + (pick(0, 1) ? "Y" : "N") + "," + (pick(0, 1) ? "Y" : "N") +
                ",2026-11-" + std::to_string(pick(10, 30)) + "," + (pick(0, 3) ? "N" : "Y") +
                ",Y,," + std::to_string(finish[static_cast<std::size_t>(d - 1)]) + ",";
        if (finish[static_cast<std::size_t>(d - 1)] == 1)
            text += std::to_string(pick(2, 39)) + "." + std::to_string(pick(20, 99));
        text += "\r\n";
    }
    return text;
}

// The command on the cards, the first words of its output being `told`.
void OnTenThousandCards(benchmark::State& state, std::vector<std::string> arguments,
                        const std::string& told) {
    testing_support::TempDir dir;
    std::mt19937 rng(13);
    for (int race = 1; race <= kCards; ++race) {
        const std::string name = "race" + std::to_string(race) + ".csv";
        dir.write(name, RaceCardText(rng, race));
        arguments.push_back(name);
    }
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
        if (status != 0 || !out.starts_with(told)) {
            state.SkipWithError(("the cards were not all read: " + err.substr(0, 200)).c_str());
            return;
        }
        benchmark::DoNotOptimize(out);
    }
    state.counters["cards"] = kCards;
    state.counters["per_card"] = benchmark::Counter(
        kCards, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK_CAPTURE(OnTenThousandCards, Score, {"--score"}, "Races with results: 10000;")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(OnTenThousandCards, ScoreByBox, {"--score", "--by", "box"},
                  "Races with results: 10000;")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(OnTenThousandCards, FitParts, {"--fit", "--parts"}, "Races with a winner: 10000;")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
