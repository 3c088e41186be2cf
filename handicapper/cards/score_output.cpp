#include "handicapper/cards/score_output.h"

#include <cstdio>

#include "common/blanks.h"
#include "pc/cp437.h"
#include "pc/shown_name.h"

namespace handicapper {
namespace {

constexpr long kStakeCents = 200;

std::string Money(long cents) {
    char text[32];
    std::snprintf(text, sizeof text, "%s%ld.%02ld", cents < 0 ? "-" : "", std::labs(cents) / 100,
                  std::labs(cents) % 100);
    return text;
}

std::string Percent(long part, long whole, bool sign) {
    if (whole == 0) return "-";
    char text[32];
    std::snprintf(text, sizeof text, sign ? "%+.1f%%" : "%.1f%%",
                  100.0 * static_cast<double>(part) / static_cast<double>(whole));
    return text;
}

}  // namespace

void ScoreRace(Score& score, std::string_view file, const RaceResults& results) {
    ++score.races;
    for (const CardDog* dog : results.nonRunners)
        score.nonRunners.push_back(pc::ShownName(file) + ":" + std::to_string(dog->line) + " " +
                                   pc::Utf8Text(common::TrimEnd(dog->form.dogName)));
    for (int rank = 1; rank <= 3 && rank <= results.runners.dogs.dogCount; ++rank) {
        const Finish& finish = results.finish(rank);
        RankScore& s = score.ranks[static_cast<std::size_t>(rank - 1)];
        ++s.races;
        if (finish.position == 1) {
            ++s.wins;
            s.backCents += finish.paidCents;
        }
        if (finish.position <= 3) ++s.firstThree;
    }
}

std::string ScoreText(const Score& score, bool verbose) {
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
    text += "\n";
    text += "RANK  RACES  WINS  STRIKE  FIRST 3  STAKE $  BACK $   NET $   RETURN\n";
    for (int rank = 1; rank <= 3; ++rank) {
        const RankScore& s = score.ranks[static_cast<std::size_t>(rank - 1)];
        const long stake = kStakeCents * s.races, net = s.backCents - stake;
        char line[160];
        std::snprintf(line, sizeof line, "%4d  %5d  %4d  %6s  %7d  %7s  %6s  %6s  %7s\n", rank,
                      s.races, s.wins, Percent(s.wins, s.races, false).c_str(), s.firstThree,
                      Money(stake).c_str(), Money(s.backCents).c_str(), Money(net).c_str(),
                      Percent(net, stake, true).c_str());
        text += line;
    }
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
