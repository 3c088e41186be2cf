#pragma once
// Race cards of many kinds at once, for comparing every figure of the card commands with what
// they printed before: fields of 6, 8 and 12 dogs, odds in every form and missing, layoffs from
// none to years, three tracks over four months, dead heats, late scratches, unlisted runners,
// cards without results, names to quote and one of the PC's own characters, a card at fault
// and a card named twice. The draws are the statistics tests' own seeded numbers, the same on
// every machine.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/statistics/generated_races.h"
#include "tests/support/temp_dir.h"

namespace cards_testing {

inline std::vector<std::string> WriteVariedCards(const testing_support::TempDir& dir, int races) {
    statistics_testing::Draws draws(2026);
    auto pick = [&](int lo, int hi) {
        return lo + static_cast<int>(draws.uniform() * (hi - lo + 1));
    };
    constexpr const char* kTracks[] = {"SHORELINE PARK", "Wheeling Island", "MARDI GRAS"};
    constexpr const char* kOdds[] = {"5-2", "EVENS", "9/2", "3.50", "+250", "-150",
                                     "12",  "30-1",  "6-5", "4-1",  "15-1", "7/2"};
    std::vector<std::string> names;
    for (int race = 1; race <= races; ++race) {
        const int dogs = race % 5 == 0 ? 6 : race % 9 == 0 ? 12 : 8;
        const bool results = race % 11 != 0, odds = race % 4 != 0;
        // The finishes: a shuffle of 1 to the number that ran, nine at most (the others of a
        // field of 12 were declined and did not run), a dead heat's two winners both 1.
        const int runners = std::min(dogs, 9);
        std::vector<int> finish;
        for (int d = 1; d <= runners; ++d) finish.push_back(d);
        for (int d = runners - 1; d > 0; --d)
            std::swap(finish[static_cast<std::size_t>(d)],
                      finish[static_cast<std::size_t>(pick(0, d))]);
        const bool deadHeat = race % 17 == 0;
        if (deadHeat)
            for (int& f : finish) f = f == 2 ? 1 : f;
        std::string text =
            "track,date,description,dog,last_time,last_class,class_tonight,box,rail,wide,turn1,"
            "turn2,turn3,turn4,beaten_favorite,top_kennel,last_raced,first_at_track,listed,"
            "rating,fin,paid,odds\r\n";
        char date[16];
        std::snprintf(date, sizeof date, "2026-%02d-%02d", 9 + race % 4, 1 + race % 28);
        const std::string number = std::to_string(race);
        const std::string raceCells =
            std::string(kTracks[race % 3]) + "," + date + "," +
            (race % 6 ? "RACE " + number : "\"RACE " + number + R"( ""FEATURE"", 5/16")") + ",";
        // A late scratch runs in no place: the dogs behind it move up one.
        const bool scratch = race % 13 == 0;
        const int scratchedFinish = finish[1];
        if (scratch)
            for (int& f : finish) f = f > scratchedFinish ? f - 1 : f;
        for (int d = 1; d <= dogs; ++d) {
            const int rail = pick(0, 4), wide = pick(0, 6 - rail);
            const bool listed = d <= 9 && !(race % 7 == 0 && d == 3);
            const bool scratched = scratch && d == 2;
            const int f = d <= runners ? finish[static_cast<std::size_t>(d - 1)] : 0;
            std::string name = std::to_string(d) + " DOG " + std::to_string(race);
            if (race % 10 == 3 && d == 1) name = "1 O'BRIEN, JR";
            if (race % 10 == 7 && d == 2) name = "2 JOS\xC3\x89";  // É
            std::string last;                                      // none, days back, or years back
            if (d % 5 != 4) {
                std::snprintf(date, sizeof date, "2026-08-%02d", pick(1, 28));
                last = d == 6 && race % 8 == 0 ? "2024-03-15" : date;
            }
            // The golden files were made with the draws in the order this one expression makes.
            // NOLINTNEXTLINE(performance-inefficient-string-concatenation)
            text += raceCells + "\"" + name + "\"," + std::to_string(pick(30, 59)) + "." +
                    std::to_string(pick(10, 99)) + "," + std::to_string(pick(1, 7)) + "," +
                    std::to_string(pick(1, 7)) + "," + std::to_string(1 + (d - 1) % 9) + "," +
                    std::to_string(rail) + "," + std::to_string(wide);
            for (int t = 0; t < 4; ++t) text += "," + std::to_string(pick(1, 9));
            text += std::string(",") + (pick(0, 1) ? "Y" : "N") + "," + (pick(0, 1) ? "Y" : "n") +
                    "," + last + "," + (pick(0, 3) ? "N" : "Y") + "," + (listed ? "Y" : "N") + ",,";
            const bool ran = results && !scratched && f != 0;
            if (ran) text += std::to_string(f);
            text += ",";
            if (ran && f == 1)
                text += std::to_string(pick(2, 99)) + "." + std::to_string(pick(10, 99));
            text += ",";
            if (odds && d != 5) text += kOdds[pick(0, 11)];
            text += "\r\n";
        }
        names.push_back("race" + std::to_string(race) + ".csv");
        dir.write(names.back(), text);
    }
    return names;
}

}  // namespace cards_testing
