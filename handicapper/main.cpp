// DOGRUN2, the Tallbrook Handicapper, full screen; or, given --rate or --score, the race cards
// on the command line without the full screen.
#include "app/run_program.h"
#include "handicapper/cards/card_command.h"
#include "handicapper/handicapper.h"
#include "handicapper/help_text.h"
#include "pc/standard_output.h"

namespace {

int RunCards(const pc::CommandLine& line) {
    return handicapper::RunCardCommand(line, pc::Files("."), pc::StandardCommandOutput());
}

}  // namespace

int main(int argc, char** argv) {
    return app::RunProgram(argc, argv,
                           {.self = pc::Program::handicapper,
                            .help = handicapper::HelpText(),
                            .program = [](pc::Pc& pc) { handicapper::Handicapper(pc).run(); },
                            .options = handicapper::kCardOptions,
                            .command = RunCards});
}
