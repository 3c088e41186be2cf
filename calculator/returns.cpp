// Menu items 2 and 3: what a winning ticket returns at odds picked from the payoff table,
// for the user's own stakes or for seven standard ones.
#include <chrono>
#include <string_view>

#include "calculator/money_picture.h"
#include "calculator/screens.h"
#include "calculator/text_entry.h"
#include "common/number_form.h"

namespace calculator {
namespace {

constexpr std::string_view kOddsList[] = {
    "(1)  1-1     (2)  6-5     (3)  7-5",
    "(4)  8-5     (5)  9-5     (6)  2-1",
    "(7)  5-2     (8)  3-1     (9)  4-1",
    "(10) 5-1     (11) 6-1     (12) 8-1",
    "(13)10-1     (14)20-1",
};

constexpr int kEntryRow = 15;

// The frame of a return screen, its side lines in the accent colour, and the odds list
// under it; `top` is the row of the frame's top line.
void DrawOddsScreen(pc::Pc& pc, const CalculatorState& state, int top, int titleCol,
                    std::string_view title) {
    ReverseColors(pc, state);
    pc.console().cls();
    WriteAccentFrame(pc, state, top, titleCol, title);

    WriteAt(pc, top + 3, 26, "SELECT ANTICIPATED ODDS:");
    WriteAt(pc, top + 4, 26, std::string(24, '_'));
    int row = top + 6;
    for (const std::string_view line : kOddsList) WriteAt(pc, row++, 22, line);
}

struct OddsChoice {
    const PayoffRow* row;
    std::string typed;  // the entry as the user typed it
};

// The odds number at row 15, asked again until it names a row of the table. The row is the
// nearest whole number, halves to the even one, so 14.4 still means 20-1; 14.5 and
// anything below 1 are refused.
OddsChoice OddsEntry(pc::Pc& pc, const CalculatorState& state, std::string_view prompt) {
    const int typedCol = 2 + static_cast<int>(prompt.size());
    for (;;) {
        pc.console().locate(kEntryRow, 2);
        std::string typed = LineEntry(pc, prompt);
        const float odds = ReadSingle(typed);
        if (odds >= 1 && odds < 14.5f) {
            const int row = common::RoundToInt16(odds);
            return {&state.payoffTable[static_cast<std::size_t>(row - 1)], std::move(typed)};
        }
        // The prompt is written again; what was typed goes, so none of it stays beside the
        // next entry.
        EraseText(pc, kEntryRow, typedCol, static_cast<int>(typed.size()));
    }
}

}  // namespace

void ReturnPerWager(pc::Pc& pc, const CalculatorState& state) {
    DrawOddsScreen(pc, state, 2, 25, "RETURN per/ SPECIFIC WAGER  ");
    WriteAt(pc, 13, 1, state.ruleLine);
    do {
        const OddsChoice odds = OddsEntry(pc, state, "ODDS (1-14): ");
        pc.console().print(" ODDS=" + odds.row->oddsText);
        pc.console().locate(16, 1);
        const float winStake = NumberEntry(pc, " HOW MUCH TO WIN   ");
        const float placeStake = NumberEntry(pc, " HOW MUCH TO PLACE ");
        const float showStake = NumberEntry(pc, " HOW MUCH TO SHOW  ");

        const float totalStake = placeStake + winStake + showStake;
        const float win = winStake * DollarReturn(odds.row->winPay);
        const float place = placeStake * DollarReturn(odds.row->placePay);
        const float show = showStake * DollarReturn(odds.row->showPay);
        const float total = win + place + show;
        WriteAt(pc, 15, 35, "FOR A DOG  " + odds.row->oddsText + " ODDS");
        WriteAt(pc, 16, 35, MoneyPicture("TOTAL WAGER OF$######.##", totalStake));
        WriteAt(pc, 17, 35, "YOUR PAYOFF WOULD BE:");
        WriteAt(pc, 18, 35, MoneyPicture("WIN    $######.##", win));
        WriteAt(pc, 19, 35, MoneyPicture("PLACE  $######.##", place));
        WriteAt(pc, 20, 35, MoneyPicture("SHOW   $######.##", show));
        WriteAt(pc, 21, 35, std::string(17, '-'));
        WriteAt(pc, 22, 35, MoneyPicture("TOTAL  $######.##", total));
        // The total stake already stands on row 16, so no line of its own repeats it here.
        WriteAt(pc, 23, 35, MoneyPicture("PROFIT $######.##", total - totalStake));
    } while (AnotherOrMenu(pc, 23));
}

void ReturnPerOdds(pc::Pc& pc, const CalculatorState& state) {
    DrawOddsScreen(pc, state, 1, 26, "RETURN per SPECIFIC ODDS");
    WriteAt(pc, 13, 1, state.ruleLine);
    constexpr struct {
        std::string_view text;
        float stake;
    } kStakes[] = {
        {"WAGER $ 2.00   PAYOFF:", 2},  {"WAGER $ 4.00   PAYOFF:", 4},
        {"WAGER $ 5.00   PAYOFF:", 5},  {"WAGER $ 6.00   PAYOFF:", 6},
        {"WAGER $10.00   PAYOFF:", 10}, {"WAGER $20.00   PAYOFF:", 20},
        {"WAGER $50.00   PAYOFF:", 50},
    };
    constexpr std::string_view kPrompt = "ODDS: ";
    do {
        const OddsChoice odds = OddsEntry(pc, state, kPrompt);
        // The odds text takes the place of the prompt; a longer entry is blanked first so
        // that none of it stands after the odds.
        EraseText(pc, kEntryRow, 2, static_cast<int>(kPrompt.size() + odds.typed.size()));
        WriteAt(pc, kEntryRow, 2, " ODDS=" + odds.row->oddsText);
        WriteAt(pc, 16, 3, "WIN Only ->");
        pc.clock().wait(std::chrono::milliseconds(250));
        const float winRate = DollarReturn(odds.row->winPay);
        int row = 15;
        for (const auto& line : kStakes)
            WriteAt(pc, row++, 30,
                    MoneyPicture(std::string(line.text) + "$####.##", line.stake * winRate));
    } while (AnotherOrMenu(pc, 21));
}

}  // namespace calculator
