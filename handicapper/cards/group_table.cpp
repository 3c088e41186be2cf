#include "handicapper/cards/group_table.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "handicapper/cards/csv_file.h"
#include "handicapper/cards/figure_text.h"
#include "pc/cp437.h"
#include "wagering/money.h"

namespace handicapper {
namespace {

// What the table shows of a group.
struct Figures {
    std::string strike, strikeInterval, impact, returnOnStake, returnInterval;
    std::string actualOverExpected, chiSquare, pValue;  // "-" without runs at known odds
};

Figures FiguresOf(const BetGroup& group, const BetGroup& all) {
    Figures f{
        RateText(group.wins(), group.runs()),
        RateIntervalText(group.strikeInterval()),
        TwoPlaces(statistics::ImpactValue(group.wins(), static_cast<std::size_t>(group.runs()),
                                          all.wins(), static_cast<std::size_t>(all.runs()))),
        ReturnText(group.backCents(), group.stakeCents()),
        ReturnIntervalText(group.returnInterval()),
        "-",
        "-",
        "-"};
    if (const auto board = group.againstTheBoard()) {
        f.actualOverExpected = TwoPlaces(board->actualOverExpected);
        f.chiSquare = TwoPlaces(board->chiSquare);
        f.pValue = board->pValue < 0.001 ? "<0.001" : Printed("%.3f", board->pValue);
    }
    return f;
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

bool AnyOdds(const std::vector<GroupRow>& rows) {
    return std::ranges::any_of(rows, [](const GroupRow& r) { return r.group->runsWithOdds() > 0; });
}

}  // namespace

std::string GroupTable(std::string_view heading, const std::vector<GroupRow>& rows,
                       const BetGroup& all, int minRuns) {
    std::size_t width = heading.size();
    for (const GroupRow& row : rows) width = std::max(width, row.name.size());
    const bool odds = AnyOdds(rows);
    // The columns of figures, each at least a blank wider than its widest figure. Under a row
    // its intervals end where STRIKE and RETURN end and its p-value where ARCHIE ends.
    enum Column : std::size_t { kRuns, kWins, kStrike, kImpact, kReturn, kAe, kArchie, kColumns };
    constexpr std::array<std::string_view, kColumns> kHeadings = {
        "RUNS", "WINS", "STRIKE", "IMPACT", "RETURN", "A/E", "ARCHIE"};
    std::array<std::size_t, kColumns> widths = {7, 7, 8, 8, 9, 7, 8};
    std::vector<Figures> figures;
    std::vector<std::array<std::string, kColumns>> cells;
    for (const GroupRow& row : rows) {
        const Figures& f = figures.emplace_back(FiguresOf(*row.group, all));
        cells.push_back({std::to_string(row.group->runs()), std::to_string(row.group->wins()),
                         f.strike, f.impact, f.returnOnStake, f.actualOverExpected, f.chiSquare});
        for (std::size_t c = 0; c < kColumns; ++c)
            widths[c] = std::max(widths[c], cells.back()[c].size() + 1);
    }
    auto line = [&](std::string_view name, const auto& row) {
        std::string text = std::string(name) + std::string(width - name.size(), ' ');
        for (std::size_t c = 0; c < (odds ? kColumns : kAe); ++c)
            text += InColumn(row[c], widths[c]);
        return text;
    };
    const std::size_t strikeEnd = width + widths[kRuns] + widths[kWins] + widths[kStrike];
    const std::size_t returnEnd = strikeEnd + widths[kImpact] + widths[kReturn];
    const std::size_t archieEnd = returnEnd + widths[kAe] + widths[kArchie];
    std::string text = line(heading, kHeadings) + "\n";
    bool tooFew = false;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const Figures& f = figures[r];
        const bool few = rows[r].group->runs() < minRuns;
        tooFew = tooFew || few;
        // The name is of the PC's characters, one byte each, until it is printed.
        const std::string row = line(rows[r].name, cells[r]);
        text += pc::Utf8Text(row.substr(0, rows[r].name.size())) + row.substr(rows[r].name.size()) +
                (few ? "  *\n" : "\n");
        std::string under = InColumn("95%:", width + widths[kRuns]) +
                            InColumn(f.strikeInterval, widths[kWins] + widths[kStrike]);
        under = EndingAt(under, f.returnInterval, static_cast<int>(returnEnd));
        if (odds && f.pValue != "-")
            under = EndingAt(under, "p " + f.pValue, static_cast<int>(archieEnd));
        text += under + "\n";
    }
    text +=
        "\nUnder each row, the 95% intervals of its strike rate and of its return. IMPACT is\n"
        "its strike rate over that of all runners; RETURN is of a $2 win bet on each of its\n"
        "dogs.\n";
    if (odds)
        text +=
            "A/E: its wins over those the board expected of its dogs with odds (the sum of 1 /\n"
            "decimal odds); ARCHIE: the chi-square of the difference, with its p-value under it,\n"
            "the chance of one as large by luck (fair when 5 or more wins were expected).\n";
    if (tooFew) text += "* Fewer than " + std::to_string(minRuns) + " runs: too few to judge.\n";
    return text;
}

std::string GroupCsv(std::string_view kind, const std::vector<GroupRow>& rows, const BetGroup& all,
                     int minRuns) {
    std::string text =
        CsvLine({"factor", "group", "runs", "wins", "strike", "strike_low", "strike_high", "impact",
                 "stake", "back", "return", "return_low", "return_high", "runs_with_odds", "a_e",
                 "archie", "archie_p", "too_few"});
    for (const GroupRow& row : rows) {
        const BetGroup& group = *row.group;
        const Figures f = FiguresOf(group, all);
        const auto interval = group.strikeInterval();
        const auto r = group.returnInterval();
        const auto board = group.againstTheBoard();
        text += CsvLine(
            {std::string(kind), pc::Utf8Text(row.name), std::to_string(group.runs()),
             std::to_string(group.wins()), Cell(f.strike),
             interval ? Cell(PercentText(interval->low)) : "",
             interval ? Cell(PercentText(interval->high)) : "", Cell(f.impact),
             wagering::CentsText(group.stakeCents()), wagering::CentsText(group.backCents()),
             Cell(f.returnOnStake), r ? Cell(PercentText(r->low, true)) : "",
             r ? Cell(PercentText(r->high, true)) : "", std::to_string(group.runsWithOdds()),
             Cell(f.actualOverExpected), Cell(f.chiSquare),
             board ? Printed("%.4f", board->pValue) : "", group.runs() < minRuns ? "Y" : "N"});
    }
    return text;
}

}  // namespace handicapper
