#include "wagering/ladder.h"

#include <compare>

#include "wagering/rounding.h"

namespace wagering {
namespace {

constexpr LadderPrice kLadder[] = {
    {1, 10},  {1, 9},   {1, 8},   {1, 7},  {1, 6},   {2, 11},  {1, 5},   {2, 9},   {1, 4},
    {2, 7},   {3, 10},  {1, 3},   {4, 11}, {2, 5},   {4, 9},   {1, 2},   {8, 15},  {4, 7},
    {8, 13},  {4, 6},   {8, 11},  {4, 5},  {5, 6},   {10, 11}, {1, 1},   {11, 10}, {6, 5},
    {5, 4},   {11, 8},  {6, 4},   {13, 8}, {7, 4},   {15, 8},  {2, 1},   {85, 40}, {9, 4},
    {5, 2},   {11, 4},  {3, 1},   {10, 3}, {7, 2},   {4, 1},   {9, 2},   {5, 1},   {11, 2},
    {6, 1},   {13, 2},  {7, 1},   {15, 2}, {8, 1},   {17, 2},  {9, 1},   {10, 1},  {11, 1},
    {12, 1},  {14, 1},  {16, 1},  {18, 1}, {20, 1},  {22, 1},  {25, 1},  {28, 1},  {33, 1},
    {40, 1},  {50, 1},  {66, 1},  {80, 1}, {100, 1}, {125, 1}, {150, 1}, {200, 1}, {250, 1},
    {300, 1}, {400, 1}, {500, 1},
};

// price compared with the odds, exactly: below, equal or above.
std::strong_ordering Compare(const LadderPrice& price, const Odds& odds) {
    return Wide{price.num} * odds.den() <=> Wide{odds.num()} * price.den;
}

// |odds - price| times the odds' denominator, over price.den: compared by cross-multiplying.
Wide Distance(const LadderPrice& price, const Odds& odds) {
    const Wide difference = Wide{odds.num()} * price.den - Wide{price.num} * odds.den();
    return difference < 0 ? -difference : difference;
}

}  // namespace

std::string LadderPrice::text() const {
    if (num == den) return "EVENS";
    return std::to_string(num) + "/" + std::to_string(den);
}

Odds LadderPrice::odds() const {
    return *Odds::Of(num, den);
}

std::span<const LadderPrice> Ladder() {
    return kLadder;
}

LadderPrice NearestLadderPrice(const Odds& odds) {
    const LadderPrice* nearest = &kLadder[0];
    for (const LadderPrice& price : kLadder) {
        // Distance(a) / a.den against Distance(b) / b.den.
        if (Distance(price, odds) * nearest->den < Distance(*nearest, odds) * price.den) {
            nearest = &price;
        }
    }
    return *nearest;
}

LadderPrice LadderPriceAtOrBelow(const Odds& odds) {
    LadderPrice atOrBelow = kLadder[0];
    for (const LadderPrice& price : kLadder) {
        if (std::is_lteq(Compare(price, odds))) atOrBelow = price;
    }
    return atOrBelow;
}

}  // namespace wagering
