#pragma once
// How well predicted chances came true: the runners grouped by their predicted win chance, 0 to
// 10%, 10 to 20%, ..., 90 to 100%, with the number of runners, the wins the chances expected
// (their sum) and the wins they had in each group. A calibrated model's groups win about as
// often as expected.
#include <array>
#include <cstddef>
#include <span>

#include "statistics/race_set.h"

namespace statistics {

struct CalibrationGroup {
    std::size_t runners = 0;
    double expectedWins = 0;  // the sum of the runners' chances
    double actualWins = 0;    // a dead heat's winners 1/w each
};

struct CalibrationTable {
    // Group g holds the chances from g / 10 up to, not including, (g + 1) / 10; a chance on a
    // boundary goes to the group above it, and a chance of 1 to the last.
    std::array<CalibrationGroup, 10> groups;

    // A runner with its chance (0 to 1) and its win's weight (0 for a loser).
    void add(double chance, double winWeight);
};

// The table of the chances under `theta` (one weight to a feature) of every runner of the
// informative races of the set.
CalibrationTable Calibrate(const RaceSet& races, std::span<const double> theta);

}  // namespace statistics
