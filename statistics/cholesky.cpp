#include "statistics/cholesky.h"

#include <cmath>

namespace statistics {
namespace {

// A pivot of the unit-diagonal matrix is 1 less the part of that feature's information that
// the features before it already carry.
constexpr double kSmallestPivot = 1e-10;

}  // namespace

bool Cholesky::factor(std::span<const double> a, std::size_t n) {
    n_ = n;
    lower_.assign(n * n, 0);
    scale_.resize(n);
    work_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double diagonal = a[i * n + i];
        if (!(diagonal > 0) || !std::isfinite(diagonal)) return false;
        scale_[i] = 1 / std::sqrt(diagonal);
    }
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j <= i; ++j) {
            // The upper triangle holds (j, i) for j <= i.
            double sum = a[j * n + i] * scale_[i] * scale_[j];
            for (std::size_t m = 0; m < j; ++m) sum -= lower_[i * n + m] * lower_[j * n + m];
            if (i == j) {
                if (!(sum > kSmallestPivot)) return false;
                lower_[i * n + i] = std::sqrt(sum);
            } else {
                lower_[i * n + j] = sum / lower_[j * n + j];
            }
        }
    }
    return true;
}

void Cholesky::solve(std::span<const double> b, std::span<double> x) const {
    // A = S^-1 L L^T S^-1 with S the scale, so x = S L^-T L^-1 S b.
    for (std::size_t i = 0; i < n_; ++i) {
        double sum = b[i] * scale_[i];
        for (std::size_t m = 0; m < i; ++m) sum -= lower_[i * n_ + m] * work_[m];
        work_[i] = sum / lower_[i * n_ + i];
    }
    for (std::size_t i = n_; i-- > 0;) {
        double sum = work_[i];
        for (std::size_t m = i + 1; m < n_; ++m) sum -= lower_[m * n_ + i] * work_[m];
        work_[i] = sum / lower_[i * n_ + i];
    }
    for (std::size_t i = 0; i < n_; ++i) x[i] = work_[i] * scale_[i];
}

void Cholesky::inverse(std::span<double> inverse) const {
    std::vector<double> unit(n_, 0), column(n_);
    for (std::size_t j = 0; j < n_; ++j) {
        unit[j] = 1;
        solve(unit, column);
        unit[j] = 0;
        for (std::size_t i = 0; i < n_; ++i) inverse[i * n_ + j] = column[i];
    }
}

}  // namespace statistics
