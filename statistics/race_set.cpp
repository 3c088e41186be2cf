#include "statistics/race_set.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace statistics {

RaceSet::RaceSet(std::size_t featureCount) : featureCount_(featureCount) {
    if (featureCount == 0) throw std::invalid_argument("a race set needs at least one feature");
}

void RaceSet::addRace(std::span<const double> features, std::span<const std::size_t> winners) {
    if (features.size() % featureCount_ != 0)
        throw std::invalid_argument("the features of a race do not make whole rows");
    if (!std::all_of(features.begin(), features.end(), [](double x) { return std::isfinite(x); }))
        throw std::invalid_argument("a feature is not a finite number");
    const std::size_t runners = features.size() / featureCount_;
    std::vector<unsigned char> won(runners, 0);
    for (const std::size_t w : winners) {
        if (w >= runners || won[w] != 0)
            throw std::invalid_argument("a winner is not a runner of the race, or named twice");
        won[w] = 1;
    }
    features_.insert(features_.end(), features.begin(), features.end());
    won_.insert(won_.end(), won.begin(), won.end());
    raceStart_.push_back(raceStart_.back() + runners);
    winnerCount_.push_back(winners.size());
}

std::size_t RaceSet::runnerCount(std::size_t race) const {
    return raceStart_[race + 1] - raceStart_[race];
}

std::span<const double> RaceSet::features(std::size_t race) const {
    return std::span<const double>(features_).subspan(raceStart_[race] * featureCount_,
                                                      runnerCount(race) * featureCount_);
}

double RaceSet::winWeight(std::size_t race, std::size_t runner) const {
    if (won_[raceStart_[race] + runner] == 0) return 0;
    return 1 / static_cast<double>(winnerCount_[race]);
}

bool RaceSet::informative(std::size_t race) const {
    return runnerCount(race) >= 2 && winnerCount_[race] > 0;
}

std::vector<std::size_t> RaceSet::informativeRaces() const {
    std::vector<std::size_t> races;
    for (std::size_t race = 0; race < raceCount(); ++race)
        if (informative(race)) races.push_back(race);
    return races;
}

RaceSet RaceSet::withFeatures(std::span<const std::size_t> columns) const {
    for (const std::size_t c : columns)
        if (c >= featureCount_) throw std::invalid_argument("no such feature");
    RaceSet chosen(columns.size());
    chosen.features_.reserve(won_.size() * columns.size());
    for (std::size_t runner = 0; runner < won_.size(); ++runner)
        for (const std::size_t c : columns)
            chosen.features_.push_back(features_[runner * featureCount_ + c]);
    chosen.raceStart_ = raceStart_;
    chosen.won_ = won_;
    chosen.winnerCount_ = winnerCount_;
    return chosen;
}

}  // namespace statistics
