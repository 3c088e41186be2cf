#include "handicapper/cards/bet_group.h"

#include "statistics/return_interval.h"
#include "statistics/wilson_interval.h"

namespace handicapper {

void BetGroup::add(std::size_t race, const Finish& finish,
                   const std::optional<wagering::Odds>& board) {
    if (raceStakes_.empty() || race != lastRace_) {
        raceStakes_.push_back(0);
        raceBacks_.push_back(0);
        lastRace_ = race;
    }
    ++runs_;
    raceStakes_.back() += static_cast<double>(kStakeCents) / 100;
    if (finish.position <= 3) ++firstThree_;
    if (board) {
        ++runsWithOdds_;
        expectedWins_ += 1 / board->decimal();
        if (finish.position == 1) ++winsWithOdds_;
    }
    if (finish.position != 1) return;
    ++wins_;
    backCents_ += finish.paidCents;
    raceBacks_.back() += static_cast<double>(finish.paidCents) / 100;
}

std::optional<statistics::Interval> BetGroup::strikeInterval() const {
    return statistics::WilsonInterval(wins_, static_cast<std::size_t>(runs_));
}

std::optional<statistics::Interval> BetGroup::firstThreeInterval() const {
    return statistics::WilsonInterval(firstThree_, static_cast<std::size_t>(runs_));
}

std::optional<statistics::Interval> BetGroup::returnInterval() const {
    return statistics::EstimateReturn(raceStakes_, raceBacks_).interval;
}

std::optional<statistics::AgainstExpected> BetGroup::againstTheBoard() const {
    return statistics::CompareWithExpected(winsWithOdds_, expectedWins_,
                                           static_cast<std::size_t>(runsWithOdds_));
}

}  // namespace handicapper
