#pragma once
// Odds as this library holds them: odds to 1 as an exact fraction of whole numbers in lowest
// terms, so that 5-2, 5/2, "3.50" and "+250" are one value, 10/11 stays 10/11 and a decimal
// "2.37" is 137/100, never a binary fraction near it. What the user types in any common form is
// read here; the other forms it is shown in are in odds_forms.h, ladder.h and tote_board.h.
#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

#include "wagering/reading.h"

namespace wagering {

// The longest odds read or held: 9999-1.
inline constexpr std::int64_t kLongestOdds = 9999;

class Odds {
public:
    // num-den to 1 in lowest terms; nothing unless both are above 0, neither is above 10^12
    // and the odds are at most kLongestOdds to 1.
    static std::optional<Odds> Of(std::int64_t num, std::int64_t den);

    std::int64_t num() const { return num_; }
    std::int64_t den() const { return den_; }
    // num / den and 1 + num / den, for figures that are not shown exactly (a chance times a
    // price); everything shown is worked out from num and den.
    double toOne() const;
    double decimal() const;

    friend bool operator==(const Odds&, const Odds&) = default;
    friend std::strong_ordering operator<=>(const Odds& a, const Odds& b);

private:
    Odds(std::int64_t num, std::int64_t den) : num_(num), den_(den) {}
    std::int64_t num_;
    std::int64_t den_;
};

// Odds as typed, blanks around and any case allowed:
//   odds to 1      "5-2", fractional "5/2" (whole numbers of at most 9999, both above 0);
//   even money     "EVEN", "EVENS", "EVS";
//   a whole number "5" is 5-1, as the tote board shows it;
//   decimal        "3.50", with a point, above 1.00 and below 10000, at most four places;
//   moneyline      "+250", "-150": a magnitude of 100 to 999900; "+100" and "-100" are evens.
// Faults name the text and what is wrong, for example
//   "5-0" is not odds: the second number is 0
Reading<Odds> ReadOdds(std::string_view text);

// The same forms, and also an implied chance "28.6%" (above 0 and below 100, at most two
// places), which stands for the odds (100 - 28.6) / 28.6 exactly.
Reading<Odds> ReadOddsOrChance(std::string_view text);

// A win chance in percent, with or without "%": "25", "28.6%"; above 0 and below 100, at most
// two places. The value is in hundredths of a percent (2860 is 28.60%).
Reading<std::int64_t> ReadChance(std::string_view text);

}  // namespace wagering
