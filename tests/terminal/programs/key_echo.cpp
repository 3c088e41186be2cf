// Shows every key as the PC delivers it, for the real-terminal tests: the bytes of the key
// text in hexadecimal, one key a line. "q" quits and "f" stops with a fatal message; "l" loads
// the screen library dogrun2 and "t" shows its screen TEST; "s" starts oddcal in this
// program's place; "w" says WAITING AN HOUR and waits that long, "n" says A TONE OF AN HOUR
// and sounds it.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/run_program.h"
#include "common/screen_command.h"

constexpr std::string_view kHelp = "Usage: key_echo\n\n";

int main(int argc, char** argv) {
    const std::string name = std::filesystem::path(argv[0]).filename().string();
    return app::RunProgram(
        argc, argv, {pc::Program::handicapper, kHelp, [&](pc::Pc& pc) {
                         pc.console().color(7, 0, 0);
                         pc.console().cls();
                         pc.console().print("KEY ECHO (" + name + "): q quits");
                         pc.console().newline();
                         pc.console().showCursor(true);
                         for (;;) {
                             const std::string key = pc.keyboard().waitKey();
                             if (key == "q") pc.quit();
                             if (key == "f") pc.fatal("stopped as asked");
                             if (key == "s") pc.switchTo(pc::Program::calculator);
                             if (key == "l") common::SendScreenCommand(pc, "~x:l=dogrun2/");
                             if (key == "t") common::SendScreenCommand(pc, "~x:s=test/");
                             if (key == "w") {
                                 pc.console().print("WAITING AN HOUR");
                                 pc.clock().wait(std::chrono::hours(1));
                             }
                             if (key == "n") {
                                 pc.console().print("A TONE OF AN HOUR");
                                 pc.speaker().tone(440, pc::Ticks(65520));  // 18.2 ticks a second
                             }
                             std::string hex = "KEY";
                             for (const char c : key) {
                                 char byte[4];
                                 std::snprintf(byte, sizeof byte, " %02X",
                                               static_cast<unsigned char>(c));
                                 hex += byte;
                             }
                             pc.console().print(hex);
                             pc.console().newline();
                         }
                     }});
}
