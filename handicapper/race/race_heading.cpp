#include "handicapper/race/race_heading.h"

#include "common/blanks.h"

namespace handicapper {

std::string RaceHeading(const forms::RaceInfo& race) {
    return "TRACK: " + std::string(common::Trim(race.trackName)) + "   DATE: " + race.raceDate;
}

}  // namespace handicapper
