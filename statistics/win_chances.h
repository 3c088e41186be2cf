#pragma once
// Win chances under the conditional logit of a race: each runner's score is the weights times
// its features, and its chance exp(score) over the sum of exp(score) of the runners of its race.
// With one feature, the rating r and one weight beta, p_i = exp(beta r_i) / sum exp(beta r_j).
// The largest score is taken out before anything is raised, so scores of any size give chances
// that add up to 1, never an overflow or a NaN, and the log of the sum to full accuracy.
#include <span>
#include <vector>

namespace statistics {

// The scores of the runners whose rows `features` holds one after another (runners x
// theta.size() numbers) into `scores`, one to a runner.
void Scores(std::span<const double> features, std::span<const double> theta,
            std::span<double> scores);

// exp(score - the largest score) of each score into `weights` (as long as `scores`; it may be
// the same span), so that the strongest runner weighs 1 and none more; gives their sum. A
// runner's chance is its weight over the sum, and its odds against (sum - weight) / weight,
// which is exact for runners of equal scores (four alike are 3 to 1 each). Needs at least one
// score, all of them finite.
double RelativeWeights(std::span<const double> scores, std::span<double> weights);

// Turns scores into chances (`chances` as long as `scores`; it may be the same span) and gives
// ln sum exp(score), so that the log of a runner's chance is its score less that, exact where
// the chance itself is too small for a double. Needs at least one score, all of them finite.
double Softmax(std::span<const double> scores, std::span<double> chances);

// The chances of the runners of one race, into `chances` (one to a runner), or returned;
// `theta` has at least one weight.
void WinChances(std::span<const double> features, std::span<const double> theta,
                std::span<double> chances);
std::vector<double> WinChances(std::span<const double> features, std::span<const double> theta);

}  // namespace statistics
