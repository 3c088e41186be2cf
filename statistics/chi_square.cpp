#include "statistics/chi_square.h"

#include <cmath>
#include <limits>

namespace statistics {
namespace {

constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
constexpr int kMaxTerms = 10000;

// x^a e^-x / Gamma(a), by logarithms so that neither factor overflows on its own.
double GammaPrefactor(double a, double x) {
    return std::exp(a * std::log(x) - x - std::lgamma(a));
}

// The lower regularized gamma P(a, x) by its series; it converges fast for x below a + 1, where
// the upper tail is not small and 1 - P loses nothing.
double LowerBySeries(double a, double x) {
    double term = 1 / a, sum = term;
    for (int n = 1; n < kMaxTerms && std::abs(term) > std::abs(sum) * kEpsilon; ++n) {
        term *= x / (a + n);
        sum += term;
    }
    return sum * GammaPrefactor(a, x);
}

// The upper regularized gamma Q(a, x) by its continued fraction (Lentz's method), for x from
// a + 1 up: it gives the tail itself, however small, rather than 1 less something near 1.
double UpperByFraction(double a, double x) {
    constexpr double tiny = std::numeric_limits<double>::min() / kEpsilon;
    double b = x + 1 - a, c = 1 / tiny, d = 1 / b, h = d;
    for (int i = 1; i < kMaxTerms; ++i) {
        const double an = -i * (i - a);
        b += 2;
        d = an * d + b;
        if (std::abs(d) < tiny) d = tiny;
        c = b + an / c;
        if (std::abs(c) < tiny) c = tiny;
        d = 1 / d;
        const double step = d * c;
        h *= step;
        if (std::abs(step - 1) <= kEpsilon) break;
    }
    return GammaPrefactor(a, x) * h;
}

}  // namespace

double ChiSquareUpperTail(double statistic, std::size_t degreesOfFreedom) {
    if (!(statistic > 0)) return 1;
    if (degreesOfFreedom == 0) return 0;
    const double a = static_cast<double>(degreesOfFreedom) / 2, x = statistic / 2;
    if (std::isinf(x)) return 0;
    return x < a + 1 ? 1 - LowerBySeries(a, x) : UpperByFraction(a, x);
}

}  // namespace statistics
