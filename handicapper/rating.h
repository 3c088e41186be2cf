#pragma once
// The rating of a dog: one whole number from the facts of its entry form, the higher the
// stronger its chance tonight. It is a sum of fixed scores for speed, class, box, running
// style, early speed, a beaten favourite and a top kennel; every form the entry accepts rates
// from 12 to 144.
#include <cstdint>

#include "forms/records.h"

namespace handicapper {

std::int16_t ComputeRating(const forms::DogForm& dog);

}  // namespace handicapper
