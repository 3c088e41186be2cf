#include "handicapper/cards/by_factor.h"

#include <algorithm>
#include <cstdio>

#include "common/blanks.h"
#include "handicapper/cards/csv_file.h"
#include "handicapper/cards/figure_text.h"
#include "handicapper/race/day_number.h"
#include "pc/cp437.h"
#include "statistics/expected_wins.h"
#include "wagering/money.h"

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

GroupKey GroupOf(Factor factor, const RaceCard& card, const RatedCard& runners, int rank) {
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

// What the table shows of a group.
struct Figures {
    std::string strike, strikeInterval, impact, returnOnStake, returnInterval;
};

Figures FiguresOf(const BetGroup& group, const BetGroup& all) {
    return {RateText(group.wins(), group.runs()), RateIntervalText(group.strikeInterval()),
            TwoPlaces(statistics::ImpactValue(group.wins(), static_cast<std::size_t>(group.runs()),
                                              all.wins(), static_cast<std::size_t>(all.runs()))),
            ReturnText(group.backCents(), group.stakeCents()),
            ReturnIntervalText(group.returnInterval())};
}

// The line with the text after it, so that it ends at `column` under the figure it belongs to,
// or two blanks after the line where it is too long for that.
std::string EndingAt(std::string line, const std::string& text, int column) {
    const auto end = static_cast<std::size_t>(column);
    line.resize(std::max(line.size() + 2, end > text.size() ? end - text.size() : 0), ' ');
    return line + text;
}

// A figure as a CSV cell: without its percent sign, and empty where there is none.
std::string Cell(std::string text) {
    if (text == "-") return "";
    if (text.ends_with('%')) text.pop_back();
    if (text.starts_with('+')) text.erase(0, 1);
    return text;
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
        groups[GroupOf(factor, card, results.runners, rank)].add(race, finish);
        all.add(race, finish);
    }
}

std::string FactorText(const FactorGroups& groups, int minRuns) {
    const std::string heading = Upper(kFactorNames[static_cast<std::size_t>(groups.factor)]);
    int width = static_cast<int>(heading.size());
    for (const auto& [key, group] : groups.groups)
        width = std::max(width, static_cast<int>(key.second.size()));
    char line[512];
    std::snprintf(line, sizeof line, "%-*s%7s%7s%8s%8s%9s\n", width, heading.c_str(), "RUNS",
                  "WINS", "STRIKE", "IMPACT", "RETURN");
    std::string text = line;
    bool tooFew = false;
    for (const auto& [key, group] : groups.groups) {
        const Figures f = FiguresOf(group, groups.all);
        const bool few = group.runs() < minRuns;
        tooFew = tooFew || few;
        // The name is of the PC's characters, one byte each, until it is printed.
        text += pc::Utf8Text(key.second) +
                std::string(static_cast<std::size_t>(width) - key.second.size(), ' ');
        std::snprintf(line, sizeof line, "%7d%7d%8s%8s%9s%s\n", group.runs(), group.wins(),
                      f.strike.c_str(), f.impact.c_str(), f.returnOnStake.c_str(),
                      few ? "  *" : "");
        text += line;
        std::snprintf(line, sizeof line, "%*s%15s", width + 7, "95%:", f.strikeInterval.c_str());
        text += EndingAt(line, f.returnInterval, width + 39) + "\n";
    }
    text +=
        "\nUnder each group, the 95% intervals of its strike rate and of its return. IMPACT is\n"
        "the group's strike rate over that of all runners; RETURN is of a $2 win bet on every\n"
        "dog of the group.\n";
    if (tooFew) text += "* Fewer than " + std::to_string(minRuns) + " runs: too few to judge.\n";
    return text;
}

std::string FactorCsv(const FactorGroups& groups, int minRuns) {
    std::string text =
        CsvLine({"factor", "group", "runs", "wins", "strike", "strike_low", "strike_high", "impact",
                 "stake", "back", "return", "return_low", "return_high", "too_few"});
    for (const auto& [key, group] : groups.groups) {
        const Figures f = FiguresOf(group, groups.all);
        const auto interval = group.strikeInterval();
        const auto r = group.returnInterval();
        text += CsvLine(
            {std::string(kFactorNames[static_cast<std::size_t>(groups.factor)]),
             pc::Utf8Text(key.second), std::to_string(group.runs()), std::to_string(group.wins()),
             Cell(f.strike), interval ? Cell(PercentText(interval->low)) : "",
             interval ? Cell(PercentText(interval->high)) : "", Cell(f.impact),
             wagering::CentsText(group.stakeCents()), wagering::CentsText(group.backCents()),
             Cell(f.returnOnStake), r ? Cell(PercentText(r->low, true)) : "",
             r ? Cell(PercentText(r->high, true)) : "", group.runs() < minRuns ? "Y" : "N"});
    }
    return text;
}

}  // namespace handicapper
