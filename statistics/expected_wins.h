#pragma once
// Wins set against the wins expected of the same runners: the impact value of a group (its win
// rate over the average runner's) and, where the board gave each runner a chance, the group's
// actual wins over the board's expected wins (A/E) with the chi-square of the difference.
#include <cstddef>
#include <optional>

namespace statistics {

// The group's win rate over the win rate of all runners: 1 when the group wins its share, 2
// when twice its share. Nothing when the group has no runs or no runner won at all. Wins may be
// fractional (a dead heat's winners 1/w each).
std::optional<double> ImpactValue(double groupWins, std::size_t groupRuns, double allWins,
                                  std::size_t allRuns);

struct AgainstExpected {
    double actualOverExpected = 0;  // A/E: 1 when the group won exactly as often as expected
    double chiSquare = 0;           // N (W - E)^2 / (E (N - E)), with 1 degree of freedom
    double pValue = 1;              // the chance of a chi-square at least this large by luck
};

// `expectedWins` is the sum of the runs' expected chances (for the board, 1 / decimal odds of
// each dog); it must lie strictly between 0 and `runs`, else nothing. The chi-square's p-value
// is fair only when the expected wins and the expected losses are each about 5 or more.
std::optional<AgainstExpected> CompareWithExpected(double wins, double expectedWins,
                                                   std::size_t runs);

}  // namespace statistics
