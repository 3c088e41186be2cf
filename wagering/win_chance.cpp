#include "wagering/win_chance.h"

#include <cmath>

#include "statistics/win_chances.h"
#include "wagering/money.h"

namespace wagering {

std::vector<WinChance> WinChances(std::span<const double> ratings, double beta) {
    std::vector<WinChance> dogs;
    if (ratings.empty()) return dogs;
    const double theta[] = {beta};
    std::vector<double> weights(ratings.size());
    statistics::Scores(ratings, theta, weights);
    const double sum = statistics::RelativeWeights(weights, weights);
    for (double weight : weights) dogs.push_back({weight / sum, (sum - weight) / weight});
    return dogs;
}

std::int64_t FairPriceCents(const WinChance& dog, std::int64_t stakeCents) {
    const double price = static_cast<double>(stakeCents) * (1 + dog.fairOdds);
    if (!(price < static_cast<double>(kLargestAmountCents))) return kLargestAmountCents;
    return std::llround(price);
}

double Edge(double chance, const Odds& board) {
    return chance * board.decimal() - 1;
}

int EdgePercent(double edge) {
    return static_cast<int>(std::lround(edge * 100));
}

bool IsOverlay(int edgePercent, double thresholdPercent) {
    return edgePercent >= thresholdPercent;
}

}  // namespace wagering
