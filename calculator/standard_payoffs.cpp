// Menu item 1: the whole payoff table on one screen.
#include "calculator/screens.h"
#include "calculator/text_entry.h"

namespace calculator {

void ShowStandardPayoffs(pc::Pc& pc, CalculatorState& state) {
    ReverseColors(pc, state);
    pc.console().cls();
    WriteTitleFrame(pc, state, 2, 26, "ESTIMATED PAYOFF ON $2 WAGER");

    WriteAt(pc, 6, 9, "-ODDS-");
    WriteAt(pc, 6, 31, "-WIN-");
    WriteAt(pc, 6, 49, "-PLACE-");
    WriteAt(pc, 6, 70, "-SHOW-");
    WriteAt(pc, 7, 1, state.ruleLine);

    int row = 8;
    for (PayoffRow& payoff : state.payoffTable) {
        // The blanks stay in the table, so the return screens show the odds aligned too.
        AlignPayoffRow(payoff);
        WriteAt(pc, row, 10, payoff.oddsText);
        WriteAt(pc, row, 30, payoff.winPay);
        WriteAt(pc, row, 50, payoff.placePay);
        WriteAt(pc, row, 70, payoff.showPay);
        ++row;
    }

    WriteAt(pc, 22, 38, "(M)enu");
    WriteAt(pc, 23, 2, std::string(78, '\xCD'));
    // "(M)enu" names no key of its own: any key at all goes back.
    pc.keyboard().waitKey();
}

}  // namespace calculator
