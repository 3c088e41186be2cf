#include "statistics/return_interval.h"

#include <algorithm>
#include <cmath>

namespace statistics {

ReturnEstimate EstimateReturn(std::span<const double> stakes, std::span<const double> backs) {
    ReturnEstimate estimate;
    estimate.races = stakes.size();
    double staked = 0, back = 0;
    for (std::size_t i = 0; i < stakes.size(); ++i) {
        staked += stakes[i];
        back += backs[i];
    }
    if (!(staked > 0)) return estimate;
    const double ratio = back / staked;
    estimate.returnOnStake = ratio - 1;
    if (stakes.size() < 2) return estimate;
    double squares = 0;
    for (std::size_t i = 0; i < stakes.size(); ++i) {
        const double miss = backs[i] - ratio * stakes[i];
        squares += miss * miss;
    }
    const auto n = static_cast<double>(stakes.size());
    const double half = kZ95 * std::sqrt(n / (n - 1) * squares) / staked;
    estimate.interval =
        Interval{std::max(-1.0, estimate.returnOnStake - half), estimate.returnOnStake + half};
    return estimate;
}

}  // namespace statistics
