#include "statistics/expected_wins.h"

#include "statistics/chi_square.h"

namespace statistics {

std::optional<double> ImpactValue(double groupWins, std::size_t groupRuns, double allWins,
                                  std::size_t allRuns) {
    if (groupRuns == 0 || allRuns == 0 || !(allWins > 0)) return std::nullopt;
    return (groupWins / static_cast<double>(groupRuns)) / (allWins / static_cast<double>(allRuns));
}

std::optional<AgainstExpected> CompareWithExpected(double wins, double expectedWins,
                                                   std::size_t runs) {
    const auto n = static_cast<double>(runs);
    if (!(expectedWins > 0 && expectedWins < n)) return std::nullopt;
    AgainstExpected result;
    result.actualOverExpected = wins / expectedWins;
    const double miss = wins - expectedWins;
    result.chiSquare = n * miss * miss / (expectedWins * (n - expectedWins));
    result.pValue = ChiSquareUpperTail(result.chiSquare, 1);
    return result;
}

}  // namespace statistics
