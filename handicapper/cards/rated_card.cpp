#include "handicapper/cards/rated_card.h"

#include "handicapper/race/day_number.h"

namespace handicapper {

RatedCard RateCard(const RaceCard& card) {
    std::vector<const CardDog*> listed;
    for (const CardDog& dog : card.dogs)
        if (dog.listed) listed.push_back(&dog);
    return RateDogs(card, listed);
}

RatedCard RateDogs(const RaceCard& card, const std::vector<const CardDog*>& dogs) {
    RatedCard rated;
    const auto raceDayNumber = DayOf(card.race.raceDate);
    for (const CardDog* dog : dogs) {
        rated.parts.push_back(RatingPartsOf(dog->form));
        rated.cardDogs.push_back(dog);
        AddDog(rated.dogs, dog->form, rated.parts.back().total(), raceDayNumber);
    }
    RankDogs(rated.dogs);
    return rated;
}

}  // namespace handicapper
