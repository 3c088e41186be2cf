#pragma once
// What DOGRUN2 --rate prints for a card: its race heading and the ranked dogs as on the rating
// screen, each with the points of every part of its rating; or, with --csv, rows of one table.
#include <string>
#include <string_view>

#include "handicapper/cards/race_card.h"
#include "handicapper/cards/rated_card.h"

namespace handicapper {

// Aligned plain text, ended by an empty line.
std::string RateText(std::string_view file, const RaceCard& card, const RatedCard& rated);

// The header of the table, then each card's rows.
std::string RateCsvHeader();
std::string RateCsvRows(std::string_view file, const RatedCard& rated);

}  // namespace handicapper
