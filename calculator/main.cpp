// oddcal, the Stakewise wager calculator, in a terminal.
#include "calculator/calculator.h"
#include "pc/terminal/terminal_main.h"

int main(int argc, char** argv) {
    return pc::terminal::RunInTerminal(argc, argv, pc::Program::calculator,
                                       [](pc::Pc& pc) { calculator::Calculator(pc).run(); });
}
