#include "pc/run_program.h"

#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "pc/command_line.h"
#include "pc/terminal/last_screen.h"
#include "pc/terminal/program_switch.h"
#include "pc/terminal/signals.h"
#include "pc/terminal/terminal_pc.h"
#include "pc/terminal/terminal_session.h"
#include "screenmgr/with_screen_manager.h"

namespace pc::terminal {
namespace {

// How the sound plays, where printed copies go and how the screen shows in a terminal, for
// --help.
constexpr MachineNotes kMachineNotes{
    "Sound: the tones and tunes play on ALSA's default device, as the PC speaker\n"
    "played them. Without a sound device, and over a remote login (SSH_CONNECTION\n"
    "or SSH_TTY set), tones keep their length in silence and only the standard\n"
    "beep rings the terminal's bell. --quiet plays no tones and rings no bell; the\n"
    "other program, started from the menu, is quiet too.\n"
    "\n",
    "  printout.txt   printed output, when no default printer is set up with CUPS\n"
    "                 (lpstat -d). Every printed copy is added to its end byte for\n"
    "                 byte, CR LF line ends and form feeds included, whole or not at\n"
    "                 all; nothing is overwritten.\n"
    "                 With a default printer the copies go there, raw.\n"
    "\n"
    "The screen is 80 by 25: a larger terminal shows it in the middle, a smaller one\n"
    "asks to be made larger. Ctrl-C (or Ctrl-\\) ends the program at once.\n"};

void Say(std::FILE* to, const std::string& text) {
    std::fputs(text.c_str(), to);
    std::fflush(to);
}

// Gives the terminal back and tells the user, on standard error, why the program stopped.
int Stopped(TerminalSession& session, const std::string& name, const std::string& why) {
    session.restore();
    Say(stderr, name + ": " + why + "\n");
    return 1;
}

// Sound is for the one who sits at the computer: over a remote login the sound device would be
// the remote machine's.
bool RemoteLogin() {
    return std::getenv("SSH_CONNECTION") || std::getenv("SSH_TTY");
}

int RunInTerminal(int argc, char** argv, Program self, const std::function<void(Pc&)>& program) {
    const std::string name(ProgramFile(self));
    const CommandLineAnswer answer = AnswerCommandLine(argc, argv, self, kMachineNotes);
    if (!answer.run) {
        Say(stdout, answer.out);
        Say(stderr, answer.err);
        return answer.status;
    }
    if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) {
        Say(stderr, name + ": runs full screen and needs a terminal for its input and output\n");
        return 1;
    }
    // Only the character set follows the user's locale; numbers keep their decimal point.
    std::setlocale(LC_CTYPE, "");
    std::string why;
    // The handlers go in before curses starts, so that curses leaves these signals to us.
    if (!InstallSignalHandlers(why)) {
        Say(stderr, name + ": cannot watch for signals: " + why + "\n");
        return 1;
    }
    const auto session = TerminalSession::Open(nullptr, stdout, stdin, why);
    if (!session) {
        Say(stderr, name + ": cannot use this terminal: " + why + "\n");
        return 1;
    }
    screenmgr::WithScreenManager<TerminalPc> pc(*session, ".",
                                                answer.quiet    ? SpeakerOutput::silent
                                                : RemoteLogin() ? SpeakerOutput::bell
                                                                : SpeakerOutput::device);
    if (const char* library = std::getenv(kScreenLibraryVariable)) pc.screenManager().load(library);

    Ending ending;
    try {
        ending = pc.run(program);
    } catch (const std::exception& e) {
        return Stopped(*session, name, std::string("stopped by an internal fault: ") + e.what());
    }

    switch (ending.kind) {
        case Ending::Kind::quit:
        case Ending::Kind::scriptEnd:  // a headless ending; a terminal has no script
            pc.show();
            session->restore();
            Say(stdout, LastScreenText(pc.video(), session->level(), session->utf8()));
            return 0;
        case Ending::Kind::fatal:
            return Stopped(*session, name, ending.message);
        case Ending::Kind::signal:
            session->restore();
            pc.releaseSound();
            // The process ends by the signal itself, so that whoever started it knows that it
            // was stopped rather than done: a shell's loop around it stops at Ctrl-C.
            EndBy(ending.signal);
            return 128 + ending.signal;
        case Ending::Kind::switchProgram: {
            const std::filesystem::path next = ProgramBesideSelf(ending.next);
            if (!CanStart(next, why))
                return Stopped(*session, name, "cannot start " + next.string() + ": " + why);
            pc.show();
            // The other program opens the sound device for itself.
            pc.releaseSound();
            // The screen stays as it is, so that the shell never shows in between.
            session->releaseForExec();
            why = StartInPlace(next, pc.screenManager().loadedLibrary(), answer.quiet);
            return Stopped(*session, name, "cannot start " + next.string() + ": " + why);
        }
    }
    return 0;
}

}  // namespace
}  // namespace pc::terminal

int pc::RunProgram(int argc, char** argv, Program self, const std::function<void(Pc&)>& program) {
    return terminal::RunInTerminal(argc, argv, self, program);
}
