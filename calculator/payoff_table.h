#pragma once
// The calculator's one fixed table: for 14 common tote-board odds, the estimated return of a
// winning $2 ticket to win, to place and to show. Every member is held as text; the numbers
// are read from the texts when a return is worked out.
#include <array>
#include <string>

namespace calculator {

struct PayoffRow {
    std::string oddsText;
    std::string winPay;
    std::string placePay;
    std::string showPay;
};

// Rows 1 to 14 are elements 0 to 13; the row number is the odds number the user types.
using PayoffTable = std::array<PayoffRow, 14>;

PayoffTable LoadPayoffTable();

// Gives a 3-character odds text and a 4-character payoff text one leading blank, so that
// the columns of the standard payoffs screen line up. A text already aligned is left alone.
void AlignPayoffRow(PayoffRow& row);

// What one dollar staked brings back: the $2 payoff read as a number, halved.
float DollarReturn(const std::string& payText);

}  // namespace calculator
