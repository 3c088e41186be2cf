#include "statistics/wilson_interval.h"

#include <algorithm>
#include <cmath>

namespace statistics {

std::optional<Interval> WilsonInterval(double successes, std::size_t trials) {
    const auto n = static_cast<double>(trials);
    if (trials == 0 || !(successes >= 0 && successes <= n)) return std::nullopt;
    const double rate = successes / n, z2 = kZ95 * kZ95;
    const double centre = (rate + z2 / (2 * n)) / (1 + z2 / n);
    const double half = kZ95 / (1 + z2 / n) * std::sqrt(rate * (1 - rate) / n + z2 / (4 * n * n));
    // At 0 of n (or n of n) one end is 0 (or 1) exactly; rounding must not put it outside.
    return Interval{std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

}  // namespace statistics
