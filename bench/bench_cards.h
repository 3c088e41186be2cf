#pragma once
// The race cards the card commands are measured on: cards of 8 dogs of every kind the form
// takes, each with its odds on the board, finishing in a shuffled order, the winner paying
// between $2.20 and $40; written as the program writes a card, its ratings in it, so that a
// script can rank the dogs by that column. The same seed gives the same cards.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "handicapper/cards/race_card.h"

namespace bench {

inline std::string BenchCardText(std::mt19937& rng, int race) {
    constexpr int kDogs = 8;
    constexpr const char* kOdds[] = {"EVENS", "6-5", "8-5", "2-1",  "5-2",  "3-1",  "7-2",  "9-2",
                                     "5-1",   "6-1", "8-1", "10-1", "12-1", "15-1", "20-1", "30-1"};
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    std::string text =
        "track,date,description,dog,last_time,last_class,class_tonight,box,rail,wide,turn1,turn2,"
        "turn3,turn4,beaten_favorite,top_kennel,last_raced,first_at_track,listed,rating,fin,"
        "paid,odds\r\n";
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
        text += std::string(",") + kOdds[pick(0, 15)] + "\r\n";
    }
    handicapper::RaceCard card;
    handicapper::CardFault fault;
    if (!handicapper::ReadCard(text, card, fault)) return "a generated card does not read\r\n";
    return handicapper::CardText(card);
}

// Writes `count` cards into the directory as race1.csv, race2.csv, ...; their names.
inline std::vector<std::string> WriteBenchCards(const std::filesystem::path& dir, int count) {
    std::mt19937 rng(13);
    std::vector<std::string> names;
    for (int race = 1; race <= count; ++race) {
        names.push_back("race" + std::to_string(race) + ".csv");
        std::ofstream(dir / names.back(), std::ios::binary) << BenchCardText(rng, race);
    }
    return names;
}

}  // namespace bench
