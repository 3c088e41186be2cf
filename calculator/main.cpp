// oddcal, the Stakewise wager calculator.
#include "app/run_program.h"
#include "calculator/calculator.h"
#include "calculator/help_text.h"

int main(int argc, char** argv) {
    return app::RunProgram(argc, argv,
                           {.self = pc::Program::calculator,
                            .help = calculator::HelpText(),
                            .program = [](pc::Pc& pc) { calculator::Calculator(pc).run(); }});
}
