#pragma once
// The combinations of a ticket as the ticket screen, its printout and the command line list
// them: each in the list number form of the combination screens, its dogs joined by hyphens
// ( 5 - 3 - 7 ), set out in columns of one width across a line.
#include <span>
#include <string>
#include <vector>

#include "wagering/ticket.h"

namespace calculator {

// One combination: " 5 - 3 - 7 ".
std::string CombinationText(const wagering::Combination& combination);

// The combinations in order, as many to a line of at most `width` characters as fit (at least
// one), each column as wide as the widest combination and two blanks; a line ends with its last
// combination, whose list number form ends in a blank of its own.
std::vector<std::string> CombinationLines(std::span<const wagering::Combination> combinations,
                                          std::size_t width);

}  // namespace calculator
