#pragma once
// The stakes of a dutch and of the Kelly criterion as the stakes screen and the command line
// show them, so that both show the same figures: money to the cent, each figure rounded as the
// money of betting rounds it.
#include <string>
#include <vector>

#include "wagering/dutching.h"
#include "wagering/kelly.h"

namespace calculator {

// The heading of the columns of DutchRow: "DECIMAL    CHANCE      STAKE     RETURN".
std::string DutchHeading();
// One dog of a dutch, under the heading: its decimal price, its implied chance, its stake and
// what the stake returns if it wins, the stake included: "   5.00    20.00%     $46.15    $184.60".
std::string DutchRow(const wagering::Odds& odds, const wagering::DutchStake& stake);

// The dutch as a whole: "BOOK 54.17%   RETURNS $184.60 TO $184.64   PROFIT $84.60" (a loss
// where the lowest return is below the total), and on a book of 100% or more a second line
// that says no dutch of these odds can win.
std::vector<std::string> DutchSummary(const wagering::Dutch& dutch);

// "FULL KELLY     6.25% OF THE BANK     $31.25", then the half and the quarter stakes; where
// there is no edge, one line that says so and stakes nothing.
std::vector<std::string> KellyLines(const wagering::Kelly& kelly);

}  // namespace calculator
