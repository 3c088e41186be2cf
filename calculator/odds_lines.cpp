#include "calculator/odds_lines.h"

#include "wagering/ladder.h"
#include "wagering/money.h"
#include "wagering/odds_forms.h"
#include "wagering/tote_board.h"

namespace calculator {

std::vector<OddsLine> OddsLines(const wagering::Odds& odds) {
    // The tote pays on $2; what it returns is rounded down, as a winning ticket is paid.
    constexpr std::int64_t kToteStakeCents = 200;
    return {
        {"ODDS TO 1", wagering::OddsToOneText(odds)},
        {"NEAREST ON THE LADDER", wagering::NearestLadderPrice(odds).text()},
        {"AT OR BELOW ON THE LADDER", wagering::LadderPriceAtOrBelow(odds).text()},
        {"DECIMAL", wagering::DecimalText(odds)},
        {"MONEYLINE", wagering::MoneylineText(odds)},
        {"IMPLIED CHANCE", wagering::ChanceText(odds)},
        {"$2 RETURNS", "$" + wagering::CentsText(wagering::ReturnCents(odds, kToteStakeCents))},
        {"TOTE BOARD", wagering::BoardText(odds)},
    };
}

std::string OddsLineText(const OddsLine& line) {
    // One more than the longest label, AT OR BELOW ON THE LADDER.
    constexpr std::size_t kLabelWidth = 27;
    std::string text(line.label);
    text.resize(kLabelWidth, ' ');
    return text + line.figure;
}

}  // namespace calculator
