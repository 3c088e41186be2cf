#pragma once
// Odds shown in the forms players read them in. Every figure is worked out from the exact
// fraction and rounded once, as its comment says.
#include <cstdint>
#include <string>

#include "wagering/odds.h"

namespace wagering {

// Odds to 1 as the fraction itself, in lowest terms: "5-2", "10-11", "137-100".
std::string OddsToOneText(const Odds& odds);

// The decimal price (the return of one unit, the stake included) in hundredths, half up:
// 5/2 is 350, 10/11 is 191, 11/8 is 238.
std::int64_t DecimalHundredths(const Odds& odds);
// The same as text: "3.50", "1.91".
std::string DecimalText(const Odds& odds);

// The moneyline, to the nearest whole number with halves away from zero: +100 times the odds
// at evens or longer (5/2 is +250, 11/8 is +138), -100 over the odds when odds-on (10/11 is
// -110, 4/6 is -150). Anything that rounds to a magnitude of 100 is +100: never -100.
std::int64_t Moneyline(const Odds& odds);
// The same as text with its sign: "+250", "-110", "+100".
std::string MoneylineText(const Odds& odds);

// The implied chance 1 / decimal in hundredths of a percent, half up: 5/2 is 2857, 10/11 is
// 5238, 91/100 (a decimal 1.91) is 5236, 4/6 is 6000.
std::int64_t ChanceHundredths(const Odds& odds);
// The same as text: "28.57%".
std::string ChanceText(const Odds& odds);

// The implied chance 1 / decimal as a real number, unrounded, for sums over a field: a book,
// the expected winners of a set of bets.
double ImpliedChance(const Odds& odds);

// What a winning stake returns at these odds, the stake included, rounded down to the cent
// (never more than the odds pay): $2 at 5/2 returns 700, at 10/11 381.
std::int64_t ReturnCents(const Odds& odds, std::int64_t stakeCents);

}  // namespace wagering
