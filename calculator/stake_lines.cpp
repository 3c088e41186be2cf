#include "calculator/stake_lines.h"

#include "wagering/money.h"
#include "wagering/odds_forms.h"

namespace calculator {
namespace {

constexpr std::size_t kDecimalWidth = 7, kChanceWidth = 10, kMoneyWidth = 11;

std::string Right(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string Dollars(std::int64_t cents) {
    return "$" + wagering::CentsText(cents);
}

std::string KellyLine(std::string label, std::string share, std::int64_t cents) {
    label.resize(15, ' ');
    share.resize(18, ' ');
    return label + share + Right(Dollars(cents), kMoneyWidth);
}

}  // namespace

std::string DutchHeading() {
    return Right("DECIMAL", kDecimalWidth) + Right("CHANCE", kChanceWidth) +
           Right("STAKE", kMoneyWidth) + Right("RETURN", kMoneyWidth);
}

std::string DutchRow(const wagering::Odds& odds, const wagering::DutchStake& stake) {
    return Right(wagering::DecimalText(odds), kDecimalWidth) +
           Right(wagering::ChanceText(odds), kChanceWidth) +
           Right(Dollars(stake.stakeCents), kMoneyWidth) +
           Right(Dollars(stake.returnCents), kMoneyWidth);
}

std::vector<std::string> DutchSummary(const wagering::Dutch& dutch) {
    std::string returns = "RETURNS " + Dollars(dutch.lowestReturnCents);
    if (dutch.highestReturnCents != dutch.lowestReturnCents)
        returns += " TO " + Dollars(dutch.highestReturnCents);
    const std::string result = dutch.profitCents < 0 ? "LOSS " + Dollars(-dutch.profitCents)
                                                     : "PROFIT " + Dollars(dutch.profitCents);
    std::vector<std::string> lines = {"BOOK " + wagering::PercentText(dutch.bookHundredths) +
                                      "   " + returns + "   " + result};
    if (!dutch.canWin) lines.emplace_back("A BOOK OF 100% OR MORE: NO DUTCH OF THESE ODDS CAN WIN");
    return lines;
}

std::vector<std::string> KellyLines(const wagering::Kelly& kelly) {
    if (!kelly.hasEdge) return {"NO EDGE AT THESE ODDS: THE KELLY FRACTION IS 0, SO NO STAKE"};
    return {
        KellyLine("FULL KELLY", wagering::PercentText(kelly.fractionHundredths) + " OF THE BANK",
                  kelly.fullCents),
        KellyLine("HALF KELLY", "", kelly.halfCents),
        KellyLine("QUARTER KELLY", "", kelly.quarterCents)};
}

}  // namespace calculator
