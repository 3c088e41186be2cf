#include "wagering/odds_forms.h"

#include "wagering/money.h"
#include "wagering/rounding.h"

namespace wagering {

std::string OddsToOneText(const Odds& odds) {
    return std::to_string(odds.num()) + "-" + std::to_string(odds.den());
}

std::int64_t DecimalHundredths(const Odds& odds) {
    return RoundHalfUp(Wide{odds.num() + odds.den()} * 100, odds.den());
}

std::string DecimalText(const Odds& odds) {
    return CentsText(DecimalHundredths(odds));
}

std::int64_t Moneyline(const Odds& odds) {
    if (odds.num() >= odds.den()) return RoundHalfUp(Wide{odds.num()} * 100, odds.den());
    const std::int64_t magnitude = RoundHalfUp(Wide{odds.den()} * 100, odds.num());
    return magnitude == 100 ? 100 : -magnitude;
}

std::string MoneylineText(const Odds& odds) {
    const std::int64_t line = Moneyline(odds);
    return (line > 0 ? "+" : "") + std::to_string(line);
}

std::int64_t ChanceHundredths(const Odds& odds) {
    return RoundHalfUp(Wide{odds.den()} * 10'000, Wide{odds.num()} + odds.den());
}

std::string ChanceText(const Odds& odds) {
    return PercentText(ChanceHundredths(odds));
}

double ImpliedChance(const Odds& odds) {
    return static_cast<double>(odds.den()) /
           (static_cast<double>(odds.num()) + static_cast<double>(odds.den()));
}

std::int64_t ReturnCents(const Odds& odds, std::int64_t stakeCents) {
    return RoundDown(Wide{stakeCents} * (Wide{odds.num()} + odds.den()), odds.den());
}

}  // namespace wagering
