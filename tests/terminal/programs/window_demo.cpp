// A window over a coloured background, for the real-terminal tests: a patterned screen with a
// title, a framed window that grows from its centre with its shadow, a line of text in it; a
// key ends it, leaving the screen in view.
#include "app/run_program.h"
#include "common/colors.h"
#include "screen/direct_screen.h"
#include "screen/window_stack.h"

constexpr std::string_view kHelp = "Usage: window_demo\n\n";

int main(int argc, char** argv) {
    return app::RunProgram(argc, argv,
                           {pc::Program::handicapper, kHelp, [](pc::Pc& pc) {
                                pc.console().color(15, 1, 1);
                                pc.console().cls();
                                screen::DirectScreen q(pc);
                                q.QFILL(2, 1, 24, 80, 176,
                                        common::MKATTR(3, 1));  // light shade, cyan on blue
                                q.QPRINTC(1, 1, 80, "WINDOW DEMO", common::MKATTR(14, 1));
                                screen::WindowStack windows(pc);
                                windows.WOPEN(8, 20, 9, 40, common::MKATTR(14, 4), screen::kDouble,
                                              screen::kShadowLeft, 1);
                                windows.WCENTER(2, "A framed window with a shadow");
                                windows.WCENTER(4, "Press any key");
                                pc.keyboard().waitKey();
                                pc.quit();
                            }});
}
