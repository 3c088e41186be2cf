#pragma once
// Odds shown in every other form, as the odds screen and the command line show them: each form
// a label and its figure, in the order shown.
#include <string>
#include <string_view>
#include <vector>

#include "wagering/odds.h"

namespace calculator {

struct OddsLine {
    std::string_view label;  // "DECIMAL"
    std::string figure;      // "3.50"
};

// 5/2: ODDS TO 1 5-2, NEAREST ON THE LADDER 5/2, AT OR BELOW ON THE LADDER 5/2, DECIMAL
// 3.50, MONEYLINE +250, IMPLIED CHANCE 28.57%, $2 RETURNS $7.00, TOTE BOARD 5-2.
std::vector<OddsLine> OddsLines(const wagering::Odds& odds);

// The line as text: the label, padded so that the figures of all the lines stand in one
// column, and the figure.
std::string OddsLineText(const OddsLine& line);

}  // namespace calculator
