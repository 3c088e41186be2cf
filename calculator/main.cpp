// oddcal, the Stakewise wager calculator.
#include "app/run_program.h"
#include "calculator/calculator.h"
#include "calculator/help_text.h"

int main(int argc, char** argv) {
    return app::RunProgram(argc, argv, pc::Program::calculator, calculator::HelpText(),
                           [](pc::Pc& pc) { calculator::Calculator(pc).run(); });
}
