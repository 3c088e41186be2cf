#pragma once
// Amounts of money in a fixed picture such as "$######.##": rounded to the cent, right-aligned
// with a floating "$", or "%" and the amount when it does not fit.
#include <string>
#include <string_view>

namespace calculator {

// `picture` is the field ("$" and "#" places, a point, two "#" for the cents), optionally
// with words in front, which are kept as they are. The amount is taken as held in single
// precision and rounded to the nearest cent, halves away from zero.
std::string MoneyPicture(std::string_view picture, float amount);

}  // namespace calculator
