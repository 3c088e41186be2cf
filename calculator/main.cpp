// oddcal, the Stakewise wager calculator.
#include "calculator/calculator.h"
#include "pc/run_program.h"

// RunProgram supplies the Pc; the lambda never returns normally, since Calculator::run is
// [[noreturn]].
int main(int argc, char** argv) {
    return pc::RunProgram(argc, argv, pc::Program::calculator,
                          [](pc::Pc& pc) { calculator::Calculator(pc).run(); });
}
