#pragma once
// An exotic ticket as the calculator prices it: its combinations listed one by one, their cost
// at the base stake, a flexi spend and what a dividend then pays, and the dogs scratched since,
// whose combinations are refunded. The ticket screen, its printout and the command line all
// show it through the lines made here, so that each shows the same figures.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "wagering/ticket.h"

namespace calculator {

// A dog taken out of the ticket after it was priced.
struct ScratchedDog {
    int dog = 0;
    int leg = 0;  // the race of a daily double or pick-N (1 for the first), else 0
    std::int64_t refundedCount = 0;
    std::int64_t refundCents = 0;
};

struct PricedTicket {
    wagering::Ticket ticket;
    std::int64_t baseCents = 0;
    std::size_t fullCount = 0;                        // the combinations before any scratch
    std::vector<wagering::Combination> combinations;  // those that stand
    std::vector<ScratchedDog> scratches;              // in the order they came
    std::optional<std::int64_t> spendCents;           // a flexi spend
    std::optional<std::int64_t> dividendCents;        // declared for the base stake
};

// A sound ticket (TicketFault empty) at the base stake.
PricedTicket PriceTicket(const wagering::Ticket& ticket, std::int64_t baseCents);

// Takes a scratched dog out of the ticket: in its leg for a daily double or pick-N, anywhere
// for one race. Without a flexi spend the combinations it was in are refunded; with one the
// spend stays on the combinations left, so that their share of the dividend rises.
void ScratchTicketDog(PricedTicket& priced, int dog, int leg);

// An amount of the ticket's money: "$12.00" for the American bets; the British ones are
// settled in the unit of their stake, pounds or euros, and show "12.00".
std::string TicketMoney(wagering::Bet bet, std::int64_t cents);

// "TRIFECTA BOX 1 2 3 4 5": the ticket in words.
std::string TicketLine(const PricedTicket& priced);
// "COMBINATIONS: 5 x 4 x 3 = 60", with ", less 24 scratched = 36" after a scratch.
std::string CombinationsLine(const PricedTicket& priced);
// "COST: 60 x $1.00 = $60.00", for the combinations that stand.
std::string CostLine(const PricedTicket& priced);
// "FLEXI: $20.00 OF $60.00 = 33.33% OF THE DIVIDEND", empty without a spend.
std::string FlexiLine(const PricedTicket& priced);
// "A $245.60 DIVIDEND PAYS $81.85" (at the flexi), empty without a dividend.
std::string PaysLine(const PricedTicket& priced);
// What the scratch did: "DOG 4 SCRATCHED: 24 COMBINATIONS REFUNDED, $24.00".
std::string ScratchLine(const PricedTicket& priced, const ScratchedDog& scratch);

// Every line above that says something, in that order, the scratches after the combinations.
std::vector<std::string> TicketLines(const PricedTicket& priced);

}  // namespace calculator
