#pragma once
// A card's listed dogs rated and ranked as the rating screen ranks them, each with the parts
// of its rating, and what each is worth against the board.
#include <functional>
#include <string>
#include <vector>

#include "handicapper/cards/race_card.h"
#include "handicapper/race/dog_list.h"
#include "handicapper/race/rating.h"
#include "wagering/dog_value.h"

namespace handicapper {

struct RatedCard {
    DogList dogs;  // ranked, highest rating first
    // By the order of adding (DogEntry::entered - 1): the card's dog and its rating's parts.
    std::vector<const CardDog*> cardDogs;
    std::vector<RatingParts> parts;

    const CardDog& cardDog(const DogEntry& entry) const {
        return *cardDogs[static_cast<std::size_t>(entry.entered - 1)];
    }
    const RatingParts& partsOf(const DogEntry& entry) const {
        return parts[static_cast<std::size_t>(entry.entered - 1)];
    }
};

// The card's listed dogs. The card must outlive the result, which points into it.
RatedCard RateCard(const RaceCard& card);
// The dogs of the card given, in the card's order, as if they alone had been listed.
RatedCard RateDogs(const RaceCard& card, const std::vector<const CardDog*>& dogs);

// The value of each dog of a ranked list, the first ranked first, at its odds where it has
// them: `oddsOf` gives a dog's odds as typed, or an empty text.
std::vector<wagering::DogValue> DogValues(
    const DogList& ranked, const std::function<const std::string&(const DogEntry&)>& oddsOf,
    double beta, double overlayPercent);

}  // namespace handicapper
