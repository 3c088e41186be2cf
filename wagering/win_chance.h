#pragma once
// Each dog's chance to win from the ratings of the dogs listed in its race, by the conditional
// logit that quantitative handicapping uses:
//     p_i = exp(beta * r_i) / sum over j of exp(beta * r_j)
// and what follows from it: the fair odds (1 - p) / p, the fair price of a $2 ticket, and the
// edge of a dog at the odds on the board, which makes it an overlay when it is large enough.
#include <cstdint>
#include <span>
#include <vector>

#include "wagering/odds.h"

namespace wagering {

// beta until the user fits one on their own results: a rating 20 points higher makes a dog
// about twice as likely to win.
inline constexpr double kDefaultBeta = 0.035;

// A dog is an overlay when its edge on the board is at least this many percent.
inline constexpr double kDefaultOverlayPercent = 20;

struct WinChance {
    double chance;    // from 0 to 1
    double fairOdds;  // (1 - chance) / chance; 0 for a dog alone in its race
};

// The chance and fair odds of each dog, in the order of the ratings, by the conditional logit
// of the statistics (one weight, beta, on one feature, the rating): the largest exponent is
// subtracted first, so that none overflows whatever beta is, and the fair odds are
// (sum - e_i) / e_i, so that equal ratings give exactly equal whole odds (four
// dogs rated alike are 3 to 1 each). beta must be a finite number; an empty race gives none.
std::vector<WinChance> WinChances(std::span<const double> ratings, double beta);

// What a ticket of the stake returns at the fair odds, stake * (1 + fair odds), to the
// nearest cent: $2 on a dog of chance .342 is $5.85; $2 on a dog alone is $2.00. A price
// beyond kLargestAmountCents (an outsider under a very large beta) is held as that.
std::int64_t FairPriceCents(const WinChance& dog, std::int64_t stakeCents = 200);

// The edge of a bet at the board's odds: chance * decimal price - 1; .342 at 5-2 is +.197.
double Edge(double chance, const Odds& board);

// The edge in whole percent, as shown, to the nearest with halves away from zero: +.197 is
// +20, -.425 is -43.
int EdgePercent(double edge);

// An overlay: an edge, in the whole percent shown, of at least the threshold, so that the
// mark always agrees with the figure beside it.
bool IsOverlay(int edgePercent, double thresholdPercent = kDefaultOverlayPercent);

}  // namespace wagering
