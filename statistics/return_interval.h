#pragma once
// The return on stake of bets made race after race, with its approximate 95% interval from the
// spread of the races' returns: what came back over what was staked, less 1, so +0.10 is a
// profit of 10 cents a dollar. The races weigh by their stakes, so a race with eight bets
// counts for eight; the interval is the ratio's, by the delta method: plus or minus 1.96 times
// the root of n / (n - 1) times the sum over races of (back - R stake)^2, over the total stake,
// R being back over stake of all races. With the same stake in every race it is the mean of
// the races' returns and its interval (mean_interval.h). The low end is never below -1: no
// return is worse than the loss of every stake, which the approximation of a few races with
// a long-priced win would pass.
#include <cstddef>
#include <optional>
#include <span>

#include "statistics/interval.h"

namespace statistics {

struct ReturnEstimate {
    std::size_t races = 0;
    double returnOnStake = 0;          // 0 when nothing was staked
    std::optional<Interval> interval;  // none below two races: one race shows no spread
};

// `stakes` and `backs` by race, as long as each other; every stake above 0. The interval is
// the normal approximation: fair for a few dozen races or more, rough below.
ReturnEstimate EstimateReturn(std::span<const double> stakes, std::span<const double> backs);

}  // namespace statistics
