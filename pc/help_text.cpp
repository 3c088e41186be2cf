#include "pc/help_text.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace pc {
namespace {

// Worded for both programs, since either help carries it unchanged. It ends with a line break and
// no blank line, so the printing note that follows continues the files list.
constexpr const char* kOptionsAndFiles =
    "Options:\n"
    "  -h, --help     show this help and exit\n"
    "  -V, --version  show the version and exit\n"
    "  --quiet        play no tones and ring no bell\n"
    "\n"
    "Files, in the current directory:\n"
    "  cap.cfg        one line: C for a colour monitor, M for monochrome.\n"
    "                 DOGRUN2 creates it with M when it is missing and rewrites it\n"
    "                 from SET MONITOR TYPE; oddcal only reads it and cannot start\n"
    "                 without it.\n";

// The exit statuses that are the same on every machine, lined up with the machine's own.
std::string ExitStatuses(std::string_view endedBy) {
    const std::size_t column = endedBy.find_first_not_of(' ', endedBy.find(' '));
    const auto status = [column](std::string_view code, std::string_view meaning) {
        return "  " + std::string(code) + std::string(column - code.size(), ' ') +
               std::string(meaning) + "\n";
    };
    return "Exit status:\n" + status("0", "quit from the menu") +
           status("1", "stopped by a fault, which is named on standard error") +
           status("2", "a usage error: an unknown argument, a missing value") + "  " +
           std::string(endedBy) + "\n" +
           "After the switch to the other program, the status is that program's.\n";
}

}  // namespace

std::string HelpText(std::string_view programHelp, const MachineNotes& notes) {
    return std::string(programHelp) + std::string(notes.sound) + kOptionsAndFiles +
           std::string(notes.printing) + ExitStatuses(notes.endedBy);
}

// One line: the program's file name, a blank and the version. The name is made a string first so
// that each + joins text.
std::string VersionText(Program self) {
    return std::string(ProgramFile(self)) + " " + DOGRUN_VERSION + "\n";
}

std::optional<int> AnswerCommandLine(const CommandLine& line, Program self,
                                     std::string_view programHelp, const MachineNotes& notes) {
    const std::string name(ProgramFile(self));
    if (!line.fault.empty()) {
        std::fputs(UsageErrorText(name, line.fault).c_str(), stderr);
        return 2;
    }
    if (!line.help && !line.version) return std::nullopt;
    std::fputs((line.help ? HelpText(programHelp, notes) : VersionText(self)).c_str(), stdout);
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
    // Output that went nowhere (a full disk, a closed pipe) is not an answer given.
    const std::string text = name + ": cannot write the " + (line.help ? "help" : "version") +
                             ": " + std::strerror(errno) + "\n";
    std::fputs(text.c_str(), stderr);
    return 1;
}

}  // namespace pc
