#include "pc/terminal/terminal_main.h"

#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "pc/terminal/help_text.h"
#include "pc/terminal/last_screen.h"
#include "pc/terminal/program_switch.h"
#include "pc/terminal/signals.h"
#include "pc/terminal/terminal_pc.h"
#include "pc/terminal/terminal_session.h"
#include "screenmgr/with_screen_manager.h"

namespace pc::terminal {
namespace {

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

}  // namespace

int RunInTerminal(int argc, char** argv, Program self, const std::function<void(Pc&)>& program) {
    const std::string name(ProgramFile(self));
    const bool quiet = argc == 2 && std::string_view(argv[1]) == kQuietOption;
    if (argc > 1 && !quiet) {
        const std::string_view first = argv[1];
        const bool known = first == "--help" || first == "--version" || first == kQuietOption;
        if (known && argc == 2) {
            Say(stdout, first == "--help" ? HelpText(self) : VersionText(self));
            return 0;
        }
        Say(stderr, name + ": unknown argument \"" + (known ? argv[2] : argv[1]) + "\"\nTry \"" +
                        name + " --help\".\n");
        return 2;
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
                                                quiet           ? SpeakerOutput::silent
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
            why = StartInPlace(next, pc.screenManager().loadedLibrary(), quiet);
            return Stopped(*session, name, "cannot start " + next.string() + ": " + why);
        }
    }
    return 0;
}

}  // namespace pc::terminal
