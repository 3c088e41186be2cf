// DOGRUN2, the Tallbrook Handicapper.
#include "handicapper/handicapper.h"
#include "pc/run_program.h"

int main(int argc, char** argv) {
    return pc::RunProgram(argc, argv, pc::Program::handicapper,
                                       [](pc::Pc& pc) { handicapper::Handicapper(pc).run(); });
}
