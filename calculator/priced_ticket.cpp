#include "calculator/priced_ticket.h"

#include <cctype>

#include "wagering/flexi.h"
#include "wagering/money.h"
#include "wagering/ticket_text.h"

namespace calculator {
namespace {

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::int64_t CostCents(const PricedTicket& priced) {
    return wagering::CostCents(priced.combinations, priced.baseCents);
}

std::string Money(const PricedTicket& priced, std::int64_t cents) {
    return TicketMoney(priced.ticket.bet, cents);
}

std::int64_t Flexi(const PricedTicket& priced) {
    return wagering::FlexiHundredths(*priced.spendCents, CostCents(priced));
}

}  // namespace

PricedTicket PriceTicket(const wagering::Ticket& ticket, std::int64_t baseCents) {
    PricedTicket priced;
    priced.ticket = ticket;
    priced.baseCents = baseCents;
    priced.combinations = wagering::Combinations(ticket);
    priced.fullCount = priced.combinations.size();
    return priced;
}

void ScratchTicketDog(PricedTicket& priced, int dog, int leg) {
    wagering::Scratch scratch =
        wagering::ScratchDog(priced.combinations, priced.baseCents, priced.ticket.bet, dog, leg);
    priced.combinations = std::move(scratch.kept);
    priced.scratches.push_back({dog, wagering::IsMultiRace(priced.ticket.bet) ? leg : 0,
                                scratch.refundedCount, scratch.refundCents});
}

std::string TicketMoney(wagering::Bet bet, std::int64_t cents) {
    return (wagering::IsBritish(bet) ? "" : "$") + wagering::CentsText(cents);
}

std::string TicketLine(const PricedTicket& priced) {
    return Upper(wagering::TicketText(priced.ticket));
}

std::string CombinationsLine(const PricedTicket& priced) {
    std::string line = "COMBINATIONS: " + wagering::CountWorking(priced.ticket, priced.fullCount);
    if (priced.combinations.size() != priced.fullCount) {
        line += ", less " + std::to_string(priced.fullCount - priced.combinations.size()) +
                " scratched = " + std::to_string(priced.combinations.size());
    }
    return line;
}

std::string CostLine(const PricedTicket& priced) {
    return "COST: " + std::to_string(priced.combinations.size()) + " x " +
           Money(priced, priced.baseCents) + " = " + Money(priced, CostCents(priced));
}

std::string FlexiLine(const PricedTicket& priced) {
    if (!priced.spendCents) return {};
    return "FLEXI: " + Money(priced, *priced.spendCents) + " OF " +
           Money(priced, CostCents(priced)) + " = " + wagering::FlexiText(Flexi(priced)) +
           " OF THE DIVIDEND";
}

std::string PaysLine(const PricedTicket& priced) {
    if (!priced.dividendCents || !priced.spendCents) return {};
    return "A " + Money(priced, *priced.dividendCents) + " DIVIDEND PAYS " +
           Money(priced, wagering::FlexiReturnCents(*priced.dividendCents, Flexi(priced)));
}

std::string ScratchLine(const PricedTicket& priced, const ScratchedDog& scratch) {
    std::string line = "DOG " + std::to_string(scratch.dog);
    if (scratch.leg > 0) line += " OF RACE " + std::to_string(scratch.leg);
    line += " SCRATCHED: " + std::to_string(scratch.refundedCount) +
            (scratch.refundedCount == 1 ? " COMBINATION" : " COMBINATIONS");
    if (priced.spendCents) return line + " OUT, THE SPEND ON THOSE LEFT";
    return line + " REFUNDED, " + Money(priced, scratch.refundCents);
}

std::vector<std::string> TicketLines(const PricedTicket& priced) {
    std::vector<std::string> lines = {TicketLine(priced), CombinationsLine(priced)};
    for (const ScratchedDog& scratch : priced.scratches)
        lines.push_back(ScratchLine(priced, scratch));
    lines.push_back(CostLine(priced));
    for (std::string line : {FlexiLine(priced), PaysLine(priced)})
        if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

}  // namespace calculator
