// Menu item 6: the six trifecta combinations keyed on the top selection, and the hedge box.
#include <array>

#include "calculator/screens.h"
#include "calculator/text_entry.h"
#include "common/number_form.h"
#include "common/printer_lines.h"

namespace calculator {
namespace {

// ListNumber puts a blank before and after a number of 1 or more, so 3, 5 and 7 give " 3 - 5 - 7
// ".
std::string Combination(float first, float second, float third) {
    using common::ListNumber;
    return ListNumber(first) + "-" + ListNumber(second) + "-" + ListNumber(third);
}

}  // namespace

void Trifecta(pc::Pc& pc, const CalculatorState& state) {
    NormalColors(pc, state);
    pc.console().cls();
    WriteTitleFrame(pc, state, 1, 25, "TRIPLE / TRIFECTA COMBINATIONS");

    WriteAt(pc, 5, 1, " ENTER DOG NUMBERS");
    // Each entry repeats until its number is at least 1, so the four values need no range check
    // below.
    const float a = DogNumberEntry(pc, state.blankLine, 6, 1, " TOP SELECTION: ");
    const float b = DogNumberEntry(pc, state.blankLine, 7, 1, " 2ND SELECTION: ");
    const float c = DogNumberEntry(pc, state.blankLine, 8, 1, " 3RD SELECTION: ");
    const float d = DogNumberEntry(pc, state.blankLine, 9, 1, " 4TH SELECTION: ");
    WriteAt(pc, 10, 1, state.ruleLine);
    WriteAt(pc, 11, 1, " TRIPLE  SELECTIONS:");

    // The top selection always wins; second and third run through the others in order.
    const std::array<std::string, 6> combinations = {
        Combination(a, b, c), Combination(a, b, d), Combination(a, c, b),
        Combination(a, c, d), Combination(a, d, b), Combination(a, d, c),
    };
    // Two combinations to a row: i / 2 picks row 11, 12 or 13, even i takes column 22 and odd i
    // column 50, so i = 3 lands on row 12, column 50.
    for (int i = 0; i < 6; ++i)
        WriteAt(pc, 11 + i / 2, i % 2 == 0 ? 22 : 50, combinations[static_cast<std::size_t>(i)]);
    // The same text as the first combination: the top three selections in the order entered.
    const std::string hedgeBox = Combination(a, b, c);
    WriteAt(pc, 15, 23, "THE HEDGE BOX   " + hedgeBox);
    WriteAt(pc, 16, 1, state.ruleLine);

    WriteAt(pc, 18, 30, "<M>enu     <P>rinter");
    // M leaves before the race is asked for or a printer job is begun; P goes on below.
    if (WaitForKey(pc, "MP") == 'M') return;

    pc.console().locate(20, 32);
    // The race stays text and is not read as a number, so letters or an empty entry reach the
    // heading as typed.
    const std::string race = LineEntry(pc, "ENTER RACE NO. ");
    WriteAt(pc, 23, 36, "PRINTING");
    common::PrinterLines lp(pc, "Trifecta", state.colors);
    const std::string dashes(40, '-');
    lp.line(dashes);
    lp.line(std::string(7, ' ') + "TRIPLE  SELECTION: RACE " + race);
    for (const std::string& combination : combinations) {
        lp.tab(16);
        lp.line(combination);
    }
    lp.line("");
    lp.line("The Hedge Box: " + hedgeBox);
    lp.line(dashes);
    lp.endJob();
}

}  // namespace calculator
