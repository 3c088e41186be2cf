// DOGRUN2, the Tallbrook Handicapper, full screen; or, given --rate, --score or --report, the
// race cards on the command line without the full screen.
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/run_program.h"
#include "handicapper/cards/card_command.h"
#include "handicapper/handicapper.h"
#include "handicapper/help_text.h"
#include "pc/standard_output.h"

int main(int argc, char** argv) {
    if (argc > 1 && handicapper::IsCardCommand(argv[1])) {
        // The files are named in full in the printer's messages, the directory with them.
        std::error_code ec;
        std::filesystem::path dir = std::filesystem::current_path(ec);
        if (ec) dir = ".";
        const auto printer = app::MachinePrinter(dir);
        const handicapper::CommandOutput output{
            pc::WriteStandardOutput,
            [](std::string_view text) { std::fwrite(text.data(), 1, text.size(), stderr); },
            printer.get()};
        return handicapper::RunCardCommand(std::vector<std::string>(argv + 1, argv + argc),
                                           pc::Files("."), output);
    }
    return app::RunProgram(argc, argv, pc::Program::handicapper, handicapper::HelpText(),
                           [](pc::Pc& pc) { handicapper::Handicapper(pc).run(); });
}
