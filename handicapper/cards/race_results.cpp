#include "handicapper/cards/race_results.h"

namespace handicapper {
namespace {

std::string Quoted(std::string_view value) {
    return "\"" + std::string(value) + "\"";
}

std::string Dogs(int count) {
    return std::to_string(count) + (count == 1 ? " dog" : " dogs");
}

}  // namespace

bool HasResults(const RaceCard& card) {
    for (const CardDog& dog : card.dogs)
        if (!dog.fin.empty()) return true;
    return false;
}

bool ReadRaceResults(const RaceCard& card, RaceResults& results, CardFault& fault) {
    auto fail = [&](const CardDog& dog, std::string column, std::string what) {
        fault = {dog.line, std::move(column), std::move(what)};
        return false;
    };
    results = RaceResults{};
    std::vector<const CardDog*> runners, winners;
    runners.reserve(card.dogs.size());
    const CardDog* firstFinish = nullptr;
    for (const CardDog& dog : card.dogs) {
        if (dog.fin.empty()) {
            if (dog.listed) results.nonRunners.push_back(&dog);
            continue;
        }
        if (!firstFinish) firstFinish = &dog;
        ++results.fieldSize;
        if (dog.listed) runners.push_back(&dog);
        if (dog.fin == "1") winners.push_back(&dog);
    }
    for (const CardDog& dog : card.dogs) {
        if (!dog.paid.empty() && dog.fin != "1")
            return fail(dog, "fin",
                        (dog.fin.empty() ? std::string("empty") : Quoted(dog.fin)) +
                            ", but the dog has a paid: only a winner is paid");
        // A finish is one digit.
        if (!dog.fin.empty() && dog.fin[0] - '0' > results.fieldSize)
            return fail(dog, "fin",
                        Quoted(dog.fin) + " is above the " + Dogs(results.fieldSize) + " that ran");
    }
    if (!firstFinish) {
        fault = {0, "fin", "no dog has a finish"};
        return false;
    }
    if (winners.empty())
        return fail(*firstFinish, "fin", "no dog has a fin of 1, so the race has no winner");
    if (winners.size() > kMostWinners)
        return fail(*winners[kMostWinners], "fin",
                    "\"1\" for a third dog: a dead heat has two winners at most");
    for (const CardDog* winner : winners) {
        if (!winner->paid.empty()) continue;
        if (winners.size() == 1) return fail(*winner, "paid", "the winner's payoff is missing");
        return fail(*winner, "fin",
                    "\"1\" without a paid, beside another winner: in a dead heat each winner has "
                    "its own paid");
    }
    results.winners = static_cast<int>(winners.size());

    results.runners = RateDogs(card, runners);
    results.finishes.reserve(runners.size());
    results.boards.reserve(runners.size());
    for (int rank = 1; rank <= results.runners.dogs.dogCount; ++rank) {
        const CardDog& dog = results.runners.cardDog(results.runners.dogs.dog(rank));
        Finish finish{dog.fin[0] - '0', 0};
        if (finish.position == 1) finish.paidCents = *PayoffCents(dog.paid);
        results.finishes.push_back(finish);
        // The card's reading checked the odds.
        results.boards.push_back(dog.odds.empty() ? std::nullopt
                                                  : wagering::ReadOdds(dog.odds).value);
    }
    return true;
}

bool FilesOnce::first(const std::string& name, const std::optional<std::string>& identity,
                      std::vector<NamedAgain>& again) {
    if (!identity) return true;
    const auto [first, isNew] = firstNames_.try_emplace(*identity, name);
    if (!isNew) again.push_back({name, first->second});
    return isNew;
}

}  // namespace handicapper
