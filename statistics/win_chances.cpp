#include "statistics/win_chances.h"

#include <algorithm>
#include <cmath>

namespace statistics {

void Scores(std::span<const double> features, std::span<const double> theta,
            std::span<double> scores) {
    const std::size_t k = theta.size();
    for (std::size_t j = 0; j < scores.size(); ++j) {
        double score = 0;
        for (std::size_t i = 0; i < k; ++i) score += theta[i] * features[j * k + i];
        scores[j] = score;
    }
}

double RelativeWeights(std::span<const double> scores, std::span<double> weights) {
    const double top = *std::max_element(scores.begin(), scores.end());
    double sum = 0;
    for (std::size_t j = 0; j < scores.size(); ++j) {
        weights[j] = std::exp(scores[j] - top);
        sum += weights[j];
    }
    return sum;
}

double Softmax(std::span<const double> scores, std::span<double> chances) {
    const double top = *std::max_element(scores.begin(), scores.end());
    const double sum = RelativeWeights(scores, chances);
    for (double& p : chances) p /= sum;
    return top + std::log(sum);
}

void WinChances(std::span<const double> features, std::span<const double> theta,
                std::span<double> chances) {
    Scores(features, theta, chances);
    Softmax(chances, chances);
}

std::vector<double> WinChances(std::span<const double> features, std::span<const double> theta) {
    std::vector<double> chances(features.size() / theta.size());
    WinChances(features, theta, chances);
    return chances;
}

}  // namespace statistics
