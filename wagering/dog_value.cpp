#include "wagering/dog_value.h"

namespace wagering {

std::vector<DogValue> ValueDogs(std::span<const double> ratings,
                                std::span<const std::optional<Odds>> board, double beta,
                                double overlayPercent) {
    std::vector<DogValue> dogs;
    const std::vector<WinChance> chances = WinChances(ratings, beta);
    for (std::size_t i = 0; i < chances.size(); ++i) {
        DogValue dog{chances[i], FairPriceCents(chances[i]), board[i]};
        if (dog.board) {
            dog.edgePercent = EdgePercent(Edge(dog.win.chance, *dog.board));
            dog.overlay = IsOverlay(dog.edgePercent, overlayPercent);
        }
        dogs.push_back(dog);
    }
    return dogs;
}

}  // namespace wagering
