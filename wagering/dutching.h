#pragma once
// Dutching: one total stake spread over several dogs of a race so that whichever of them wins
// returns the same. Dog i gets total * (1 / d_i) / book, where d_i is its decimal price and
// the book is the sum of 1 / d over the dogs; the dutch makes a profit only on a book below
// 100%.
#include <cstdint>
#include <span>
#include <vector>

#include "wagering/odds.h"

namespace wagering {

// The most dogs a dutch takes.
inline constexpr std::size_t kMostDutchDogs = 8;

struct DutchStake {
    std::int64_t stakeCents;
    std::int64_t returnCents;  // the stake at its odds, the stake included, down to the cent
};

struct Dutch {
    std::vector<DutchStake> stakes;  // in the order of the odds
    std::int64_t bookHundredths;     // the book in hundredths of a percent, half up
    std::int64_t lowestReturnCents;
    std::int64_t highestReturnCents;
    std::int64_t profitCents;  // the lowest return less the total: a loss when below 0
    bool canWin;               // the book, as shown, is below 100.00%
};

// The stakes of a dutch of the total over the odds (one to kMostDutchDogs of them). Each
// stake is rounded to the cent so that the stakes add up to the total exactly: each dog first
// gets its share rounded down, and the cents left over go one each to the dogs with the
// largest fractions cut off (a tie to the earlier dog). $100 at 3/1, 5/1 and 7/1 is 46.15,
// 30.77 and 23.08, returning 184.60 to 184.64 on a book of 54.17%.
Dutch DutchStakes(std::span<const Odds> odds, std::int64_t totalCents);

}  // namespace wagering
