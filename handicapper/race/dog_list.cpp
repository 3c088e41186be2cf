#include "handicapper/race/dog_list.h"

#include <utility>

#include "handicapper/race/day_number.h"

namespace handicapper {

void AddDog(DogList& dogs, const forms::DogForm& dog, std::int16_t rating,
            std::optional<std::int32_t> raceDayNumber) {
    if (dogs.dogCount >= kMaxDogs) return;
    ++dogs.dogCount;
    DogEntry& entry = dogs.dog(dogs.dogCount);
    entry.entered = dogs.dogCount;
    entry.name = dog.dogName;
    entry.rating = rating;
    entry.shipperMark = dog.shipper == "Y" ? 1 : 0;
    entry.layoffDays.reset();
    const std::optional<std::int32_t> lastRace = DayOf(dog.lastRaceDate);
    if (raceDayNumber && lastRace) entry.layoffDays = *raceDayNumber - *lastRace;
    entry.classChange = dog.lastClass < dog.todayClass   ? 'D'
                        : dog.lastClass > dog.todayClass ? 'U'
                                                         : 'S';
}

void RankDogs(DogList& dogs) {
    // Neighbours change places only when the later one rates strictly higher, so equal
    // ratings keep the order in which the dogs were added.
    for (bool exchanged = true; exchanged;) {
        exchanged = false;
        for (int n = 1; n < dogs.dogCount; ++n) {
            if (dogs.dog(n + 1).rating > dogs.dog(n).rating) {
                std::swap(dogs.dog(n), dogs.dog(n + 1));
                exchanged = true;
            }
        }
    }
}

}  // namespace handicapper
