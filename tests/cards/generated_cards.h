#pragma once
// Race cards drawn from the conditional logit of the ratings, for the tests and the benchmark
// of --fit: each dog's facts drawn at random, its rating as the card computes it, and the
// winner drawn with chance exp(beta r) / sum exp(beta r) under a known beta (beta 0: winners
// at random), the other dogs finishing 2 to 9 behind it. The draws come from the statistics
// tests' own seeded numbers, so a seed gives the same cards everywhere.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "handicapper/cards/race_card.h"
#include "handicapper/race/rating.h"
#include "tests/statistics/generated_races.h"
#include "tests/support/temp_dir.h"

namespace cards_testing {

// The text of a card of `dogs` dogs (at most 9) drawn from `draws`.
inline std::string GeneratedCard(statistics_testing::Draws& draws, int race, int dogs,
                                 double beta) {
    auto pick = [&](int lo, int hi) {
        return lo + static_cast<int>(draws.uniform() * (hi - lo + 1));
    };
    std::string text =
        "track,date,description,dog,last_time,last_class,class_tonight,box,rail,wide,turn1,turn2,"
        "turn3,turn4,beaten_favorite,top_kennel,last_raced,first_at_track,listed,rating,fin,"
        "paid\r\n";
    for (int d = 1; d <= dogs; ++d) {
        const int rail = pick(0, 4), wide = pick(0, 6 - rail);
        text += "SHORELINE PARK,2026-12-24,RACE " + std::to_string(race) + "," + std::to_string(d) +
                " DOG " + std::to_string(d) + "," + std::to_string(pick(30, 59)) + "." +
                std::to_string(pick(10, 99)) + "," + std::to_string(pick(1, 7)) + "," +
                std::to_string(pick(1, 7)) + "," + std::to_string(d) + "," + std::to_string(rail) +
                "," + std::to_string(wide);
        for (int t = 0; t < 4; ++t) text += "," + std::to_string(pick(1, 9));
        text += std::string(",") + (pick(0, 1) ? "Y" : "N") + "," + (pick(0, 1) ? "Y" : "N") +
                ",2026-11-" + std::to_string(pick(10, 30)) + ",N,Y,,,\r\n";
    }
    handicapper::RaceCard card;
    handicapper::CardFault fault;
    if (!handicapper::ReadCard(text, card, fault)) return "a generated card does not read";

    // The winner by the model's own chances, worked out here apart from the program's.
    std::vector<double> weights;
    double total = 0;
    for (const handicapper::CardDog& dog : card.dogs) {
        weights.push_back(std::exp(beta * handicapper::ComputeRating(dog.form)));
        total += weights.back();
    }
    double u = draws.uniform() * total;
    std::size_t winner = 0;
    while (winner + 1 < weights.size() && u >= weights[winner]) u -= weights[winner++];
    int place = 2;
    for (std::size_t d = 0; d < card.dogs.size(); ++d) {
        card.dogs[d].fin = d == winner ? "1" : std::to_string(place++);
        if (d == winner) card.dogs[d].paid = "5.20";
    }
    return handicapper::CardText(card);
}

// Writes `races` such cards into the directory as race1.csv, race2.csv, ...; their names.
inline std::vector<std::string> WriteGeneratedCards(const testing_support::TempDir& dir,
                                                    std::uint64_t seed, int races, int dogs,
                                                    double beta) {
    statistics_testing::Draws draws(seed);
    std::vector<std::string> names;
    for (int race = 1; race <= races; ++race) {
        names.push_back("race" + std::to_string(race) + ".csv");
        dir.write(names.back(), GeneratedCard(draws, race, dogs, beta));
    }
    return names;
}

}  // namespace cards_testing
