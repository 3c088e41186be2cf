#pragma once
// What each dog of a race is worth against the board: its win chance and fair odds from the
// ratings, the fair price of a $2 ticket and, where its odds on the board are known, its edge
// at them and whether that makes it an overlay. The rating screen and DOGRUN2 --rate show
// these, worked out here once for both.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "wagering/odds.h"
#include "wagering/win_chance.h"

namespace wagering {

struct DogValue {
    WinChance win;
    std::int64_t fairPriceCents = 0;  // of a $2 ticket
    std::optional<Odds> board;        // none where the dog's odds were not given
    int edgePercent = 0;              // at the board's odds, in whole percent; 0 without them
    bool overlay = false;             // never without the board's odds
};

// The dogs of one race in the order of `ratings`, `board` holding each one's odds (as many as
// the ratings); beta must be a finite number.
std::vector<DogValue> ValueDogs(std::span<const double> ratings,
                                std::span<const std::optional<Odds>> board, double beta,
                                double overlayPercent = kDefaultOverlayPercent);

}  // namespace wagering
