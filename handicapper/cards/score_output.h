#pragma once
// What DOGRUN2 --score tells of the cards with results: for the dogs ranked 1, 2 and 3 by
// rating, the races, the wins and the strike rate, the finishes in the first three, and what a
// $2 win bet on that rank in every race brought back.
#include <array>
#include <string>
#include <vector>

#include "handicapper/cards/race_results.h"

namespace handicapper {

struct RankScore {
    int races = 0;  // with a dog of this rank
    int wins = 0;
    int firstThree = 0;
    long backCents = 0;  // the payoffs of its wins
};

struct Score {
    std::array<RankScore, 3> ranks;
    int races = 0;
    std::vector<std::string> withoutResults;  // the cards passed over
    int atFault = 0;  // cards that could not be read or scored, each told on standard error
    // "FILE:LINE DOG" of each listed dog that did not run, its bet given back.
    std::vector<std::string> nonRunners;
    std::vector<NamedAgain> namedAgain;  // cards named more than once, read once
};

// Counts the race of the card `file`.
void ScoreRace(Score& score, std::string_view file, const RaceResults& results);

// The table; with `verbose`, the cards without results by name.
std::string ScoreText(const Score& score, bool verbose);

}  // namespace handicapper
