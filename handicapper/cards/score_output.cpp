#include "handicapper/cards/score_output.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "common/blanks.h"
#include "handicapper/cards/figure_text.h"
#include "handicapper/cards/group_table.h"
#include "pc/cp437.h"
#include "pc/shown_name.h"
#include "wagering/dog_value.h"
#include "wagering/money.h"

namespace handicapper {
namespace {

std::string Summary(const Score& score) {
    std::string text =
        "Races with results: " + std::to_string(score.races) +
        "; cards without results, skipped: " + std::to_string(score.withoutResults.size()) +
        (score.atFault ? "; cards at fault, skipped: " + std::to_string(score.atFault) : "") + "\n";
    if (!score.nonRunners.empty())
        text += "Listed dogs that did not run, left out and their bets given back: " +
                std::to_string(score.nonRunners.size()) + "\n";
    if (!score.namedAgain.empty())
        text +=
            "Cards named more than once, read once: " + std::to_string(score.namedAgain.size()) +
            "\n";
    return text + "\n";
}

std::string RankTable(const Score& score, int minRuns) {
    // The columns, two blanks apart, each as wide as its heading or its widest figure; under
    // each rank its intervals, each ending where it ends with the columns at these widths.
    static constexpr std::array<std::string_view, 9> kHeadings = {
        "RANK", "RACES", "WINS", "STRIKE", "FIRST 3", "STAKE $", "BACK $", "NET $", "RETURN"};
    std::array<std::size_t, kHeadings.size()> width = {4, 5, 4, 6, 7, 7, 6, 6, 7};
    struct Row {
        std::array<std::string, kHeadings.size()> figures;
        std::string strikeInterval, firstThree, returnInterval;  // on the line under them
        bool few = false;
    };
    std::array<Row, 3> rows;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const BetGroup& s = score.ranks[r];
        rows[r].figures = {std::to_string(r + 1),
                           std::to_string(s.runs()),
                           std::to_string(s.wins()),
                           RateText(s.wins(), s.runs()),
                           std::to_string(s.firstThree()),
                           wagering::CentsText(s.stakeCents()),
                           wagering::CentsText(s.backCents()),
                           wagering::CentsText(s.backCents() - s.stakeCents()),
                           ReturnText(s.backCents(), s.stakeCents())};
        rows[r].strikeInterval = RateIntervalText(s.strikeInterval());
        // The first-three rate with its own interval.
        rows[r].firstThree = s.runs() ? RateText(s.firstThree(), s.runs()) + " " +
                                            RateIntervalText(s.firstThreeInterval())
                                      : "-";
        rows[r].returnInterval = ReturnIntervalText(s.returnInterval());
        rows[r].few = s.runs() < minRuns;
        for (std::size_t c = 0; c < width.size(); ++c)
            width[c] = std::max(width[c], rows[r].figures[c].size());
    }
    // Where the intervals end: "95%:" two before the end of RACES, the strike rate's one after
    // STRIKE, the first three's three after STAKE $ and the return's two after RETURN.
    const std::array<std::size_t, 4> under = {width[1] + 4, width[2] + width[3] + 7,
                                              width[4] + width[5] + 6,
                                              width[6] + width[7] + width[8] + 5};

