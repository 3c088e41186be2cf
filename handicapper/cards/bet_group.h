#pragma once
// A group of runners with a $2 win bet on each (the dogs of one rank, of one box, ...): how many
// ran, won and finished in the first three, what the bets brought back race by race, the wins
// the board expected of those whose odds are known, and the figures the card commands show of
// it, each with its 95% interval.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "handicapper/cards/race_results.h"
#include "statistics/expected_wins.h"
#include "statistics/interval.h"
#include "wagering/odds.h"

namespace handicapper {

inline constexpr std::int64_t kStakeCents = 200;

// Groups of fewer runs than this are marked as too few to judge, unless the user says.
inline constexpr int kDefaultMinRuns = 30;

class BetGroup {
public:
    // A runner of the race numbered `race`, at its odds on the board where they are known: the
    // races come in order, each with its own number.
    void add(std::size_t race, const Finish& finish, const std::optional<wagering::Odds>& board);

    int runs() const { return runs_; }
    // A dead heat's winners each count as a win: each bet on them is paid.
    int wins() const { return wins_; }
    int firstThree() const { return firstThree_; }
    std::int64_t stakeCents() const { return kStakeCents * runs_; }
    std::int64_t backCents() const { return backCents_; }

    // The Wilson intervals of the strike rate and of the rate of first-three finishes; none
    // without runs.
    std::optional<statistics::Interval> strikeInterval() const;
    std::optional<statistics::Interval> firstThreeInterval() const;
    // The interval of the return on stake, from the spread of the races' returns; none below
    // two races.
    std::optional<statistics::Interval> returnInterval() const;

    // The runs at known odds, and their wins over the wins the board expected of them (the sum
    // of 1 / decimal odds) with the chi-square of the difference; none without such runs.
    int runsWithOdds() const { return runsWithOdds_; }
    std::optional<statistics::AgainstExpected> againstTheBoard() const;

private:
    int runs_ = 0, wins_ = 0, firstThree_ = 0, runsWithOdds_ = 0, winsWithOdds_ = 0;
    double expectedWins_ = 0;
    std::int64_t backCents_ = 0;  // wider than a long of 32 bits: 100,000 races at $9,999.99
    std::vector<double> raceStakes_, raceBacks_;  // of each race with a bet, in dollars
    std::size_t lastRace_ = 0;
};

}  // namespace handicapper
