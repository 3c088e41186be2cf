// Menu item 8: any exotic ticket, chosen by its bet, its style and its dogs, priced by listing
// its combinations; a flexi spend, scratches, the combinations paged and printed.
#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "calculator/checked_entry.h"
#include "calculator/combination_lines.h"
#include "calculator/priced_ticket.h"
#include "calculator/screens.h"
#include "calculator/text_entry.h"
#include "common/printer_lines.h"
#include "wagering/money.h"
#include "wagering/text_scan.h"
#include "wagering/ticket_text.h"

namespace calculator {
namespace {

using wagering::Bet;
using wagering::Style;

// The bets in the order of their numbers on the screen: the American ones, then the British.
constexpr Bet kBets[] = {
    Bet::kExacta,          Bet::kQuinella,
    Bet::kTrifecta,        Bet::kSuperfecta,
    Bet::kDailyDouble,     Bet::kPick3,
    Bet::kPick4,           Bet::kStraightForecast,
    Bet::kReverseForecast, Bet::kCombinationForecast,
    Bet::kStraightTricast, Bet::kCombinationTricast,
};
constexpr int kBetCount = static_cast<int>(std::size(kBets));

constexpr int kBetListRow = 4;  // rows 4 to 6
constexpr int kBetRow = 7, kStyleRow = 8, kFirstSetRow = 9, kBaseRow = 13;
constexpr int kCountRow = 15, kCostRow = 16, kFlexiRow = 17, kPaysRow = 18;
constexpr int kListRow = 20, kListRows = 4;  // the combinations, a page of rows 20 to 23
constexpr int kKeysRow = 24;
// The combinations stand in the columns from 2 to 79, as they do on paper within 78.
constexpr std::size_t kListWidth = 78;

void WipeRow(pc::Pc& pc, int row) {
    WriteAt(pc, row, 1, std::string(80, ' '));
}

// "(1) EXACTA  (2) QUINELLA ...", as many to a row as fit between columns 3 and 78.
void WriteBetList(pc::Pc& pc) {
    std::string line;
    int row = kBetListRow;
    for (int i = 0; i < kBetCount; ++i) {
        const std::string item = "(" + std::to_string(i + 1) + ") " +
                                 std::string(wagering::BetName(kBets[static_cast<std::size_t>(i)]));
        if (!line.empty() && line.size() + 2 + item.size() > 76) {
            WriteAt(pc, row++, 3, line);
            line.clear();
        }
        line += (line.empty() ? "" : "  ") + item;
    }
    WriteAt(pc, row, 3, line);
}

Bet ChooseBet(pc::Pc& pc) {
    const int number = CheckedEntry(pc, kBetRow, 1, " BET (1-12): ", [](std::string_view t) {
        return ReadListNumber(t, kBetCount);
    });
    const Bet bet = kBets[static_cast<std::size_t>(number - 1)];
    pc.console().print("  " + std::string(wagering::BetName(bet)));
    return bet;
}

// The style, asked only where the bet is played in more than one.
Style ChooseStyle(pc::Pc& pc, Bet bet) {
    const std::span<const Style> styles = wagering::StylesOf(bet);
    if (styles.size() == 1) {
        WriteAt(pc, kStyleRow, 1, " STYLE: " + std::string(wagering::StyleName(styles[0])));
        return styles[0];
    }
    std::string prompt = " STYLE";
    for (std::size_t i = 0; i < styles.size(); ++i)
        prompt += (i == 0 ? " (" : "  (") + std::to_string(i + 1) + ") " +
                  std::string(wagering::StyleName(styles[i]));
    prompt += ": ";
    const int count = static_cast<int>(styles.size());
    const int number = CheckedEntry(
        pc, kStyleRow, 1, prompt, [count](std::string_view t) { return ReadListNumber(t, count); });
    const Style style = styles[static_cast<std::size_t>(number - 1)];
    WipeRow(pc, kStyleRow);
    WriteAt(pc, kStyleRow, 1, " STYLE: " + std::string(wagering::StyleName(style)));
    return style;
}

// The prompts of the sets of dogs, one an entry, in the order of the ticket's sets.
std::vector<std::string> SetPrompts(Bet bet, Style style) {
    switch (style) {
        case Style::kBox:
            return {" DOGS, ANY ORDER: "};
        case Style::kKey:
            return {" KEY DOG: ", " OVER: "};
        case Style::kKeyBox:
            return {" KEY DOG: ", " WITH: "};
        case Style::kStraight:
        case Style::kWheel:
            break;
    }
    constexpr std::string_view kOrdinals[] = {"1ST", "2ND", "3RD", "4TH"};
    const auto places = static_cast<std::size_t>(wagering::PlacesOf(bet));
    std::vector<std::string> prompts;
    prompts.reserve(places);
    for (std::size_t i = 0; i < places; ++i)
        prompts.push_back(" " + std::string(kOrdinals[i]) +
                          (wagering::IsMultiRace(bet) ? " RACE: " : " PLACE: "));
    return prompts;
}

// The dogs of each set; a ticket the sets do not make is told, its sets wiped and asked again.
wagering::Ticket ChooseDogs(pc::Pc& pc, Bet bet, Style style) {
    const std::vector<std::string> prompts = SetPrompts(bet, style);
    for (;;) {
        wagering::Ticket ticket{bet, style, {}};
        int row = kFirstSetRow;
        for (const std::string& prompt : prompts)
            ticket.sets.push_back(CheckedEntry(pc, row++, 1, prompt, wagering::ReadDogs));
        const std::string fault = wagering::TicketFault(ticket);
        if (fault.empty()) return ticket;
        pc.speaker().tone(1200, pc::Ticks(2));
        for (int r = kFirstSetRow; r < row; ++r) WipeRow(pc, r);
        ShowNotice(pc, fault);
    }
}

// An amount, or nothing for an entry left empty.
wagering::Reading<std::optional<std::int64_t>> ReadOptionalAmount(std::string_view typed) {
    using Optional = wagering::Reading<std::optional<std::int64_t>>;
    if (wagering::Trimmed(typed).empty()) return Optional::Of(std::nullopt);
    const wagering::Reading<std::int64_t> amount = wagering::ReadAmount(typed);
    if (!amount.ok()) return Optional::Fault(amount.fault);
    return Optional::Of(amount.value);
}

std::int64_t ChooseBase(pc::Pc& pc, Bet bet) {
    const std::int64_t base = wagering::DefaultBaseCents(bet);
    const std::string prompt = " BASE STAKE, ENTER FOR " + TicketMoney(bet, base) + ": ";
    const std::int64_t chosen = CheckedEntry(pc, kBaseRow, 1, prompt, [base](std::string_view t) {
        using Reading = wagering::Reading<std::int64_t>;
        const auto amount = ReadOptionalAmount(t);
        if (!amount.ok()) return Reading::Fault(amount.fault);
        const std::int64_t cents = amount.value->value_or(base);
        if (const std::string fault = wagering::BaseStakeFault(cents); !fault.empty())
            return Reading::Fault(fault);
        return Reading::Of(cents);
    });
    WipeRow(pc, kBaseRow);
    WriteAt(pc, kBaseRow, 1, " BASE STAKE: " + TicketMoney(bet, chosen));
    return chosen;
}

// A line of the figures in place of what stood on its row; an empty one leaves the row blank.
void WriteFigure(pc::Pc& pc, int row, const std::string& line) {
    WipeRow(pc, row);
    if (!line.empty()) WriteAt(pc, row, 2, line);
}

void WriteFigures(pc::Pc& pc, const PricedTicket& priced) {
    WriteFigure(pc, kCountRow, CombinationsLine(priced));
    WriteFigure(pc, kCostRow, CostLine(priced));
    WriteFigure(pc, kFlexiRow, FlexiLine(priced));
    WriteFigure(pc, kPaysRow, PaysLine(priced));
}

// The flexi spend and, with one, the dividend it is to share in; both may be left empty.
void ChooseFlexi(pc::Pc& pc, PricedTicket& priced) {
    priced.spendCents =
        CheckedEntry(pc, kFlexiRow, 1, " FLEXI SPEND, ENTER FOR NONE: ", ReadOptionalAmount);
    if (priced.spendCents) {
        WriteFigure(pc, kFlexiRow, FlexiLine(priced));
        priced.dividendCents =
            CheckedEntry(pc, kPaysRow, 1, " DIVIDEND, ENTER FOR NONE: ", ReadOptionalAmount);
    }
    WriteFigures(pc, priced);
}

void ShowPage(pc::Pc& pc, const std::vector<std::string>& lines, std::size_t page) {
    for (int i = 0; i < kListRows; ++i) {
        WipeRow(pc, kListRow + i);
        const std::size_t at = page * kListRows + static_cast<std::size_t>(i);
        if (at < lines.size()) WriteAt(pc, kListRow + i, 2, lines[at]);
    }
    if (lines.empty())
        WriteAt(pc, kListRow, 2, "NO COMBINATION LEFT: EVERY ONE HAD A SCRATCHED DOG");
    WipeRow(pc, kKeysRow);
    WriteAt(pc, kKeysRow, 2, "<A>nother  <N>ext page  <S>cratch  <M>enu  <P>rinter");
    const std::size_t pages = std::max<std::size_t>(1, (lines.size() + kListRows - 1) / kListRows);
    WriteAt(pc, kKeysRow, 62, "PAGE " + std::to_string(page + 1) + " OF " + std::to_string(pages));
}

void WipeListArea(pc::Pc& pc) {
    for (int r = kListRow; r <= kKeysRow; ++r) WipeRow(pc, r);
}

// A dog scratched, and for a daily double or pick-N its race.
void Scratch(pc::Pc& pc, PricedTicket& priced) {
    WipeListArea(pc);
    const int dog = CheckedEntry(pc, kListRow + 1, 2, " SCRATCH DOG NO. ", [](std::string_view t) {
        using Reading = wagering::Reading<int>;
        const auto dogs = wagering::ReadDogs(t);
        if (dogs.ok() && dogs.value->size() == 1 && dogs.value->front() >= 1 &&
            dogs.value->front() <= wagering::kHighestDog)
            return Reading::Of(dogs.value->front());
        return Reading::Fault(dogs.ok() ? "scratch one dog, 1 to 16" : dogs.fault);
    });
    int leg = 0;
    if (wagering::IsMultiRace(priced.ticket.bet)) {
        const int races = wagering::PlacesOf(priced.ticket.bet);
        leg = CheckedEntry(pc, kListRow + 2, 2, " IN RACE (1-" + std::to_string(races) + "): ",
                           [races](std::string_view t) { return ReadListNumber(t, races); });
    }
    ScratchTicketDog(priced, dog, leg);
    WriteFigures(pc, priced);
    ShowNotice(pc, ScratchLine(priced, priced.scratches.back()));
}

void Print(pc::Pc& pc, const CalculatorState& state, const PricedTicket& priced) {
    WipeListArea(pc);
    pc.console().locate(kListRow + 1, 32);
    const std::string race = LineEntry(pc, "ENTER RACE NO. ");
    WriteAt(pc, kListRow + 3, 36, "PRINTING");
    common::PrinterLines lp(pc, "Exotic Ticket", state.colors);
    const std::string dashes(40, '-');
    lp.line(dashes);
    lp.line(std::string(7, ' ') + "EXOTIC TICKET: RACE " + race);
    for (const std::string& line : TicketLines(priced)) lp.line(line);
    lp.line("");
    for (const std::string& line : CombinationLines(priced.combinations, kListWidth)) lp.line(line);
    lp.line(dashes);
    lp.endJob();
}

}  // namespace

void ExoticTickets(pc::Pc& pc, const CalculatorState& state) {
    for (;;) {
        NormalColors(pc, state);
        pc.console().cls();
        WriteTitleFrame(pc, state, 1, 22, "EXOTIC TICKETS: COMBINATIONS AND COST");
        WriteBetList(pc);

        const Bet bet = ChooseBet(pc);
        const Style style = ChooseStyle(pc, bet);
        const wagering::Ticket ticket = ChooseDogs(pc, bet, style);
        PricedTicket priced = PriceTicket(ticket, ChooseBase(pc, bet));
        WriteAt(pc, kBaseRow + 1, 1, state.ruleLine);
        WriteFigures(pc, priced);
        ChooseFlexi(pc, priced);

        std::vector<std::string> lines = CombinationLines(priced.combinations, kListWidth);
        std::size_t page = 0;
        for (bool another = false; !another;) {
            ShowPage(pc, lines, page);
            switch (WaitForKey(pc, "ANSMP")) {
                case 'A':
                    another = true;
                    break;
                case 'N':
                    page = (page + 1) * kListRows < lines.size() ? page + 1 : 0;
                    break;
                case 'S':
                    Scratch(pc, priced);
                    lines = CombinationLines(priced.combinations, kListWidth);
                    page = 0;
                    break;
                case 'M':
                    return;
                default:
                    Print(pc, state, priced);
                    return;
            }
        }
    }
}

}  // namespace calculator
