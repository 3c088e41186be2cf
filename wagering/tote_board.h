#pragma once
// The odds as the US tote board shows them: rounded DOWN to the board's steps 1-9, 1-5, 2-5,
// 1-2, 3-5, 4-5, 1-1, 6-5, 7-5, 3-2, 8-5, 9-5, 2-1, 5-2, 3-1, 7-2, 4-1, 9-2, then every whole
// number from 5-1 to 99-1. A dog the pool makes 4.5333 to 1 shows 9-2, 3.49 shows 3-1 and
// 0.95 shows 4-5. The board has nothing shorter than 1-9, which it also shows for any shorter
// odds, and nothing longer than 99-1, which it shows for any longer.
#include <string>

#include "wagering/odds.h"

namespace wagering {

// The step the board shows for the odds.
Odds BoardStep(const Odds& odds);

// The same as the board writes it: "9-2", "1-1", "99-1".
std::string BoardText(const Odds& odds);

// The board's step for odds worked out as a real number, such as a fair price (1 - p) / p.
// Odds of 0 or less (a certainty: a dog alone in its race) show "0-1".
std::string BoardText(double oddsToOne);

}  // namespace wagering
