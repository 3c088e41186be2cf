#pragma once
// The 95% interval of a rate (a strike rate, a rate of first-three finishes): the Wilson score
// interval of k successes in n trials. Unlike the rate plus or minus 1.96 standard errors it
// stays within 0 to 1, is not empty at 0 of n or n of n, and holds the true rate about 95 times
// in 100 even for a handful of trials: 1 win in 3 races is anything from 6.1% to 79.2%.
#include <cstddef>
#include <optional>

#include "statistics/interval.h"

namespace statistics {

// The interval as fractions of 1. `successes` may be fractional (a dead heat counts each of its
// w winners as 1/w of a win) and must lie between 0 and `trials`. Nothing for no trials, where
// there is no rate to judge, or for successes outside that range.
std::optional<Interval> WilsonInterval(double successes, std::size_t trials);

}  // namespace statistics
