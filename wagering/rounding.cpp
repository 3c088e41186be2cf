#include "wagering/rounding.h"

namespace wagering {

std::int64_t RoundHalfUp(Wide num, Wide den) {
    const Wide magnitude = (2 * (num < 0 ? -num : num) + den) / (2 * den);
    return static_cast<std::int64_t>(num < 0 ? -magnitude : magnitude);
}

std::int64_t RoundDown(Wide num, Wide den) {
    Wide quotient = num / den;
    if (num % den != 0 && num < 0) --quotient;
    return static_cast<std::int64_t>(quotient);
}

}  // namespace wagering
