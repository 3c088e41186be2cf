#pragma once
// Amounts of money as this library holds them: whole cents (or pence) in a 64-bit integer, so
// that a cost, a stake or a return adds up to the cent. An amount typed by the user is read
// exactly; an amount shown has two places.
#include <cstdint>
#include <string>
#include <string_view>

#include "wagering/reading.h"

namespace wagering {

// The largest amount a user may type: $1,000,000.00.
inline constexpr std::int64_t kLargestAmountCents = 100'000'000;

// An amount as typed: "20", "0.50", "$245.60", ".10", blanks around allowed; at most two
// decimal places; above 0 and at most kLargestAmountCents. Faults read, for example,
// "abc" is not an amount: use 20 or 0.50
Reading<std::int64_t> ReadAmount(std::string_view text);

// Cents as dollars and cents, without a currency sign: 700 is "7.00", 8185 is "81.85",
// -350 is "-3.50".
std::string CentsText(std::int64_t cents);

// Hundredths of a percent as a percentage with two places: 3333 is "33.33%", 625 "6.25%".
std::string PercentText(std::int64_t hundredths);

}  // namespace wagering
