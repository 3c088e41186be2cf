#pragma once
// The Kelly stake: the share of a bank that grows it fastest on a bet with an edge, the full
// Kelly fraction (b p - q) / b for a win chance p (q = 1 - p) at odds of b to 1, and the
// half and quarter stakes that players take to ride out a bad run. Where there is no edge
// (b p no more than q) the fraction is 0 and there is no stake.
#include <cstdint>

#include "wagering/odds.h"

namespace wagering {

struct Kelly {
    bool hasEdge;                     // b p above q
    std::int64_t fractionHundredths;  // of the bank, in hundredths of a percent, half up
    std::int64_t fullCents;           // the bank times the fraction, each to the cent, half up
    std::int64_t halfCents;
    std::int64_t quarterCents;
};

// chanceHundredths is the win chance in hundredths of a percent (2500 is 25%), as ReadChance
// gives it. 25% at 4/1 is 6.25%: $31.25 of a $500 bank, half $15.63, quarter $7.81; 20% at
// 4/1 has no edge.
Kelly KellyStakes(std::int64_t chanceHundredths, const Odds& odds, std::int64_t bankCents);

}  // namespace wagering
