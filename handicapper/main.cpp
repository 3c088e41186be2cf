// DOGRUN2, the Tallbrook Handicapper, full screen; or, given --rate or --score, the race cards
// on the command line without the full screen.
#include <cstdio>
#include <string>
#include <vector>

#include "handicapper/card_command.h"
#include "handicapper/handicapper.h"
#include "pc/run_program.h"

int main(int argc, char** argv) {
    if (argc > 1 && handicapper::IsCardCommand(argv[1])) {
        std::string out, err;
        const int status = handicapper::RunCardCommand(
            std::vector<std::string>(argv + 1, argv + argc), pc::Files("."), out, err);
        std::fputs(out.c_str(), stdout);
        std::fputs(err.c_str(), stderr);
        return std::fflush(stdout) == 0 ? status : 1;
    }
    return pc::RunProgram(argc, argv, pc::Program::handicapper,
                          [](pc::Pc& pc) { handicapper::Handicapper(pc).run(); });
}
