#pragma once
// The upper tail of the chi-square distribution: the chance that luck alone gives a statistic at
// least this large. The p-value of the likelihood-ratio test of a fit (twice the rise in
// log-likelihood over equal chances, one degree of freedom per fitted weight) and of the 1-df
// chi-square of a group's wins against the wins expected of it.
#include <cstddef>

namespace statistics {

// P(X >= statistic) for X chi-square with `degreesOfFreedom` degrees of freedom, computed as the
// regularized upper incomplete gamma function Q(df / 2, statistic / 2): to about 1e-14 relative
// accuracy, deep in the tail as well (1e-200 is told from 1e-201; beyond the smallest double it
// is 0). A statistic of 0 or less gives 1. With no degrees of freedom the statistic is 0 for
// sure: 1 for a statistic of 0 or less, else 0.
double ChiSquareUpperTail(double statistic, std::size_t degreesOfFreedom);

}  // namespace statistics
