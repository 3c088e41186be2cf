#include "wagering/win_chance.h"

#include <algorithm>
#include <cmath>

#include "wagering/money.h"

namespace wagering {

std::vector<WinChance> WinChances(std::span<const double> ratings, double beta) {
    std::vector<WinChance> dogs;
    if (ratings.empty()) return dogs;
    std::vector<double> weights;
    weights.reserve(ratings.size());
    for (double rating : ratings) weights.push_back(beta * rating);
    // The largest exponent made 0, so the strongest dog weighs 1 and no other more, whatever
    // the sign or size of beta.
    const double largest = *std::max_element(weights.begin(), weights.end());
    double sum = 0;
    for (double& weight : weights) {
        weight = std::exp(weight - largest);
        sum += weight;
    }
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
