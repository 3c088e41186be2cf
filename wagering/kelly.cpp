#include "wagering/kelly.h"

#include "wagering/rounding.h"

namespace wagering {

Kelly KellyStakes(std::int64_t chanceHundredths, const Odds& odds, std::int64_t bankCents) {
    // With p = P / 10000 and b = n / d: f = (b p - q) / b = (P n - (10000 - P) d) / (10000 n),
    // worked out exactly so that a stake of 15.625 is always 15.63.
    const Wide edge =
        Wide{chanceHundredths} * odds.num() - Wide{10'000 - chanceHundredths} * odds.den();
    if (edge <= 0) return Kelly{false, 0, 0, 0, 0};
    const Wide whole = Wide{10'000} * odds.num();
    return Kelly{true, RoundHalfUp(edge * 10'000, whole), RoundHalfUp(edge * bankCents, whole),
                 RoundHalfUp(edge * bankCents, whole * 2),
                 RoundHalfUp(edge * bankCents, whole * 4)};
}

}  // namespace wagering
