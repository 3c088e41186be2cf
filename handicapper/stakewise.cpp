// Menu choice "THE STAKEWISE": the wager calculator, started in the handicapper's place.
#include "common/prompt_line.h"
#include "handicapper/handicapper.h"

namespace handicapper {

void Handicapper::theStakewise() {
    freshScreen();
    pc_.speaker().tone(1200, pc::Ticks(5));
    common::PrintCentred(pc_, 10, "Run the Stakewise? (Y/N)");
    // The calculator reads cap.cfg itself; nothing is handed over.
    if (common::AskYesNo(pc_) == 'Y') pc_.switchTo(pc::Program::calculator);
}

}  // namespace handicapper
