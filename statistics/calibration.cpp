#include "statistics/calibration.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "statistics/win_chances.h"

namespace statistics {

void CalibrationTable::add(double chance, double winWeight) {
    const double tenths = std::floor(std::clamp(chance, 0.0, 1.0) * 10);
    CalibrationGroup& group = groups[std::min<std::size_t>(static_cast<std::size_t>(tenths), 9)];
    ++group.runners;
    group.expectedWins += chance;
    group.actualWins += winWeight;
}

CalibrationTable Calibrate(const RaceSet& races, std::span<const double> theta) {
    CalibrationTable table;
    std::vector<double> chances;
    for (const std::size_t race : races.informativeRaces()) {
        chances.resize(races.runnerCount(race));
        WinChances(races.features(race), theta, chances);
        for (std::size_t j = 0; j < chances.size(); ++j)
            table.add(chances[j], races.winWeight(race, j));
    }
    return table;
}

}  // namespace statistics
