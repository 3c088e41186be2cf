#pragma once
// The race's line of the report's heading, as the rating screen's printout and DOGRUN2 --rate
// have it.
#include <string>

#include "forms/records.h"

namespace handicapper {

// "TRACK: SARATOGA   DATE: 12/24/26", the track without its blanks.
std::string RaceHeading(const forms::RaceInfo& race);

}  // namespace handicapper
