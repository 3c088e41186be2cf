#include "wagering/tote_board.h"

#include <iterator>

#include "wagering/odds_forms.h"
#include "wagering/rounding.h"

namespace wagering {
namespace {

struct Step {
    int num;
    int den;
};

constexpr Step kShortSteps[] = {{1, 9}, {1, 5}, {2, 5}, {1, 2}, {3, 5}, {4, 5},
                                {1, 1}, {6, 5}, {7, 5}, {3, 2}, {8, 5}, {9, 5},
                                {2, 1}, {5, 2}, {3, 1}, {7, 2}, {4, 1}, {9, 2}};
constexpr int kFirstWholeStep = 5;
constexpr int kLongestStep = 99;

// The longest step at or below the odds, for any odds that say whether they reach a step.
template <typename Reaches>
Step StepAtOrBelow(Reaches reaches) {
    for (int whole = kLongestStep; whole >= kFirstWholeStep; --whole) {
        if (reaches(Step{whole, 1})) return Step{whole, 1};
    }
    for (std::size_t i = std::size(kShortSteps); i-- > 0;) {
        if (reaches(kShortSteps[i])) return kShortSteps[i];
    }
    return kShortSteps[0];
}

Odds StepOdds(Step step) {
    return *Odds::Of(step.num, step.den);
}

}  // namespace

Odds BoardStep(const Odds& odds) {
    const Step step =
        StepAtOrBelow([&](Step s) { return Wide{odds.num()} * s.den >= Wide{s.num} * odds.den(); });
    return StepOdds(step);
}

std::string BoardText(const Odds& odds) {
    return OddsToOneText(BoardStep(odds));
}

std::string BoardText(double oddsToOne) {
    if (!(oddsToOne > 0)) return "0-1";
    return OddsToOneText(
        StepOdds(StepAtOrBelow([&](Step s) { return oddsToOne * s.den >= s.num; })));
}

}  // namespace wagering
