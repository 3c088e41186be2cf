#include "handicapper/cards/rated_card.h"

#include <optional>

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
    rated.parts.reserve(dogs.size());
    rated.cardDogs.reserve(dogs.size());
    const auto raceDayNumber = DayOf(card.race.raceDate);
    for (const CardDog* dog : dogs) {
        rated.parts.push_back(RatingPartsOf(dog->form));
        rated.cardDogs.push_back(dog);
        AddDog(rated.dogs, dog->form, rated.parts.back().total(), raceDayNumber);
    }
    RankDogs(rated.dogs);
    return rated;
}

std::vector<wagering::DogValue> DogValues(
    const DogList& ranked, const std::function<const std::string&(const DogEntry&)>& oddsOf,
    double beta, double overlayPercent) {
    std::vector<double> ratings;
    std::vector<std::optional<wagering::Odds>> board;
    for (int rank = 1; rank <= ranked.dogCount; ++rank) {
        const DogEntry& dog = ranked.dog(rank);
        ratings.push_back(dog.rating);
        const std::string& odds = oddsOf(dog);
        board.push_back(odds.empty() ? std::nullopt : wagering::ReadOdds(odds).value);
    }
    return wagering::ValueDogs(ratings, board, beta, overlayPercent);
}

}  // namespace handicapper
