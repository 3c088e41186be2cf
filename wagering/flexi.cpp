#include "wagering/flexi.h"

#include "wagering/money.h"
#include "wagering/rounding.h"

namespace wagering {

std::int64_t FlexiHundredths(std::int64_t spendCents, std::int64_t costCents) {
    if (costCents <= 0) return 0;
    return RoundDown(Wide{spendCents} * 10'000, costCents);
}

std::string FlexiText(std::int64_t flexiHundredths) {
    return PercentText(flexiHundredths);
}

std::int64_t FlexiReturnCents(std::int64_t dividendCents, std::int64_t flexiHundredths) {
    return RoundDown(Wide{dividendCents} * flexiHundredths, 10'000);
}

}  // namespace wagering
