#pragma once
// The bookmakers' ladder: the fixed set of fractional prices that British and Irish books
// quote, from 1/10 to 500/1. A price is kept as the book writes it (6/4, not 3/2; 85/40), and
// odds worked out from a decimal or a chance are shown at the ladder price nearest them, or at
// the price at or below them when the figure is the least a player should take.
#include <span>
#include <string>

#include "wagering/odds.h"

namespace wagering {

struct LadderPrice {
    int num;
    int den;

    // As the book writes it: "5/2", "6/4", "85/40"; even money is "EVENS".
    std::string text() const;
    Odds odds() const;
};

// The whole ladder, shortest price first.
std::span<const LadderPrice> Ladder();

// The price nearest the odds (by the difference of the odds to 1); a tie goes to the shorter
// price. Odds beyond either end give that end. A decimal 2.37 is 11/8.
LadderPrice NearestLadderPrice(const Odds& odds);

// The longest price at or below the odds; odds shorter than 1/10 give 1/10, the ladder's
// shortest. A decimal 2.37 is 5/4.
LadderPrice LadderPriceAtOrBelow(const Odds& odds);

}  // namespace wagering
