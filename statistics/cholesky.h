#pragma once
// A symmetric positive-definite matrix (the observed information of a fit) taken apart as
// L L^T, to solve for the Newton step and to invert for the covariance of the weights. The
// matrix is first scaled to a unit diagonal, so that a feature counted in hundreds (the rating)
// and one counted in ones (a flag) are judged alike: it is refused as singular when a feature
// has no information at all, or when one is, to 1 part in 1e10, a combination of the others.
#include <cstddef>
#include <span>
#include <vector>

namespace statistics {

class Cholesky {
public:
    // Takes apart the n x n matrix `a` (row by row; only the upper triangle is read). False
    // when it is not positive definite within that tolerance; then solve and inverse mean
    // nothing. The space is taken once for a size, so a fit that factors at every step
    // allocates only at its first.
    bool factor(std::span<const double> a, std::size_t n);
    // x = A^-1 b.
    void solve(std::span<const double> b, std::span<double> x) const;
    // A^-1 into `inverse`, n x n row by row.
    void inverse(std::span<double> inverse) const;

private:
    std::size_t n_ = 0;
    std::vector<double> lower_;  // L of the scaled matrix, row by row
    std::vector<double> scale_;  // 1 / sqrt of each diagonal element
    mutable std::vector<double> work_;
};

}  // namespace statistics
