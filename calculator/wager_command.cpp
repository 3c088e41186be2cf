#include "calculator/wager_command.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "calculator/combination_lines.h"
#include "calculator/odds_lines.h"
#include "calculator/priced_ticket.h"
#include "calculator/stake_lines.h"
#include "wagering/money.h"
#include "wagering/ticket_text.h"

namespace calculator {
namespace {

using Lines = std::vector<std::string>;
// What a command prints, or what is wrong with its input.
using Result = wagering::Reading<Lines>;

// The combinations are listed as on paper.
constexpr std::size_t kListWidth = 78;

// The amount of an option, none where the option is not given.
wagering::Reading<std::optional<std::int64_t>> AmountOf(const pc::CommandLine& line,
                                                        std::string_view option) {
    using Reading = wagering::Reading<std::optional<std::int64_t>>;
    if (!line.has(option)) return Reading::Of(std::nullopt);
    const wagering::Reading<std::int64_t> amount = wagering::ReadAmount(line.value(option));
    if (!amount.ok()) return Reading::Fault(std::string(option) + ": " + amount.fault);
    return Reading::Of(amount.value);
}

// The ticket's line is the value of --ticket, with the words after it that were not quoted.
Result Ticket(const pc::CommandLine& line) {
    std::string text(line.value("--ticket"));
    for (const std::string& word : line.operands) text += " " + word;
    const wagering::Reading<wagering::Ticket> ticket = wagering::ReadTicket(text);
    if (!ticket.ok()) return Result::Fault("--ticket: " + ticket.fault);
    const auto base = AmountOf(line, "--base");
    const auto spend = AmountOf(line, "--spend");
    const auto dividend = AmountOf(line, "--dividend");
    for (const auto* amount : {&base, &spend, &dividend})
        if (!amount->ok()) return Result::Fault(amount->fault);
    const std::int64_t baseCents =
        base.value->value_or(wagering::DefaultBaseCents(ticket.value->bet));
    if (const std::string fault = wagering::BaseStakeFault(baseCents); !fault.empty())
        return Result::Fault("--base: " + fault);
    if (*dividend.value && !*spend.value)
        return Result::Fault("--dividend goes with --spend: it is what the flexi share pays");

    PricedTicket priced = PriceTicket(*ticket.value, baseCents);
    priced.spendCents = *spend.value;
    priced.dividendCents = *dividend.value;
    Lines lines = TicketLines(priced);
    if (line.has("--list")) {
        lines.emplace_back();
        for (std::string& l : CombinationLines(priced.combinations, kListWidth))
            lines.push_back(std::move(l));
    }
    return Result::Of(std::move(lines));
}

Result Odds(const pc::CommandLine& line) {
    if (!line.operands.empty())
        return Result::Fault("--odds takes one odds, not also \"" + line.operands.front() + "\"");
    const wagering::Reading<wagering::Odds> odds = wagering::ReadOddsOrChance(line.value("--odds"));
    if (!odds.ok()) return Result::Fault("--odds: " + odds.fault);
    Lines lines;
    for (const OddsLine& l : OddsLines(*odds.value)) lines.push_back(OddsLineText(l));
    return Result::Of(std::move(lines));
}

Result Dutch(const pc::CommandLine& line) {
    const std::vector<std::string>& typed = line.operands;
    if (typed.empty() || typed.size() > wagering::kMostDutchDogs)
        return Result::Fault("--dutch takes the odds of 1 to 8 dogs");
    std::vector<wagering::Odds> odds;
    for (const std::string& text : typed) {
        const wagering::Reading<wagering::Odds> read = wagering::ReadOddsOrChance(text);
        if (!read.ok()) return Result::Fault("--dutch: " + read.fault);
        odds.push_back(*read.value);
    }
    const auto total = AmountOf(line, "--stake");
    if (!total.ok()) return Result::Fault(total.fault);
    if (!*total.value) return Result::Fault("--dutch needs the total stake: --stake AMOUNT");

    const wagering::Dutch dutch = wagering::DutchStakes(odds, **total.value);
    std::size_t width = 4;  // "ODDS"
    for (const std::string& text : typed) width = std::max(width, text.size());
    const auto column = [width](std::string text) {
        text.resize(width + 2, ' ');
        return text;
    };
    Lines lines = {column("ODDS") + DutchHeading()};
    for (std::size_t i = 0; i < odds.size(); ++i)
        lines.push_back(column(typed[i]) + DutchRow(odds[i], dutch.stakes[i]));
    for (std::string& l : DutchSummary(dutch)) lines.push_back(std::move(l));
    return Result::Of(std::move(lines));
}

Result Kelly(const pc::CommandLine& line) {
    if (line.operands.size() != 2)
        return Result::Fault("--kelly takes a win chance and odds, such as 25% 4/1");
    const wagering::Reading<std::int64_t> chance = wagering::ReadChance(line.operands[0]);
    if (!chance.ok()) return Result::Fault("--kelly: " + chance.fault);
    const wagering::Reading<wagering::Odds> odds = wagering::ReadOddsOrChance(line.operands[1]);
    if (!odds.ok()) return Result::Fault("--kelly: " + odds.fault);
    const auto bank = AmountOf(line, "--bank");
    if (!bank.ok()) return Result::Fault(bank.fault);
    if (!*bank.value) return Result::Fault("--kelly needs the bank: --bank AMOUNT");
    return Result::Of(KellyLines(wagering::KellyStakes(*chance.value, *odds.value, **bank.value)));
}

}  // namespace

int RunWagerCommand(const pc::CommandLine& line, const pc::CommandOutput& output) {
    const Result result = line.command == "--ticket"  ? Ticket(line)
                          : line.command == "--odds"  ? Odds(line)
                          : line.command == "--dutch" ? Dutch(line)
                                                      : Kelly(line);
    if (!result.ok()) {
        output.err(pc::UsageErrorText("oddcal", result.fault));
        return kBadInput;
    }
    std::string text;
    for (const std::string& l : *result.value) text += l + "\n";
    std::string why;
    if (output.out(text, why)) return kFiguresWritten;
    output.err("oddcal: the output could not be written: " + why + "\n");
    return kOutputFailed;
}

}  // namespace calculator
