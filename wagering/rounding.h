#pragma once
// The two roundings this library uses, on exact integer quotients, so that no figure shown
// depends on how a binary fraction happens to fall: half up (the figures shown, such as a
// decimal price or a stake) and down (what is paid out, never more than was won).
#include <cstdint>

namespace wagering {

// Wide enough for a bank in cents times the numerator and denominator of long odds.
__extension__ using Wide = __int128;

// num / den to the nearest whole number, halves away from zero; den above 0.
std::int64_t RoundHalfUp(Wide num, Wide den);

// num / den rounded down (toward minus infinity); den above 0.
std::int64_t RoundDown(Wide num, Wide den);

}  // namespace wagering
