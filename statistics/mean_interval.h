#pragma once
// The mean of a list of values with its approximate 95% interval from their spread: mean plus or
// minus 1.96 sample standard deviations over the root of their number. For the return on stake
// per race, where it says how far a return over a few hundred races may be luck: a 2.65% profit
// over 200 races of the top-rated dog is anything from -18.6% to +23.9%.
#include <cstddef>
#include <optional>
#include <span>

#include "statistics/interval.h"

namespace statistics {

struct MeanEstimate {
    std::size_t count = 0;
    double mean = 0;                   // 0 when there are no values
    double standardDeviation = 0;      // of the sample (divisor count - 1); 0 below two values
    std::optional<Interval> interval;  // none below two values: one value shows no spread
};

// The interval is the normal approximation: fair for a few dozen values or more, rough below.
MeanEstimate EstimateMean(std::span<const double> values);

}  // namespace statistics
