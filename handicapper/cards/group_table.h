#pragma once
// The table of groups of bets that DOGRUN2 --score --by and --score --overlays print: a row per
// group with its runs, wins, strike rate, impact value (its strike rate over that of all the
// runners) and return on stake, the 95% intervals of the strike rate and the return on a line
// under it; where some runs had their odds known, the group's A/E against the board and its
// chi-square, with that test's p-value under it. Or the same as CSV.
#include <string>
#include <string_view>
#include <vector>

#include "handicapper/cards/bet_group.h"

namespace handicapper {

struct GroupRow {
    std::string name;  // of the PC's characters
    const BetGroup* group;
};

// `heading` is the first column's; rows of fewer runs than `minRuns` are marked as too few to
// judge.
std::string GroupTable(std::string_view heading, const std::vector<GroupRow>& rows,
                       const BetGroup& all, int minRuns);

// `kind` fills the first column of every row ("box", "bets").
std::string GroupCsv(std::string_view kind, const std::vector<GroupRow>& rows, const BetGroup& all,
                     int minRuns);

}  // namespace handicapper
