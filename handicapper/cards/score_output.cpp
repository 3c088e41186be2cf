#include "handicapper/cards/score_output.h"

#include <cstdio>

#include "handicapper/cards/rated_card.h"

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

bool HasResults(const RaceCard& card) {
    for (const CardDog& dog : card.dogs)
        if (!dog.fin.empty()) return true;
    return false;
}

bool ScoreRace(Score& score, const RaceCard& card, CardFault& fault) {
    for (const CardDog& dog : card.dogs) {
        if (dog.fin == "1" && dog.paid.empty()) {
            fault = {dog.line, "paid", "the winner's payoff is missing"};
            return false;
        }
    }
    const RatedCard rated = RateCard(card);
    ++score.races;
    for (int rank = 1; rank <= 3 && rank <= rated.dogs.dogCount; ++rank) {
        const CardDog& dog = rated.cardDog(rated.dogs.dog(rank));
        RankScore& s = score.ranks[static_cast<std::size_t>(rank - 1)];
        ++s.races;
        if (dog.fin == "1") {
            ++s.wins;
            s.backCents += *PayoffCents(dog.paid);
        }
        if (dog.fin == "1" || dog.fin == "2" || dog.fin == "3") ++s.firstThree;
    }
    return true;
}

std::string ScoreText(const Score& score, bool verbose) {
    std::string text =
        "Races with results: " + std::to_string(score.races) +
        "; cards without results, skipped: " + std::to_string(score.withoutResults.size()) + "\n\n";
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
    if (verbose)
        for (const std::string& name : score.withoutResults)
            text += "No results, skipped: " + name + "\n";
    return text;
}

}  // namespace handicapper
