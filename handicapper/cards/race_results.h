#pragma once
// The results of a race as its card holds them once the user has filled in the finishes: the
// dogs that ran, ranked without the ones that did not as the rating screen would rank them,
// which of them won and what each winner paid. What the card commands that look back at
// results (--score, --fit) all read, so that they agree on every race.
//
// In a card with results, a listed dog whose `fin` is empty did not run (a late scratch): it is
// left out, and a bet on it is given back rather than lost. A dog that was not listed but has a
// finish ran unrated: it counts among the runners of the race, and its win is a loss for the
// listed dogs. Two dogs with `fin` 1 and a `paid` on each are a dead heat, each bet on them
// paid its own `paid`.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "handicapper/cards/race_card.h"
#include "handicapper/cards/rated_card.h"
#include "wagering/odds.h"

namespace handicapper {

// The most winners a race has: two in a dead heat.
inline constexpr int kMostWinners = 2;

struct Finish {
    int position = 0;            // 1 to 9; 1 for a winner
    std::int64_t paidCents = 0;  // a winner's $2 payoff, 0 for the others
};

struct RaceResults {
    // The listed dogs that ran, rated and ranked as if they alone had been listed.
    RatedCard runners;
    std::vector<Finish> finishes;  // of the runners, by rank: finishes[rank - 1]
    // The runners' odds on the board, by rank the same way; none where the card has none.
    std::vector<std::optional<wagering::Odds>> boards;
    // The listed dogs that did not run, in the card's order.
    std::vector<const CardDog*> nonRunners;
    int fieldSize = 0;  // every dog that ran, listed or not
    int winners = 0;    // 1, or 2 in a dead heat; fewer among the runners if one was not listed

    const Finish& finish(int rank) const { return finishes[static_cast<std::size_t>(rank - 1)]; }
};

// Whether the finish of any dog of the card is filled in.
bool HasResults(const RaceCard& card);

// The results of a card that has them; the card must outlive them. False with the fault, on the
// line of the dog at fault, where they cannot be right: no dog with `fin` 1, more winners than a
// dead heat has or a dead heat's winner without its `paid`, a `paid` on a dog that did not win,
// a `fin` above the number of dogs that ran (column `fin`), or a lone winner without its `paid`
// (column `paid`).
bool ReadRaceResults(const RaceCard& card, RaceResults& results, CardFault& fault);

// A card named again, by this name, after `firstName` named its file.
struct NamedAgain {
    std::string name;
    std::string firstName;
};

// The card files of a command, each read once however its path is written ("races/x.csv",
// "./races/x.csv", "races/../races/x.csv", a link to it).
class FilesOnce {
public:
    // True for the first name of a file, its identity being pc::Files::identity of the name,
    // and for a name that leads to no file (no identity), for its reading to say why; false
    // for a name of a file named before, which goes to `again`.
    bool first(const std::string& name, const std::optional<std::string>& identity,
               std::vector<NamedAgain>& again);

private:
    std::unordered_map<std::string, std::string> firstNames_;  // by identity
};

}  // namespace handicapper
