#pragma once
// A card's listed dogs rated and ranked as the rating screen ranks them, each with the parts
// of its rating.
#include <vector>

#include "handicapper/cards/race_card.h"
#include "handicapper/race/dog_list.h"
#include "handicapper/race/rating.h"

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

}  // namespace handicapper
