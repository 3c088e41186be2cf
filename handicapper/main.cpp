// DOGRUN2, the Tallbrook Handicapper, full screen; or, given --rate, --score or --report, the
// race cards on the command line without the full screen.
#include <filesystem>

#include "app/run_program.h"
#include "handicapper/cards/card_command.h"
#include "handicapper/handicapper.h"
#include "handicapper/help_text.h"
#include "pc/standard_output.h"

namespace {

int RunCards(const pc::CommandLine& line) {
    // The files are named in full in the printer's messages, the directory with them.
    std::error_code ec;
    std::filesystem::path dir = std::filesystem::current_path(ec);
    if (ec) dir = ".";
    const auto printer = app::MachinePrinter(dir);
    const handicapper::CommandOutput output{pc::StandardCommandOutput(), printer.get()};
    return handicapper::RunCardCommand(line, pc::Files("."), output);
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
