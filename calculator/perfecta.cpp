// Menu item 5: the four ordered pairs of a perfecta or exacta from three choices.
#include "calculator/screens.h"
#include "calculator/text_entry.h"
#include "common/number_form.h"
#include "common/printer_lines.h"

namespace calculator {

// Pairs the top choice with each of the other two, in both orders. Choices 1, 2 and 3 give 1-2 and
// 1-3, then 2-1 and 3-1; second and third are never paired with each other, so 2-3 and 3-2 do not
// appear.
void Perfecta(pc::Pc& pc, const CalculatorState& state) {
    using common::ListNumber;
    ReverseColors(pc, state);
    pc.console().cls();
    WriteTitleFrame(pc, state, 1, 25, "PERFECTA / EXACTA COMBINATIONS");

    const float top = DogNumberEntry(pc, state.blankLine, 6, 2, " ENTER TOP CHOICE NO. ");
    const float second = DogNumberEntry(pc, state.blankLine, 7, 2, " SECOND CHOICE NO.    ");
    const float third = DogNumberEntry(pc, state.blankLine, 8, 2, " THIRD CHOICE  NO.    ");
    WriteAt(pc, 9, 1, state.ruleLine);

    // Built once and used for both the screen and the printed slip, so the two show the same
    // pairs.
    const std::string topOverSecond = ListNumber(top) + "-" + ListNumber(second);
    const std::string topOverThird = ListNumber(top) + "-" + ListNumber(third);
    const std::string secondOverTop = ListNumber(second) + "-" + ListNumber(top);
    const std::string thirdOverTop = ListNumber(third) + "-" + ListNumber(top);
    WriteAt(pc, 11, 20, "The COMBINATIONS :");
    WriteAt(pc, 11, 40, " PLAY:  " + topOverSecond + " ** " + topOverThird);
    // Eight blanks, the width of " PLAY:  ", so the pairs stand under those above.
    WriteAt(pc, 12, 40, std::string(8, ' ') + secondOverTop + " ** " + thirdOverTop);
    // Shown whatever the top choice is: the screen asks for no odds, so the user has to judge
    // whether the condition holds.
    WriteAt(pc, 14, 14,
            "IF TOP CHOICE IS 5-1 OR GREATER CONSIDER PLAYING " + ListNumber(top) + "- all");
    WriteAt(pc, 18, 1, state.ruleLine);

    WriteAt(pc, 20, 30, " <M>enu       <P>rinter");
    if (WaitForKey(pc, "MP") == 'M') return;

    pc.console().locate(22, 32);
    // Asked only once P is pressed, since the race number appears nowhere but on the slip. It
    // stays text and is not checked here; an empty entry prints the heading with nothing after it.
    const std::string race = LineEntry(pc, "ENTER RACE NO. ");
    common::PrinterLines lp(pc, "Perfecta", state.colors);
    const std::string dashes(40, '-');
    lp.line(dashes);
    lp.line("     *PERFECTA/EXACTA WAGERING*");
    WriteAt(pc, 24, 36, "PRINTING");
    lp.tab(12);
    lp.line("RACE NO. " + race);
    lp.line("Combinations To Play:" + topOverSecond + " ** " + topOverThird);
    // 21 blanks, the width of "Combinations To Play:".
    lp.line(std::string(21, ' ') + secondOverTop + " ** " + thirdOverTop);
    lp.line("IF CHOICE IS 5-1 OR UP CONSIDER" + ListNumber(top) + "-All");
    lp.line(dashes);
    lp.line("");
    lp.line("");
    lp.endJob();
}

}  // namespace calculator
