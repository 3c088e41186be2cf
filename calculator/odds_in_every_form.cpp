// Menu item 9: odds typed in any common form, shown in every other.
#include <string_view>

#include "calculator/checked_entry.h"
#include "calculator/odds_lines.h"
#include "calculator/screens.h"
#include "calculator/text_entry.h"

namespace calculator {
namespace {

// What may be typed, as the return screens list their odds.
constexpr std::string_view kForms[] = {
    "ODDS TO 1     5-2      9-2      10-11", "FRACTIONAL    5/2      11/8     EVENS",
    "DECIMAL       3.50     2.37     1.91",  "MONEYLINE     +250     -150     +100",
    "CHANCE        28.6%    52.38%",
};

constexpr int kEntryRow = 15;
constexpr int kFiguresCol = 35;

}  // namespace

void OddsInEveryForm(pc::Pc& pc, const CalculatorState& state) {
    ReverseColors(pc, state);
    pc.console().cls();
    WriteAccentFrame(pc, state, 1, 32, "ODDS IN EVERY FORM");
    WriteAt(pc, 4, 28, "TYPE THE ODDS IN ANY FORM:");
    WriteAt(pc, 5, 28, std::string(26, '_'));
    int row = 7;
    for (const std::string_view line : kForms) WriteAt(pc, row++, 22, line);
    WriteAt(pc, 13, 1, state.ruleLine);
    do {
        const wagering::Odds odds =
            CheckedEntry(pc, kEntryRow, 2, " ODDS: ", wagering::ReadOddsOrChance);
        row = kEntryRow;
        for (const OddsLine& line : OddsLines(odds))
            WriteAt(pc, row++, kFiguresCol, OddsLineText(line));
    } while (AnotherOrMenu(pc, 23));
}

}  // namespace calculator
