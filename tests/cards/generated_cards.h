#pragma once
// Race cards drawn from the conditional logit of the ratings, for the tests and the benchmark
// of --fit: each dog's facts drawn at random, its rating as the card computes it, and the
// winner drawn with chance exp(beta r) / sum exp(beta r) under a known beta (beta 0: winners
// at random), the other dogs finishing 2 to 9 behind it; or drawn from known weights of the
// rating's parts and of the layoff and shipper flags, for --fit --parts. The draws come from
// the statistics tests' own seeded numbers, so a seed gives the same cards everywhere.
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "handicapper/cards/race_card.h"
#include "handicapper/cards/rated_card.h"
#include "handicapper/race/rating.h"
#include "tests/statistics/generated_races.h"
#include "tests/support/temp_dir.h"

namespace cards_testing {

// A dog's score: its chance to win is exp(score) over the sum of its race's.
using DogScore = std::function<double(const handicapper::RaceCard&, const handicapper::CardDog&)>;

// The score of the rating under beta.
inline DogScore RatingScore(double beta) {
    return [beta](const handicapper::RaceCard&, const handicapper::CardDog& dog) {
        return beta * handicapper::ComputeRating(dog.form);
    };
}

// The score of the parts of the rating and of the two flags, a weight to each in the order
// speed, class, box, running style, early speed, beaten favourite, top kennel, a layoff of 21
// days or more, a shipper.
inline DogScore PartsScore(const std::array<double, 9>& weights) {
    return [weights](const handicapper::RaceCard& card, const handicapper::CardDog& dog) {
        const handicapper::RatedCard alone = handicapper::RateDogs(card, {&dog});
        const handicapper::DogEntry& entry = alone.dogs.dog(1);
        const handicapper::RatingParts& p = alone.partsOf(entry);
        const std::array<int, 9> x = {p.speed,
                                      p.classScore,
                                      p.box,
                                      p.runningStyle,
                                      p.earlySpeed,
                                      p.beatenFavorite,
                                      p.topKennel,
                                      entry.layoffDays && *entry.layoffDays > 20 ? 1 : 0,
                                      entry.shipperMark};
        double score = 0;
        for (std::size_t i = 0; i < x.size(); ++i) score += weights[i] * x[i];
        return score;
    };
}

// The text of a card of `dogs` dogs (at most 9) drawn from `draws`. `varied` draws each dog's
// last race from 2 to 75 days back and one dog in four a shipper; otherwise every dog ran 24 to
// 44 days back and none is a shipper.
inline std::string GeneratedCard(statistics_testing::Draws& draws, int race, int dogs,
                                 const DogScore& score, bool varied = false) {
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
        text += std::string(",") + (pick(0, 1) ? "Y" : "N") + "," + (pick(0, 1) ? "Y" : "N");
        if (varied) {
            const int back = pick(2, 75);  // 12/24 less 2 to 75 days: 12/22 back to 10/10
            const int month = back <= 23 ? 12 : back <= 53 ? 11 : 10;
            const int day = back <= 23 ? 24 - back : back <= 53 ? 54 - back : 85 - back;
            text += ",2026-" + std::to_string(month) + "-" + (day < 10 ? "0" : "") +
                    std::to_string(day) + (pick(0, 3) ? ",N" : ",Y") + ",Y,,,\r\n";
        } else {
            text += ",2026-11-" + std::to_string(pick(10, 30)) + ",N,Y,,,\r\n";
        }
    }
    handicapper::RaceCard card;
    handicapper::CardFault fault;
    if (!handicapper::ReadCard(text, card, fault)) return "a generated card does not read";

    // The winner by the model's own chances, worked out here apart from the program's.
    std::vector<double> weights;
    double total = 0;
    for (const handicapper::CardDog& dog : card.dogs) {
        weights.push_back(std::exp(score(card, dog)));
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
                                                    const DogScore& score, bool varied = false) {
    statistics_testing::Draws draws(seed);
    std::vector<std::string> names;
    for (int race = 1; race <= races; ++race) {
        names.push_back("race" + std::to_string(race) + ".csv");
        dir.write(names.back(), GeneratedCard(draws, race, dogs, score, varied));
    }
    return names;
}
inline std::vector<std::string> WriteGeneratedCards(const testing_support::TempDir& dir,
                                                    std::uint64_t seed, int races, int dogs,
                                                    double beta) {
    return WriteGeneratedCards(dir, seed, races, dogs, RatingScore(beta));
}

}  // namespace cards_testing