    auto line = [&](const auto& cells) {
        std::string text;
        for (std::size_t c = 0; c < width.size(); ++c)
            text += (c ? "  " : "") + InColumn(cells[c], width[c]);
        return text;
    };
    std::string text = line(kHeadings) + "\n";
    bool tooFew = false;
    for (const Row& row : rows) {
        tooFew = tooFew || row.few;
        text += line(row.figures) + (row.few ? "  *\n" : "\n");
        text += InColumn("95%:", under[0]) + InColumn(row.strikeInterval, under[1]) +
                InColumn(row.firstThree, under[2]) + InColumn(row.returnInterval, under[3]) + "\n";
    }
    text +=
        "\nUnder each rank, the 95% intervals: of the strike rate; of the rate of finishes in\n"
        "the first three, after that rate; of the return on stake.\n";
    if (tooFew) text += "* Fewer than " + std::to_string(minRuns) + " races: too few to judge.\n";
    return text;
}

std::vector<GroupRow> OverlayRows(const OverlayBets& bets) {
    return {{"every dog", &bets.everyDog},
            {"top-ranked", &bets.topRanked},
            {"overlays", &bets.overlays}};
}

std::string OverlayTable(const OverlayBets& bets, int minRuns) {
    const std::string told = Printed(
        "Overlays: an edge of %g%% or more at the board's odds.\nWin chances at %s.\nRuns at "
        "known odds: %d of %d.\n\n",
        bets.overlayPercent, bets.betaText.c_str(), bets.everyDog.runsWithOdds(),
        bets.everyDog.runs());
    return told + GroupTable("BETS ON", OverlayRows(bets), bets.everyDog, minRuns);
}

}  // namespace

std::string ScoreCsv(const Score& score, int minRuns) {
    if (score.byFactor) return FactorCsv(*score.byFactor, minRuns);
    return GroupCsv("bets", OverlayRows(*score.overlayBets), score.overlayBets->everyDog, minRuns);
}

void ScoreRace(Score& score, std::string_view file, const RaceCard& card,
               const RaceResults& results) {
    const auto race = static_cast<std::size_t>(score.races++);
    for (const CardDog* dog : results.nonRunners)
        score.nonRunners.push_back(pc::ShownName(file) + ":" + std::to_string(dog->line) + " " +
                                   pc::Utf8Text(common::TrimEnd(dog->form.dogName)));
    const RatedCard& runners = results.runners;
    const std::vector<std::optional<wagering::Odds>>& boards = results.boards;
    auto runner = [&](int rank) {
        return std::pair{results.finish(rank), boards[static_cast<std::size_t>(rank - 1)]};
    };
    for (int rank = 1; rank <= 3 && rank <= runners.dogs.dogCount; ++rank) {
        const auto [finish, board] = runner(rank);
        score.ranks[static_cast<std::size_t>(rank - 1)].add(race, finish, board);
    }
    if (score.byFactor) score.byFactor->addRace(race, card, results);
    if (!score.overlayBets || runners.dogs.dogCount == 0) return;
    OverlayBets& bets = *score.overlayBets;
    std::vector<double> ratings;
    for (int rank = 1; rank <= runners.dogs.dogCount; ++rank)
        ratings.push_back(runners.dogs.dog(rank).rating);
    const std::vector<wagering::DogValue> values =
        wagering::ValueDogs(ratings, boards, bets.beta, bets.overlayPercent);
    for (int rank = 1; rank <= runners.dogs.dogCount; ++rank) {
        const auto [finish, board] = runner(rank);
        bets.everyDog.add(race, finish, board);
        if (rank == 1) bets.topRanked.add(race, finish, board);
        if (values[static_cast<std::size_t>(rank - 1)].overlay)
            bets.overlays.add(race, finish, board);
    }
}

std::string ScoreText(const Score& score, int minRuns, bool verbose) {
    std::string text = Summary(score);
    if (score.byFactor)
        text += FactorText(*score.byFactor, minRuns);
    else if (score.overlayBets)
        text += OverlayTable(*score.overlayBets, minRuns);
    else
        text += RankTable(score, minRuns);
    if (!verbose) return text;
    for (const std::string& name : score.withoutResults)
        text += "No results, skipped: " + pc::ShownName(name) + "\n";
    for (const std::string& dog : score.nonRunners)
        text += "Did not run, bet given back: " + dog + "\n";
    for (const NamedAgain& again : score.namedAgain)
        text += "Named again, read once: " + pc::ShownName(again.name) + " (as " +
                pc::ShownName(again.firstName) + ")\n";
    return text;
}

}  // namespace handicapper
