#pragma once
// What DOGRUN2 --rate prints for a card: its race heading and the ranked dogs as on the rating
// screen, each with the points of every part of its rating, then each one's win chance, fair
// odds and fair $2 price, and where the card has its odds, its edge at them and the overlay
// mark; or, with --csv, rows of one table.
#include <string>
#include <string_view>
#include <vector>

#include "handicapper/cards/odds_cfg.h"
#include "handicapper/cards/race_card.h"
#include "handicapper/cards/rated_card.h"
#include "wagering/dog_value.h"

namespace handicapper {

// The lines before the cards: the beta in force and what the mark means.
std::string RateBetaLine(const BetaInForce& beta, double overlayPercent);

// Aligned plain text, ended by an empty line; `values` those of the ranked dogs, the first
// ranked first.
std::string RateText(std::string_view file, const RaceCard& card, const RatedCard& rated,
                     const std::vector<wagering::DogValue>& values);

// The header of the table, then each card's rows.
std::string RateCsvHeader();
std::string RateCsvRows(std::string_view file, const RatedCard& rated,
                        const std::vector<wagering::DogValue>& values);

}  // namespace handicapper
