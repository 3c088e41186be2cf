#include "wagering/ticket.h"

#include <algorithm>
#include <set>

#include "wagering/text_scan.h"

namespace wagering {
namespace {

constexpr Style kEveryStyle[] = {Style::kStraight, Style::kBox, Style::kKey, Style::kKeyBox,
                                 Style::kWheel};
constexpr Style kQuinellaStyles[] = {Style::kStraight, Style::kBox, Style::kKey};
constexpr Style kLegStyles[] = {Style::kWheel, Style::kStraight};
constexpr Style kStraightOnly[] = {Style::kStraight};
constexpr Style kBoxOnly[] = {Style::kBox};

bool Holds(const std::vector<int>& set, int dog) {
    return std::find(set.begin(), set.end(), dog) != set.end();
}

// "a trifecta", "an exacta": the bet as a message names it.
std::string Named(Bet bet) {
    const std::string name = Lowered(BetName(bet));
    return (name.front() == 'e' ? "an " : "a ") + name;
}

std::string StylesText(Bet bet) {
    std::string text;
    const std::span<const Style> styles = StylesOf(bet);
    for (std::size_t i = 0; i < styles.size(); ++i) {
        if (i > 0) text += i + 1 == styles.size() ? " or " : ", ";
        text += Lowered(StyleName(styles[i]));
    }
    return text;
}

// How many dogs the style wants, given the places: the fault when the sets do not fit it.
std::string ShapeFault(const Ticket& ticket) {
    const int places = PlacesOf(ticket.bet);
    const std::size_t sets = ticket.sets.size();
    const std::string bet = Named(ticket.bet);
    // The British bets carry their style in their names.
    const std::string styled =
        IsBritish(ticket.bet) ? bet : "a straight " + Lowered(BetName(ticket.bet));
    const std::string boxed = IsBritish(ticket.bet) ? bet : bet + " box";
    const std::string where = IsMultiRace(ticket.bet) ? " legs" : " places";
    switch (ticket.style) {
        case Style::kStraight:
            if (sets != static_cast<std::size_t>(places) ||
                std::any_of(ticket.sets.begin(), ticket.sets.end(),
                            [](const std::vector<int>& set) { return set.size() != 1; })) {
                return styled + " names " + std::to_string(places) + " dogs";
            }
            return {};
        case Style::kBox:
            if (ticket.bet == Bet::kReverseForecast && sets == 1 && ticket.sets[0].size() != 2) {
                return "a reverse forecast is 2 dogs";
            }
            if (sets != 1 || ticket.sets[0].size() < static_cast<std::size_t>(places)) {
                return boxed + " needs at least " + std::to_string(places) + " dogs";
            }
            return {};
        case Style::kKey:
        case Style::kKeyBox:
            if (sets != 2 || ticket.sets[0].size() != 1 ||
                ticket.sets[1].size() < static_cast<std::size_t>(places - 1)) {
                return bet + " key needs one key and " + std::to_string(places - 1) +
                       (places == 2 ? " other" : " others");
            }
            if (Holds(ticket.sets[1], ticket.sets[0][0])) {
                return "the key " + std::to_string(ticket.sets[0][0]) + " is among the others";
            }
            return {};
        case Style::kWheel:
            if (sets != static_cast<std::size_t>(places) ||
                std::any_of(ticket.sets.begin(), ticket.sets.end(),
                            [](const std::vector<int>& set) { return set.empty(); })) {
                return bet + " wheel needs a set for each of " + std::to_string(places) + where;
            }
            return {};
    }
    return {};
}

// The sets of dogs for each place that a style stands for; a key box gives one such layout
// for each place of its key.
std::vector<std::vector<std::vector<int>>> Layouts(const Ticket& ticket) {
    const auto places = static_cast<std::size_t>(PlacesOf(ticket.bet));
    switch (ticket.style) {
        case Style::kStraight:
        case Style::kWheel:
            return {ticket.sets};
        case Style::kBox:
            return {std::vector<std::vector<int>>(places, ticket.sets[0])};
        case Style::kKey: {
            std::vector<std::vector<int>> layout(places, ticket.sets[1]);
            layout[0] = ticket.sets[0];
            return {layout};
        }
        case Style::kKeyBox: {
            std::vector<std::vector<std::vector<int>>> layouts;
            for (std::size_t key = 0; key < places; ++key) {
                std::vector<std::vector<int>> layout(places, ticket.sets[1]);
                layout[key] = ticket.sets[0];
                layouts.push_back(layout);
            }
            return layouts;
        }
    }
    return {};
}

// Every tuple of the layout, the first place slowest; within one race a dog runs only once.
void Enumerate(const std::vector<std::vector<int>>& layout, bool oneRace,
               std::vector<Combination>& out) {
    Combination tuple;
    const auto place = [&](const auto& self, std::size_t at) -> void {
        if (at == layout.size()) {
            out.push_back(tuple);
            return;
        }
        for (int dog : layout[at]) {
            if (oneRace && Holds(tuple, dog)) continue;
            tuple.push_back(dog);
            self(self, at + 1);
            tuple.pop_back();
        }
    };
    place(place, 0);
}

// The combinations of a ticket of the right shape, faults in its dogs unchecked.
std::vector<Combination> Enumerated(const Ticket& ticket) {
    std::vector<Combination> combinations;
    const bool oneRace = !IsMultiRace(ticket.bet);
    for (const auto& layout : Layouts(ticket)) Enumerate(layout, oneRace, combinations);
    if (ticket.bet == Bet::kQuinella) {
        std::set<Combination> pairs;
        std::erase_if(combinations, [&](const Combination& c) {
            Combination pair = c;
            std::sort(pair.begin(), pair.end());
            return !pairs.insert(pair).second;
        });
    }
    return combinations;
}

}  // namespace

int PlacesOf(Bet bet) {
    switch (bet) {
        case Bet::kExacta:
        case Bet::kQuinella:
        case Bet::kDailyDouble:
        case Bet::kStraightForecast:
        case Bet::kReverseForecast:
        case Bet::kCombinationForecast:
            return 2;
        case Bet::kTrifecta:
        case Bet::kPick3:
        case Bet::kStraightTricast:
        case Bet::kCombinationTricast:
            return 3;
        case Bet::kSuperfecta:
        case Bet::kPick4:
            return 4;
    }
    return 2;
}

bool IsBritish(Bet bet) {
    return bet >= Bet::kStraightForecast;
}

bool IsMultiRace(Bet bet) {
    return bet == Bet::kDailyDouble || bet == Bet::kPick3 || bet == Bet::kPick4;
}

std::string_view BetName(Bet bet) {
    switch (bet) {
        case Bet::kExacta:
            return "EXACTA";
        case Bet::kQuinella:
            return "QUINELLA";
        case Bet::kTrifecta:
            return "TRIFECTA";
        case Bet::kSuperfecta:
            return "SUPERFECTA";
        case Bet::kDailyDouble:
            return "DAILY DOUBLE";
        case Bet::kPick3:
            return "PICK 3";
        case Bet::kPick4:
            return "PICK 4";
        case Bet::kStraightForecast:
            return "STRAIGHT FORECAST";
        case Bet::kReverseForecast:
            return "REVERSE FORECAST";
        case Bet::kCombinationForecast:
            return "COMBINATION FORECAST";
        case Bet::kStraightTricast:
            return "STRAIGHT TRICAST";
        case Bet::kCombinationTricast:
            return "COMBINATION TRICAST";
    }
    return {};
}

std::string_view StyleName(Style style) {
    switch (style) {
        case Style::kStraight:
            return "STRAIGHT";
        case Style::kBox:
            return "BOX";
        case Style::kKey:
            return "KEY";
        case Style::kKeyBox:
            return "KEY BOX";
        case Style::kWheel:
            return "PART WHEEL";
    }
    return {};
}

std::span<const Style> StylesOf(Bet bet) {
    switch (bet) {
        case Bet::kQuinella:
            return kQuinellaStyles;
        case Bet::kDailyDouble:
        case Bet::kPick3:
        case Bet::kPick4:
            return kLegStyles;
        case Bet::kStraightForecast:
        case Bet::kStraightTricast:
            return kStraightOnly;
        case Bet::kReverseForecast:
        case Bet::kCombinationForecast:
        case Bet::kCombinationTricast:
            return kBoxOnly;
        default:
            return kEveryStyle;
    }
}

std::int64_t DefaultBaseCents(Bet bet) {
    return bet == Bet::kDailyDouble || bet == Bet::kQuinella ? 200 : 100;
}

std::string TicketFault(const Ticket& ticket) {
    const std::span<const Style> styles = StylesOf(ticket.bet);
    if (std::find(styles.begin(), styles.end(), ticket.style) == styles.end()) {
        return Named(ticket.bet) + " is played " + StylesText(ticket.bet);
    }
    if (std::string fault = ShapeFault(ticket); !fault.empty()) return fault;
    const bool oneRace = !IsMultiRace(ticket.bet);
    std::set<int> straight;
    for (const std::vector<int>& set : ticket.sets) {
        std::set<int> seen;
        for (int dog : set) {
            if (dog < 1 || dog > kHighestDog) {
                return "dog " + std::to_string(dog) + " is not a dog: they are 1 to " +
                       std::to_string(kHighestDog);
            }
            if (!seen.insert(dog).second)
                return "dog " + std::to_string(dog) + " is twice in one set";
        }
        if (ticket.style == Style::kStraight && oneRace && !straight.insert(set[0]).second) {
            return "dog " + std::to_string(set[0]) + " cannot run in two places";
        }
    }
    if (ticket.style == Style::kWheel && Enumerated(ticket).empty()) {
        return "these sets make no combination: a dog runs once";
    }
    return {};
}

std::vector<Combination> Combinations(const Ticket& ticket) {
    if (!TicketFault(ticket).empty()) return {};
    return Enumerated(ticket);
}

std::string CountWorking(const Ticket& ticket, std::size_t count) {
    const auto places = static_cast<std::size_t>(PlacesOf(ticket.bet));
    // n x (n - 1) x ... for the places left to fill from n dogs.
    const auto falling = [](std::size_t n, std::size_t k) {
        std::string factors;
        for (std::size_t i = 0; i < k; ++i) {
            factors += (i == 0 ? "" : " x ") + std::to_string(n - i);
        }
        return factors;
    };
    std::string working;
    switch (ticket.style) {
        case Style::kStraight:
            return "1";
        case Style::kBox:
            working = falling(ticket.sets[0].size(), places);
            if (ticket.bet == Bet::kQuinella) working += " / 2";
            break;
        case Style::kKey:
            working = "1 x " + falling(ticket.sets[1].size(), places - 1);
            break;
        case Style::kKeyBox:
            working =
                std::to_string(places) + " places x " + falling(ticket.sets[1].size(), places - 1);
            break;
        case Style::kWheel: {
            std::size_t product = 1;
            for (const std::vector<int>& set : ticket.sets) {
                working += (working.empty() ? "" : " x ") + std::to_string(set.size());
                product *= set.size();
            }
            if (product != count) {
                working += " = " + std::to_string(product) + ", less " +
                           std::to_string(product - count) + " with a dog twice";
            }
            break;
        }
    }
    return working + " = " + std::to_string(count);
}

std::string BaseStakeFault(std::int64_t baseCents) {
    if (baseCents >= kMinimumBaseCents) return {};
    return "the base stake is at least 0.10";
}

std::int64_t CostCents(std::span<const Combination> combinations, std::int64_t baseCents) {
    return static_cast<std::int64_t>(combinations.size()) * baseCents;
}

Scratch ScratchDog(std::span<const Combination> combinations, std::int64_t baseCents, Bet bet,
                   int dog, int leg) {
    Scratch scratch;
    for (const Combination& combination : combinations) {
        const bool runs = IsMultiRace(bet)
                              ? leg >= 1 && static_cast<std::size_t>(leg) <= combination.size() &&
                                    combination[static_cast<std::size_t>(leg - 1)] == dog
                              : Holds(combination, dog);
        if (runs) {
            ++scratch.refundedCount;
        } else {
            scratch.kept.push_back(combination);
        }
    }
    scratch.refundCents = scratch.refundedCount * baseCents;
    return scratch;
}

}  // namespace wagering
