#pragma once
// Exotic tickets: a bet on the first two, three or four dogs of a race, or on the winners of
// two to four races, played straight, as a box, with a key, or as a part wheel. A ticket is
// priced by listing its combinations, one by one, so that the list shown and printed is the
// very one counted; the cost is the count times the base stake.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wagering {

enum class Bet {
    kExacta,       // the first two in order (a perfecta)
    kQuinella,     // the first two in either order
    kTrifecta,     // the first three in order
    kSuperfecta,   // the first four in order
    kDailyDouble,  // the winners of two races
    kPick3,
    kPick4,
    // The British names. A straight forecast is one exacta line, a reverse forecast the two
    // lines of a pair, a combination forecast every line of its dogs in the first two places;
    // a straight tricast one trifecta line, a combination tricast every line of its dogs.
    kStraightForecast,
    kReverseForecast,
    kCombinationForecast,
    kStraightTricast,
    kCombinationTricast,
};

enum class Style {
    kStraight,  // one dog for each place (or leg), in order
    kBox,       // every order of the dogs given
    kKey,       // one dog on top, the others in the places below it
    kKeyBox,    // the key in any one place, the others in the rest
    kWheel,     // a set of dogs for each place (or leg): a part wheel
};

// Dogs are numbered from 1 to this.
inline constexpr int kHighestDog = 16;
// The smallest base stake a ticket takes: ten cents.
inline constexpr std::int64_t kMinimumBaseCents = 10;

// The places a bet names (2 to 4), or for a daily double and a pick-N its races.
int PlacesOf(Bet bet);
// A bet of the British names: a forecast or a tricast, settled in the unit of its stake.
bool IsBritish(Bet bet);
// A daily double or a pick-N: its legs are different races, so one dog may be in each.
bool IsMultiRace(Bet bet);
// The bet's name as the screens show it: "TRIFECTA", "DAILY DOUBLE", "COMBINATION TRICAST".
std::string_view BetName(Bet bet);
// The style's name: "STRAIGHT", "BOX", "KEY", "KEY BOX", "PART WHEEL".
std::string_view StyleName(Style style);

// The styles a bet is played in; the first is its usual one. Exacta, trifecta and
// superfecta take every style; a quinella, having no order, straight, box and key; a daily
// double and a pick-N a part wheel (a set per leg) or straight; each British bet its own
// style alone (the reverse and combination forecasts and the combination tricast are boxes).
std::span<const Style> StylesOf(Bet bet);

// The base stake a ticket starts with: $2 for the daily double and the quinella, whose
// payoffs the tote posts for $2 as it does the win pool's; $1 for the rest (exotics are posted
// for $1, and the British bets are settled for one unit).
std::int64_t DefaultBaseCents(Bet bet);

// The dogs of a ticket, in sets whose meaning goes by the style:
//   straight  one set of one dog for each place or leg;
//   box       one set: the dogs boxed;
//   key       two sets: {the key}, then the others;
//   key box   the same;
//   wheel     one set for each place or leg.
struct Ticket {
    Bet bet = Bet::kExacta;
    Style style = Style::kStraight;
    std::vector<std::vector<int>> sets;

    friend bool operator==(const Ticket&, const Ticket&) = default;
};

// What is wrong with the ticket, empty when nothing is: a style the bet does not take, too few
// or too many sets or dogs, a dog outside 1 to kHighestDog, a dog twice in a set or in two
// places of a straight ticket, the key among the others, a wheel that makes no combination.
std::string TicketFault(const Ticket& ticket);

// One combination: a dog for each place, or for each leg, in order.
using Combination = std::vector<int>;

// The combinations of a sound ticket (none for one with a fault), in this order: the first
// place (or leg) varies slowest, each place through its set in the order given; a key box
// first with the key on top, then in second place, and so on; a quinella keeps the first way
// round of a pair it meets. No combination repeats a dog within one race; the legs of a daily
// double or pick-N may share one.
std::vector<Combination> Combinations(const Ticket& ticket);

// How the count of a sound ticket comes about, for a screen or a printout to show its working
// beside it; count is the number of its combinations:
//   a trifecta box of 5          "5 x 4 x 3 = 60"
//   a quinella box of 5          "5 x 4 / 2 = 10"
//   a trifecta key over 4        "1 x 4 x 3 = 12"
//   a trifecta key box with 4    "3 places x 4 x 3 = 36"
//   a pick 3 of 2, 1 and 2 dogs  "2 x 1 x 2 = 4"
//   a part wheel of one race     "2 x 3 x 5 = 30, less 18 with a dog twice = 12"
//   a straight ticket            "1"
std::string CountWorking(const Ticket& ticket, std::size_t count);

// The fault of a base stake below kMinimumBaseCents, empty when it is enough.
std::string BaseStakeFault(std::int64_t baseCents);

// The cost of the combinations: their count times the base stake, exact.
std::int64_t CostCents(std::span<const Combination> combinations, std::int64_t baseCents);

// A scratched dog: the combinations it was in are refunded, the rest stand.
struct Scratch {
    std::vector<Combination> kept;
    std::int64_t refundedCount = 0;
    std::int64_t refundCents = 0;  // refundedCount times the base stake
};
// Takes the dog out of the combinations: in a single race wherever it runs, in a daily double
// or pick-N only in its leg (1 for the first race); leg is ignored for a single race.
Scratch ScratchDog(std::span<const Combination> combinations, std::int64_t baseCents, Bet bet,
                   int dog, int leg);

}  // namespace wagering
