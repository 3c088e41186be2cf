#include "handicapper/cards/by_factor.h"

#include <algorithm>

#include "common/blanks.h"
#include "handicapper/race/day_number.h"

namespace handicapper {
namespace {

using GroupKey = std::pair<int, std::string>;

GroupKey YesNo(bool yes) {
    return yes ? GroupKey{0, "Y"} : GroupKey{1, "N"};
}

// The layoffs by the weeks that trainers plan by; a layoff of 21 days or more is one the
// report counts.
GroupKey LayoffGroup(const std::optional<std::int32_t>& days) {
    if (!days) return {6, "not entered"};
    if (*days < 0) return {-1, "below 0"};
    constexpr std::array<std::pair<int, const char*>, 4> kUpTo = {
        {{7, "0-7"}, {13, "8-13"}, {20, "14-20"}, {41, "21-41"}}};
    for (std::size_t g = 0; g < kUpTo.size(); ++g)
        if (*days <= kUpTo[g].first) return {static_cast<int>(g), kUpTo[g].second};
    return {4, "42 or more"};
}

GroupKey ClassChangeGroup(char change) {
    if (change == 'D') return {0, "down"};
    if (change == 'U') return {2, "up"};
    return {1, "same"};
}

GroupKey MonthGroup(const forms::RaceInfo& race) {
    const std::string date = IsoDate(race.raceDate);
    return date.empty() ? GroupKey{1, "no date"} : GroupKey{0, date.substr(0, 7)};
}

// The board's odds in the steps players think in, from odds-on to the long shots.
GroupKey OddsGroup(const std::optional<wagering::Odds>& board) {
    if (!board) return {99, "no odds"};
    constexpr std::array<std::pair<std::int64_t, const char*>, 7> kBelow = {
        {{1, "<1-1"},
         {2, "1-1 to <2-1"},
         {3, "2-1 to <3-1"},
         {5, "3-1 to <5-1"},
         {8, "5-1 to <8-1"},
         {13, "8-1 to <13-1"},
         {20, "13-1 to <20-1"}}};
    for (std::size_t g = 0; g < kBelow.size(); ++g)
        if (board->num() < kBelow[g].first * board->den())
            return {static_cast<int>(g), kBelow[g].second};
    return {static_cast<int>(kBelow.size()), "20-1 and up"};
}

GroupKey GroupOf(Factor factor, const RaceCard& card, const RatedCard& runners, int rank,
                 const std::optional<wagering::Odds>& board) {
    const DogEntry& entry = runners.dogs.dog(rank);
    const CardDog& dog = runners.cardDog(entry);
    switch (factor) {
        case Factor::kRank:
            return {rank, std::to_string(rank)};
        case Factor::kBox:
            return {dog.form.boxNumber, std::to_string(dog.form.boxNumber)};
        case Factor::kTrack:
            return {0, std::string(common::Trim(card.race.trackName))};
        case Factor::kClassChange:
            return ClassChangeGroup(entry.classChange);
        case Factor::kLayoff:
            return LayoffGroup(entry.layoffDays);
        case Factor::kShipper:
            return YesNo(entry.shipperMark == 1);
        case Factor::kBeatenFavorite:
            return YesNo(runners.partsOf(entry).beatenFavorite != 0);
        case Factor::kTopKennel:
            return YesNo(runners.partsOf(entry).topKennel != 0);
        case Factor::kOdds:
            return OddsGroup(board);
        case Factor::kMonth:
            return MonthGroup(card.race);
    }
    return {};
}

std::string Upper(std::string_view text) {
    std::string upper(text);
    std::ranges::transform(upper, upper.begin(), [](char c) {
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    });
    return upper;
}

}  // namespace

std::optional<Factor> FactorNamed(std::string_view name) {
    for (std::size_t f = 0; f < kFactorNames.size(); ++f)
        if (kFactorNames[f] == name) return static_cast<Factor>(f);
    return std::nullopt;
}

void FactorGroups::addRace(std::size_t race, const RaceCard& card, const RaceResults& results) {
    for (int rank = 1; rank <= results.runners.dogs.dogCount; ++rank) {
        const Finish& finish = results.finish(rank);
        const auto& board = results.boards[static_cast<std::size_t>(rank - 1)];
        groups[GroupOf(factor, card, results.runners, rank, board)].add(race, finish, board);
        all.add(race, finish, board);
    }
}

std::vector<GroupRow> FactorGroups::rows() const {
    std::vector<GroupRow> rows;
    for (const auto& [key, group] : groups) rows.push_back({key.second, &group});
    return rows;
}

std::string FactorText(const FactorGroups& groups, int minRuns) {
    return GroupTable(Upper(kFactorNames[static_cast<std::size_t>(groups.factor)]), groups.rows(),
                      groups.all, minRuns);
}

std::string FactorCsv(const FactorGroups& groups, int minRuns) {
    return GroupCsv(kFactorNames[static_cast<std::size_t>(groups.factor)], groups.rows(),
                    groups.all, minRuns);
}

}  // namespace handicapper
