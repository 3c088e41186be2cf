#pragma once
// The rating of a dog: one whole number from the facts of its entry form, the higher the
// stronger its chance tonight. It is a sum of fixed scores for speed, class, box, running
// style, early speed, a beaten favourite and a top kennel; every form the entry accepts rates
// from 12 to 144.
#include <cstdint>

#include "forms/records.h"

namespace handicapper {

// The points of each part of a rating; they add up to it.
struct RatingParts {
    int base = 50;
    int speed = 0;
    int classScore = 0;  // a drop in class earns, a rise costs
    int box = 0;
    int runningStyle = 0;
    int earlySpeed = 0;
    int beatenFavorite = 0;
    int topKennel = 0;

    std::int16_t total() const {
        return static_cast<std::int16_t>(base + speed + classScore + box + runningStyle +
                                         earlySpeed + beatenFavorite + topKennel);
    }
};

RatingParts RatingPartsOf(const forms::DogForm& dog);

// The rating: its parts added up.
std::int16_t ComputeRating(const forms::DogForm& dog);

}  // namespace handicapper
