#pragma once
// Races drawn from the conditional logit itself, for the tests and the benchmarks: each
// runner's features drawn at random, the winner drawn from the model's own chances under known
// weights, so that a fit on them should find those weights again. The chances are worked out
// here, apart from the library's, so that a fault in the library's is not copied into the
// data; the draws come from std::mt19937_64's own numbers (its sequence is fixed by the
// standard, unlike the standard distributions'), so a seed gives the same races everywhere.
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <random>
#include <vector>

#include "statistics/race_set.h"

namespace statistics_testing {

class Draws {
public:
    explicit Draws(std::uint64_t seed) : engine_(seed) {}

    // Uniform on [0, 1), from the top 53 bits.
    double uniform() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
    // Standard normal, by Box and Muller.
    double normal() {
        const double u = 1 - uniform(), v = uniform();
        return std::sqrt(-2 * std::log(u)) * std::cos(2 * std::numbers::pi * v);
    }

private:
    std::mt19937_64 engine_;
};

// `races` races of `runners` runners, one feature to a weight of `theta`, each feature
// `centre` + `spread` x a standard normal draw (a rating-like feature: centre 85, spread 20),
// and one winner to a race drawn with chance exp(theta . x) / sum exp(theta . x).
inline statistics::RaceSet GeneratedRaces(std::uint64_t seed, std::size_t races,
                                          std::size_t runners, const std::vector<double>& theta,
                                          double centre = 0, double spread = 1) {
    Draws draws(seed);
    const std::size_t k = theta.size();
    statistics::RaceSet set(k);
    std::vector<double> x(runners * k), odds(runners);
    for (std::size_t race = 0; race < races; ++race) {
        for (double& value : x) value = centre + spread * draws.normal();
        double total = 0;
        for (std::size_t j = 0; j < runners; ++j) {
            double score = 0;
            for (std::size_t i = 0; i < k; ++i) score += theta[i] * x[j * k + i];
            odds[j] = std::exp(score);
            total += odds[j];
        }
        double u = draws.uniform() * total;
        std::size_t winner = 0;
        while (winner + 1 < runners && u >= odds[winner]) u -= odds[winner++];
        const std::size_t winners[] = {winner};
        set.addRace(x, winners);
    }
    return set;
}

// The places of the winners of a race of the set.
inline std::vector<std::size_t> WinnersOf(const statistics::RaceSet& races, std::size_t race) {
    std::vector<std::size_t> winners;
    for (std::size_t j = 0; j < races.runnerCount(race); ++j)
        if (races.winWeight(race, j) > 0) winners.push_back(j);
    return winners;
}

// The races of a set of one feature with a second beside it, made of the race's place, the
// runner's first feature and whether it won.
inline statistics::RaceSet WithSecondFeature(
    const statistics::RaceSet& one,
    const std::function<double(std::size_t, double, bool)>& second) {
    statistics::RaceSet races(2);
    for (std::size_t race = 0; race < one.raceCount(); ++race) {
        std::vector<double> x;
        for (std::size_t j = 0; j < one.runnerCount(race); ++j) {
            const double first = one.features(race)[j];
            x.insert(x.end(), {first, second(race, first, one.winWeight(race, j) > 0)});
        }
        races.addRace(x, WinnersOf(one, race));
    }
    return races;
}

}  // namespace statistics_testing
