// Menu item 4: the four pairings of a top and a second choice in each of two races.
#include <chrono>

#include "calculator/screens.h"
#include "calculator/text_entry.h"
#include "common/number_form.h"
#include "common/printer_lines.h"

namespace calculator {

// Asks for two choices in each race, shows the four pairings, and prints them if the user presses
// P. With 3 and 5 in the first race and 1 and 8 in the second, the key bet is 3-1, the further
// bets are 3-8 and 5-1, and the hedge is 5-8. Nothing is stored: the state is const and the
// numbers are gone on return.
void DailyDouble(pc::Pc& pc, const CalculatorState& state) {
    using common::ListNumber;
    using common::StandardNumber;
    NormalColors(pc, state);
    pc.console().cls();
    AccentOnGrey(pc, state);
    WriteAt(pc, 1, 1, state.frameTop);
    // The title is 26 characters long, so two gaps of 26 and the two side lines bring the row to
    // 80, level with the frame lines above and below.
    const std::string gap(26, ' ');
    WriteAt(pc, 2, 1, kFrameSide + gap + "The DAILY DOUBLE Selection" + gap + kFrameSide);
    WriteAt(pc, 3, 1, state.frameBottom);
    NormalColors(pc, state);

    // Dog numbers are taken as typed: nothing here is refused.
    pc.console().locate(6, 1);
    const float top1 = NumberEntry(pc, " TOP CHOICE-1ST RACE:");
    pc.console().locate(6, 40);
    const float second1 = NumberEntry(pc, " 2ND CHOICE-1ST RACE:");
    pc.console().locate(7, 1);
    const float top2 = NumberEntry(pc, " TOP CHOICE-2ND RACE:");
    pc.console().locate(7, 40);
    const float second2 = NumberEntry(pc, " 2ND CHOICE-2ND RACE:");
    WriteAt(pc, 8, 1, state.ruleLine);

    WriteAt(pc, 10, 23, "KEY BET:" + StandardNumber(top1) + " -" + StandardNumber(top2));
    WriteAt(pc, 12, 23,
            "ALSO:   " + ListNumber(top1) + "-" + ListNumber(second2) + "  **  " +
                ListNumber(second1) + "-" + ListNumber(top2));
    WriteAt(pc, 14, 23, "POSSIBLE HEDGE:" + ListNumber(second1) + "-" + ListNumber(second2));
    WriteAt(pc, 15, 1, state.ruleLine);

    WriteAt(pc, 17, 26, "<M>enu    <P>rinter");
    // M leaves before PrinterLines is constructed, so no print job is begun for a user who only
    // looks.
    if (WaitForKey(pc, "MP") == 'M') return;

    WriteAt(pc, 22, 1, "PRINTING");
    common::PrinterLines lp(pc, "Daily Double", state.colors);
    const std::string dashes(40, '-');
    lp.line("");
    lp.line(dashes);
    lp.tab(6);
    lp.line("*DAILY DOUBLE SELECTION*");
    lp.line("KEY BET:" + ListNumber(top1) + "-" + ListNumber(top2) +
            "    Also:" + ListNumber(top1) + "-" + ListNumber(second2) + "and" +
            ListNumber(second1) + "-" + ListNumber(top2));
    lp.line("POSSIBLE HEDGE BET:" + ListNumber(second1) + "-" + ListNumber(second2));
    lp.line(dashes);
    lp.line(dashes);
    lp.line("");
    // The job is ended before the screen reports that printing has finished.
    lp.endJob();
    WriteAt(pc, 22, 1, "PRINT ACTION FINISHED");
    // Just long enough to read the message; the menu follows without a key.
    pc.clock().wait(std::chrono::milliseconds(300));
}

}  // namespace calculator
