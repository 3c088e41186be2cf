#include <unistd.h>

#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/run_program.h"
#include "pc/command_line.h"
#include "pc/help_text.h"
#include "pc/say.h"
#include "pc/shown_name.h"
#include "pc/terminal/last_screen.h"
#include "pc/terminal/machine_notes.h"
#include "pc/terminal/program_switch.h"
#include "pc/terminal/signals.h"
#include "pc/terminal/system_printer.h"
#include "pc/terminal/terminal_pc.h"
#include "pc/terminal/terminal_session.h"
#include "pc/terminal/window_size.h"
#include "screen_manager/with_screen_manager.h"

namespace app {
namespace {

using namespace pc;
using namespace pc::terminal;

// Gives the terminal back and tells the user, on standard error, why the program stopped.
int Stopped(TerminalSession& session, const std::string& name, const std::string& why) {
    session.restore();
    Say(stderr, name + ": " + why + "\n");
    return 1;
}

// How long a terminal asked to grow is given to do it: it answers only by its new size.
constexpr std::chrono::milliseconds kResizeWait(300);

// The grow this program (or the one before it) made, asked back once when the program ends,
// whichever way it ends.
struct OldSize {
    explicit OldSize(std::optional<Growth> g) : growth(g) {}
    OldSize(const OldSize&) = delete;
    OldSize& operator=(const OldSize&) = delete;
    ~OldSize() { giveBack(); }
    void giveBack() {
        if (growth) GiveBack(STDOUT_FILENO, *growth);
        growth.reset();
    }
    // The program started in this one's place gives it back instead; should it fail to
    // start, this one still does.
    void handOn() const {
        if (growth) ::setenv(kOldSizeVariable, GrowthText(*growth).c_str(), 1);
    }
    std::optional<Growth> growth;
};

// The grow handed on across the switch, taken out of the environment again.
std::optional<Growth> HandedOnGrowth() {
    const char* text = std::getenv(kOldSizeVariable);
    const std::optional<Growth> growth = text ? ReadGrowth(text) : std::nullopt;
    ::unsetenv(kOldSizeVariable);
    return growth;
}

// Sound is for the one who sits at the computer: over a remote login the sound device would be
// the remote machine's.
bool RemoteLogin() {
    return std::getenv("SSH_CONNECTION") || std::getenv("SSH_TTY");
}

int RunInTerminal(int argc, char** argv, const ProgramEntry& entry) {
    const Program self = entry.self;
    const std::string name(ProgramFile(self));
    const CommandLine line =
        ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), entry.options);
    if (const auto status = AnswerCommandLine(line, self, entry.help, kMachineNotes))
        return *status;
    if (!line.command.empty()) {
        // A command ends as any Unix filter does when its reader goes away (| head): quietly,
        // by SIGPIPE, even where whoever started it left the signal ignored.
        std::signal(SIGPIPE, SIG_DFL);
        return entry.command(line);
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
    // Declared before the session, so that the old size is asked back after the terminal is.
    OldSize oldSize(HandedOnGrowth());
    const auto session = TerminalSession::Open(nullptr, stdout, stdin, why);
    if (!session) {
        Say(stderr, name + ": cannot use this terminal: " + why + "\n");
        return 1;
    }
    // A terminal too small for the screen is asked to grow before anything is shown, so that
    // the notice only comes where it did not. After the switch the size to give back at the
    // end is still the one the terminal had before the first program.
    if (const auto growth = GrowToPcScreen(STDOUT_FILENO, kResizeWait)) {
        if (!oldSize.growth) oldSize.growth = growth;
    }
    TakeResize();  // the screen is laid out for the size the terminal has now
    // The files are named in full in every message, the directory with them.
    std::error_code ec;
    std::filesystem::path dir = std::filesystem::current_path(ec);
    if (ec) dir = ".";  // a directory taken away meanwhile: its files will say so
    screen_manager::WithScreenManager<TerminalPc> pc(*session, dir,
                                                     line.quiet      ? SpeakerOutput::silent
                                                     : RemoteLogin() ? SpeakerOutput::bell
                                                                     : SpeakerOutput::device);
    if (const char* library = std::getenv(kScreenLibraryVariable)) pc.screenManager().load(library);

    Ending ending;
    try {
        ending = pc.run(entry.program);
    } catch (const std::exception& e) {
        return Stopped(*session, name, std::string("stopped by an internal fault: ") + e.what());
    }

    switch (ending.kind) {
        case Ending::Kind::quit:
        case Ending::Kind::scriptEnd:  // a headless ending; a terminal has no script
            pc.show();
            session->restore();
            Say(stdout, LastScreenText(pc.video(), session->capabilities(), session->utf8()));
            return 0;
        case Ending::Kind::fatal:
            return Stopped(*session, name, ending.message);
        case Ending::Kind::signal:
            session->restore();
            oldSize.giveBack();
            pc.releaseSound();
            // The process ends by the signal itself, so that whoever started it knows that it
            // was stopped rather than done: a shell's loop around it stops at Ctrl-C.
            EndBy(ending.signal);
            return 128 + ending.signal;
        case Ending::Kind::switchProgram: {
            const std::filesystem::path next = ProgramBesideSelf(ending.next);
            if (!CanStart(next, why))
                return Stopped(*session, name,
                               "cannot start " + ShownName(next.string()) + ": " + why);
            pc.show();
            // The other program opens the sound device for itself.
            pc.releaseSound();
            // The screen stays as it is, so that the shell never shows in between.
            session->releaseForExec();
            oldSize.handOn();
            why = StartInPlace(next, pc.screenManager().loadedLibrary(), line.quiet);
            return Stopped(*session, name, "cannot start " + ShownName(next.string()) + ": " + why);
        }
    }
    return 0;
}

}  // namespace

int RunProgram(int argc, char** argv, const ProgramEntry& entry) {
    return RunInTerminal(argc, argv, entry);
}

std::unique_ptr<pc::Printer> MachinePrinter(const std::filesystem::path& dir) {
    return std::make_unique<pc::terminal::SystemPrinter>(dir);
}

}  // namespace app
