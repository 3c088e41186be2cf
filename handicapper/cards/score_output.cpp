#include "handicapper/cards/score_output.h"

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
    std::string text = "RANK  RACES  WINS  STRIKE  FIRST 3  STAKE $  BACK $   NET $   RETURN\n";
    bool tooFew = false;
    char line[256];
    for (int rank = 1; rank <= 3; ++rank) {
        const BetGroup& s = score.ranks[static_cast<std::size_t>(rank - 1)];
        const bool few = s.runs() < minRuns;
        tooFew = tooFew || few;
        std::snprintf(line, sizeof line, "%4d  %5d  %4d  %6s  %7d  %7s  %6s  %6s  %7s%s\n", rank,
                      s.runs(), s.wins(), RateText(s.wins(), s.runs()).c_str(), s.firstThree(),
                      wagering::CentsText(s.stakeCents()).c_str(),
                      wagering::CentsText(s.backCents()).c_str(),
                      wagering::CentsText(s.backCents() - s.stakeCents()).c_str(),
                      ReturnText(s.backCents(), s.stakeCents()).c_str(), few ? "  *" : "");
        text += line;
        // The intervals under the figures they belong to, the first-three rate with its own.
        const std::string firstThree = s.runs() ? RateText(s.firstThree(), s.runs()) + " " +
                                                      RateIntervalText(s.firstThreeInterval())
                                                : "-";
        std::snprintf(line, sizeof line, "%9s%17s%20s%24s\n",
                      "95%:", RateIntervalText(s.strikeInterval()).c_str(), firstThree.c_str(),
                      ReturnIntervalText(s.returnInterval()).c_str());
        text += line;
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
    // The board's odds of each runner by rank, read once; the card's reading checked them.
    std::vector<std::optional<wagering::Odds>> boards;
    for (int rank = 1; rank <= runners.dogs.dogCount; ++rank) {
        const std::string& odds = runners.cardDog(runners.dogs.dog(rank)).odds;
        boards.push_back(odds.empty() ? std::nullopt : wagering::ReadOdds(odds).value);
    }
    auto runner = [&](int rank) {
        return std::pair{results.finish(rank), boards[static_cast<std::size_t>(rank - 1)]};
    };
    for (int rank = 1; rank <= 3 && rank <= runners.dogs.dogCount; ++rank) {
        const auto [finish, board] = runner(rank);
        score.ranks[static_cast<std::size_t>(rank - 1)].add(race, finish, board);
    }
    if (score.byFactor) score.byFactor->addRace(race, card, results, boards);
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
