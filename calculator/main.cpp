// oddcal, the Stakewise wager calculator, full screen; or, given --ticket, --odds, --dutch or
// --kelly, its figures on the command line without the full screen.
#include "app/run_program.h"
#include "calculator/calculator.h"
#include "calculator/help_text.h"
#include "calculator/wager_command.h"

int main(int argc, char** argv) {
    return app::RunProgram(argc, argv,
                           {.self = pc::Program::calculator,
                            .help = calculator::HelpText(),
                            .program = [](pc::Pc& pc) { calculator::Calculator(pc).run(); },
                            .options = calculator::kWagerOptions,
                            .command =
                                [](const pc::CommandLine& line) {
                                    return calculator::RunWagerCommand(line,
                                                                       pc::StandardCommandOutput());
                                }});
}
