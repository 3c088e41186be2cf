#include "wagering/odds.h"

#include <numeric>
#include <string>

#include "wagering/rounding.h"
#include "wagering/text_scan.h"

namespace wagering {
namespace {

constexpr std::int64_t kLargestTerm = 1'000'000'000'000;
constexpr std::int64_t kLargestFractionNumber = 9999;
constexpr std::int64_t kLargestMoneyline = 999'900;
constexpr int kMostDecimalPlaces = 4;
constexpr int kMostChancePlaces = 2;

Reading<Odds> Refused(std::string_view typed, std::string_view why) {
    return Reading<Odds>::Fault(Quoted(typed) + " is not odds: " + std::string(why));
}

Reading<Odds> OddsOrLonger(std::string_view typed, std::int64_t num, std::int64_t den) {
    if (Wide{num} > Wide{den} * kLongestOdds) return Refused(typed, "longer than 9999-1");
    return Reading<Odds>::Of(*Odds::Of(num, den));
}

// A whole number of one to four digits, as the numbers of "5-2" and "5/2" are written.
std::optional<std::int64_t> WholeNumber(std::string_view text) {
    const std::optional<DecimalNumber> number = ReadDecimal(Trimmed(text));
    if (!number || number->places != 0 || Trimmed(text).find('.') != std::string_view::npos) {
        return std::nullopt;
    }
    return number->units;
}

Reading<Odds> ReadFraction(std::string_view typed, std::size_t separator) {
    const std::optional<std::int64_t> num = WholeNumber(typed.substr(0, separator));
    const std::optional<std::int64_t> den = WholeNumber(typed.substr(separator + 1));
    if (!num || !den) return Refused(typed, "write whole numbers, as in 5-2");
    if (*num == 0) return Refused(typed, "the first number is 0");
    if (*den == 0) return Refused(typed, "the second number is 0");
    if (*num > kLargestFractionNumber || *den > kLargestFractionNumber) {
        return Refused(typed, "a number above 9999");
    }
    return Reading<Odds>::Of(*Odds::Of(*num, *den));
}

Reading<Odds> ReadMoneyline(std::string_view typed) {
    const std::optional<std::int64_t> magnitude = WholeNumber(typed.substr(1));
    if (!magnitude) return Refused(typed, "a moneyline is a whole number, as +250");
    if (*magnitude < 100) return Refused(typed, "a moneyline is at least 100");
    if (*magnitude > kLargestMoneyline) return Refused(typed, "a moneyline is at most 999900");
    if (typed.front() == '+') return Reading<Odds>::Of(*Odds::Of(*magnitude, 100));
    return Reading<Odds>::Of(*Odds::Of(100, *magnitude));
}

Reading<Odds> ReadDecimalOdds(std::string_view typed) {
    const std::optional<DecimalNumber> number = ReadDecimal(typed);
    if (!number) return Refused(typed, "use 5-2, 5/2, EVENS, 3.50 or +250");
    if (number->places > kMostDecimalPlaces) return Refused(typed, "more than 4 decimal places");
    const std::int64_t unit = PowerOfTen(number->places);
    if (number->units <= unit) return Refused(typed, "a decimal must be above 1.00");
    if (number->units >= 10'000 * unit) return Refused(typed, "a decimal must be below 10000");
    return Reading<Odds>::Of(*Odds::Of(number->units - unit, unit));
}

bool IsEvens(std::string_view lowered) {
    return lowered == "even" || lowered == "evens" || lowered == "evs";
}

Reading<Odds> ReadAnyOdds(std::string_view text, bool chanceTaken) {
    const std::string_view typed = Trimmed(text);
    if (typed.empty()) return Reading<Odds>::Fault("no odds typed");
    // No word of even money is longer than five letters.
    if (typed.size() <= 5 && IsEvens(Lowered(typed))) return Reading<Odds>::Of(*Odds::Of(1, 1));
    if (typed.back() == '%') {
        if (!chanceTaken) return Refused(typed, "a chance in % is not taken here");
        const Reading<std::int64_t> chance = ReadChance(typed);
        if (!chance.ok()) return Reading<Odds>::Fault(chance.fault);
        return Reading<Odds>::Of(*Odds::Of(10'000 - *chance.value, *chance.value));
    }
    if (typed.front() == '+' || typed.front() == '-') return ReadMoneyline(typed);
    const std::size_t separator = typed.find_first_of("-/");
    if (separator != std::string_view::npos) return ReadFraction(typed, separator);
    if (typed.find('.') != std::string_view::npos) return ReadDecimalOdds(typed);
    const std::optional<std::int64_t> whole = WholeNumber(typed);
    if (!whole) return Refused(typed, "use 5-2, 5/2, EVENS, 3.50 or +250");
    if (*whole == 0) return Refused(typed, "odds must be above 0");
    return OddsOrLonger(typed, *whole, 1);
}

}  // namespace

std::optional<Odds> Odds::Of(std::int64_t num, std::int64_t den) {
    if (num <= 0 || den <= 0 || num > kLargestTerm || den > kLargestTerm) return std::nullopt;
    if (Wide{num} > Wide{den} * kLongestOdds) return std::nullopt;
    const std::int64_t common = std::gcd(num, den);
    return Odds(num / common, den / common);
}

double Odds::toOne() const {
    return static_cast<double>(num_) / static_cast<double>(den_);
}

double Odds::decimal() const {
    return 1.0 + toOne();
}

std::strong_ordering operator<=>(const Odds& a, const Odds& b) {
    return Wide{a.num_} * b.den_ <=> Wide{b.num_} * a.den_;
}

Reading<Odds> ReadOdds(std::string_view text) {
    return ReadAnyOdds(text, false);
}

Reading<Odds> ReadOddsOrChance(std::string_view text) {
    return ReadAnyOdds(text, true);
}

Reading<std::int64_t> ReadChance(std::string_view text) {
    const std::string_view typed = Trimmed(text);
    if (typed.empty()) return Reading<std::int64_t>::Fault("no chance typed");
    std::string_view digits = typed;
    if (digits.back() == '%') digits = Trimmed(digits.substr(0, digits.size() - 1));
    const std::string what = Quoted(typed) + " is not a chance: ";
    const std::optional<DecimalNumber> number = ReadDecimal(digits);
    if (!number) return Reading<std::int64_t>::Fault(what + "use 25 or 28.6%");
    if (number->places > kMostChancePlaces) {
        return Reading<std::int64_t>::Fault(what + "more than 2 decimal places");
    }
    const std::int64_t hundredths = number->units * PowerOfTen(kMostChancePlaces - number->places);
    if (hundredths == 0) return Reading<std::int64_t>::Fault(what + "it must be above 0%");
    if (hundredths >= 10'000) return Reading<std::int64_t>::Fault(what + "it must be below 100%");
    return Reading<std::int64_t>::Of(hundredths);
}

}  // namespace wagering
