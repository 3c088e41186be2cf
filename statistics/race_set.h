#pragma once
// The races a conditional logit is fitted on: each race its runners, each runner a row of
// numbers (the features: the rating alone, or the parts of the rating), and which of them won.
// Held flat, as one matrix of every runner's features row after row and where each race begins
// in it, so that a fit over ten thousand races reads memory in order and allocates nothing.
#include <cstddef>
#include <span>
#include <vector>

namespace statistics {

class RaceSet {
public:
    // `featureCount` numbers to each runner, at least one.
    explicit RaceSet(std::size_t featureCount);

    // Adds a race at the end. `features` holds its runners' rows one after another (runners x
    // featureCount numbers); `winners` the places (counted from 0) of the runners that won: one,
    // several for a dead heat, none where the result is not known. Throws std::invalid_argument
    // when the features do not make whole rows or one is not a finite number, or a winner is
    // not a runner or is named twice: a fault of the caller, who checks the user's data first.
    void addRace(std::span<const double> features, std::span<const std::size_t> winners);

    std::size_t featureCount() const { return featureCount_; }
    // Every race added, in the order added, whether it tells anything or not.
    std::size_t raceCount() const { return winnerCount_.size(); }
    std::size_t runnerCount(std::size_t race) const;
    // The features of one race, its runners' rows one after another.
    std::span<const double> features(std::size_t race) const;
    // A dead heat of w winners counts each as 1/w of a win, so that every race with a result
    // weighs the same, one win in all; a loser weighs 0.
    double winWeight(std::size_t race, std::size_t runner) const;
    // A race tells something of the weights when it has at least two runners and a winner. A
    // race of one runner is won whatever the weights say; the fits, the calibration and the
    // cross-validation pass over such races and count them.
    bool informative(std::size_t race) const;
    // The races that are, in the order added.
    std::vector<std::size_t> informativeRaces() const;

    // The same races with only the features named (by their place in a row, from 0), in the
    // order named: a smaller model to fit beside the full one.
    RaceSet withFeatures(std::span<const std::size_t> columns) const;

private:
    std::size_t featureCount_;
    std::vector<double> features_;           // every runner's row, race after race
    std::vector<std::size_t> raceStart_{0};  // the first runner of each race, and one past the end
    std::vector<unsigned char> won_;         // for each runner
    std::vector<std::size_t> winnerCount_;   // for each race
};

}  // namespace statistics
