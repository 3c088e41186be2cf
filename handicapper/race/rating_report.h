#pragma once
// The printed Handicapper Rating Report of a race: the heading with the track, the date and the
// description, the ranked dogs with their ratings, layoffs, class changes and shippers, the
// totals of shippers and of long layoffs, and a caution when a shipper is among the first
// three. What the rating screen prints and DOGRUN2 --report writes, byte for byte.
#include <string>

#include "forms/records.h"
#include "handicapper/race/dog_list.h"

namespace handicapper {

// The bytes of one copy: lines ended by CR LF, the last a form feed. The dogs as ranked; the
// track name and the description are printed without their surrounding blanks.
std::string RatingReportCopy(const DogList& dogs, const forms::RaceInfo& race);

}  // namespace handicapper
