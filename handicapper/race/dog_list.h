#pragma once
// The dogs listed for the race being handicapped: up to 16, in the order they were added until
// the report ranks them by rating.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "forms/records.h"

namespace handicapper {

struct DogEntry {
    std::string name;  // dogName as entered
    std::int16_t rating = 0;
    std::int16_t shipperMark = 0;  // 1 for a dog in its first race at this track
    // Days from the last race to tonight's; negative when the last race is dated later. None
    // when the date of the last race or of tonight's was not entered: the dog then has no
    // layoff to show or count.
    std::optional<std::int32_t> layoffDays;
    char classChange = 'S';    // 'D' down in class tonight, 'U' up, 'S' the same
    std::int16_t entered = 0;  // the dog's place in the order of adding, from 1
};

inline constexpr int kMaxDogs = 16;

struct DogList {
    std::array<DogEntry, kMaxDogs> entries;  // dog 1 is entries[0]
    std::int16_t dogCount = 0;

    // Dog `n` of the list, counted from 1.
    DogEntry& dog(int n) { return entries[static_cast<std::size_t>(n - 1)]; }
    const DogEntry& dog(int n) const { return entries[static_cast<std::size_t>(n - 1)]; }
};

// Lists the dog of the form with its rating, tonight's race being on day `raceDayNumber`
// (none for a race whose date was not entered). The entry stops at 16 dogs, so a full list takes none.
void AddDog(DogList& dogs, const forms::DogForm& dog, std::int16_t rating,
            std::optional<std::int32_t> raceDayNumber);

// Highest rating first; dogs of equal rating stay in the order they were added.
void RankDogs(DogList& dogs);

}  // namespace handicapper
