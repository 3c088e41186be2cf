#include "statistics/mean_interval.h"

#include <cmath>

namespace statistics {

MeanEstimate EstimateMean(std::span<const double> values) {
    MeanEstimate estimate;
    estimate.count = values.size();
    if (values.empty()) return estimate;
    const auto n = static_cast<double>(values.size());
    double sum = 0;
    for (const double v : values) sum += v;
    estimate.mean = sum / n;
    if (values.size() < 2) return estimate;
    // Two passes: the squares of the deviations, not the difference of two large sums, which
    // loses the spread of returns that are all close to each other.
    double squares = 0;
    for (const double v : values) squares += (v - estimate.mean) * (v - estimate.mean);
    estimate.standardDeviation = std::sqrt(squares / (n - 1));
    const double half = kZ95 * estimate.standardDeviation / std::sqrt(n);
    estimate.interval = Interval{estimate.mean - half, estimate.mean + half};
    return estimate;
}

}  // namespace statistics
