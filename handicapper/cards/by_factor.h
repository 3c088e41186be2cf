#pragma once
// DOGRUN2 --score --by FACTOR: the runners of the races with results grouped by one fact of
// theirs (their rank by rating, their box, the track, their odds on the board, ...), with a $2
// win bet on each, a row per group (group_table.h).
#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "handicapper/cards/bet_group.h"
#include "handicapper/cards/group_table.h"
#include "handicapper/cards/race_results.h"

namespace handicapper {

enum class Factor {
    kRank,
    kBox,
    kTrack,
    kClassChange,
    kLayoff,
    kShipper,
    kBeatenFavorite,
    kTopKennel,
    kOdds,
    kMonth,
};

// The factors by the names the user gives them, in the order of Factor.
inline constexpr std::array<std::string_view, 10> kFactorNames = {
    "rank",       "box",  "track", "class_change", "layoff", "shipper", "beaten_favorite",
    "top_kennel", "odds", "month"};
static_assert(kFactorNames.size() == static_cast<std::size_t>(Factor::kMonth) + 1);

std::optional<Factor> FactorNamed(std::string_view name);

struct FactorGroups {
    explicit FactorGroups(Factor f) : factor(f) {}

    // Counts the runners of the race numbered `race` of the card.
    void addRace(std::size_t race, const RaceCard& card, const RaceResults& results);
    // The groups in their order, for the table.
    std::vector<GroupRow> rows() const;

    Factor factor;
    // By their place in the factor's order, then by name (of the PC's characters): boxes by
    // number, months by date.
    std::map<std::pair<int, std::string>, BetGroup> groups;
    BetGroup all;  // every runner
};

// The table, its rows of fewer runs than `minRuns` marked as too few to judge.
std::string FactorText(const FactorGroups& groups, int minRuns);
// The same as a CSV table with a header row.
std::string FactorCsv(const FactorGroups& groups, int minRuns);

}  // namespace handicapper
