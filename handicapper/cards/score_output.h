#pragma once
// What DOGRUN2 --score tells of the cards with results: for the dogs ranked 1, 2 and 3 by
// rating, the races, the wins and the strike rate, the finishes in the first three, and what a
// $2 win bet on that rank in every race brought back, each rate and return with its 95%
// interval; or, with --by, the runners grouped by a factor; or, with --overlays, what a $2 win
// bet on every overlay brought back beside one on every dog and on every top-ranked dog.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "handicapper/cards/bet_group.h"
#include "handicapper/cards/by_factor.h"
#include "handicapper/cards/race_results.h"

namespace handicapper {

// The bets of --overlays, the overlays judged as the rating screen judges them: at the beta in
// force, an edge at the board's odds of at least the threshold.
struct OverlayBets {
    double beta = 0, overlayPercent = 0;
    std::string betaText;  // the beta in force, as --rate tells it
    BetGroup everyDog, topRanked, overlays;
};

struct Score {
    std::array<BetGroup, 3> ranks;
    int races = 0;
    std::vector<std::string> withoutResults;  // the cards passed over
    int atFault = 0;  // cards that could not be read or scored, each told on standard error
    // "FILE:LINE DOG" of each listed dog that did not run, its bet given back.
    std::vector<std::string> nonRunners;
    std::vector<NamedAgain> namedAgain;      // cards named more than once, read once
    std::optional<FactorGroups> byFactor;    // given --by
    std::optional<OverlayBets> overlayBets;  // given --overlays
};

// Counts the race of the card `file`.
void ScoreRace(Score& score, std::string_view file, const RaceCard& card,
               const RaceResults& results);

// The count of the races and the table, its rows of fewer runs than `minRuns` marked as too
// few to judge; with `verbose`, the cards and dogs left out by name.
std::string ScoreText(const Score& score, int minRuns, bool verbose);
// The table of --by or of --overlays as CSV.
std::string ScoreCsv(const Score& score, int minRuns);

}  // namespace handicapper
