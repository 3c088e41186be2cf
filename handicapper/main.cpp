// DOGRUN2, the Tallbrook Handicapper, in a terminal.
#include "handicapper/handicapper.h"
#include "pc/terminal/terminal_main.h"

int main(int argc, char** argv) {
    return pc::terminal::RunInTerminal(argc, argv, pc::Program::handicapper,
                                       [](pc::Pc& pc) { handicapper::Handicapper(pc).run(); });
}
