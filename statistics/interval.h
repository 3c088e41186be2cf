#pragma once
// A 95% confidence interval: a range worked out from a sample so that, over many samples taken
// the same way, 95 in 100 of the ranges hold the true figure.

namespace statistics {

// The point of the normal distribution with 2.5% above it: a 95% interval reaches this many
// standard errors either side.
inline constexpr double kZ95 = 1.959963984540054;

struct Interval {
    double low = 0;
    double high = 0;

    bool contains(double value) const { return low <= value && value <= high; }
};

}  // namespace statistics
