#include <windows.h>

#include "app/run_program.h"
// After windows.h, whose types it uses.
#include <timeapi.h>

#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "pc/command_line.h"
#include "pc/help_text.h"
#include "pc/say.h"
#include "pc/shown_name.h"
#include "pc/windows/console_events.h"
#include "pc/windows/console_session.h"
#include "pc/windows/handback.h"
#include "pc/windows/machine_notes.h"
#include "pc/windows/program_switch.h"
#include "pc/windows/spooler_printer.h"
#include "pc/windows/system_error.h"
#include "pc/windows/windows_pc.h"
#include "screen_manager/with_screen_manager.h"

namespace app {
namespace {

using namespace pc;
using namespace pc::windows;

// The files are named in full in every message, the folder with them.
std::filesystem::path CurrentFolder() {
    std::error_code ec;
    std::filesystem::path dir = std::filesystem::current_path(ec);
    return ec ? "." : dir;  // a folder taken away meanwhile: its files will say so
}

std::array<Cell, kCells> Screen(const VideoMemory& video) {
    std::array<Cell, kCells> cells;
    for (int i = 0; i < kCells; ++i) cells[static_cast<std::size_t>(i)] = video.cell(i);
    return cells;
}

// Gives the console back and tells the user, on standard error, why the program stopped.
int Stopped(ConsoleSession& session, const std::string& name, const std::string& why) {
    session.restore();
    ConsoleGivenBack();
    Say(stderr, name + ": " + why + "\n");
    return 1;
}

// The end of the last program of the console, whichever of the two it was.
int End(ConsoleSession& session, const std::string& name, const Ending& ending,
        const std::array<Cell, kCells>& screen) {
    switch (ending.kind) {
        case Ending::Kind::quit:
        case Ending::Kind::scriptEnd:  // a headless ending; a console has no script
        case Ending::Kind::switchProgram:
            session.restore();
            session.printLastScreen(screen);
            ConsoleGivenBack();
            return 0;
        case Ending::Kind::fatal:
            return Stopped(session, name, ending.message);
        case Ending::Kind::signal:
            session.restore();
            ConsoleGivenBack();
            // As a program ended by Ctrl-C or by its window closing, so that a batch file
            // around it knows that it was stopped rather than done.
            return static_cast<int>(STATUS_CONTROL_C_EXIT);
    }
    return 0;
}

int RunInConsole(int argc, char** argv, const ProgramEntry& entry) {
    const Program self = entry.self;
    std::string name(ProgramFile(self));
    const CommandLine line =
        ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), entry.options);
    if (const auto status = AnswerCommandLine(line, self, entry.help, kMachineNotes))
        return *status;
    if (!line.command.empty()) return entry.command(line);
    const HANDLE handback = TakeHandbackHandle();
    std::string why;
    if (!WatchConsoleEvents()) {
        Say(stderr, name + ": cannot watch for Ctrl-C: " + LastSystemMessage() + "\n");
        return 1;
    }
    const auto session = ConsoleSession::Open(handback != nullptr, why);
    if (!session) {
        Say(stderr, name + ": " + why + "\n");
        return 1;
    }
    // The system's timer ticks every millisecond while the program runs, so that its waits,
    // tones and the drawing of its windows keep the PC's time (by default a wait may last 15 ms
    // longer than asked); Windows goes back to its own tick when the process ends.
    timeBeginPeriod(1);
    std::string library = HandedOnLibrary();
    for (;;) {
        screen_manager::WithScreenManager<WindowsPc> pc(*session, CurrentFolder(), line.quiet);
        if (!library.empty()) pc.screenManager().load(library);
        Ending ending;
        try {
            ending = pc.run(entry.program);
        } catch (const std::exception& e) {
            ending.kind = Ending::Kind::fatal;
            ending.message = std::string("stopped by an internal fault: ") + e.what();
        }
        pc.show();
        if (handback) {
            // The program that started this one ends the run, or starts its own program again.
            SendHandback(handback,
                         Handback{ending, pc.screenManager().loadedLibrary(), Screen(pc.video())});
            return 0;
        }
        if (ending.kind != Ending::Kind::switchProgram)
            return End(*session, name, ending, Screen(pc.video()));

        const std::filesystem::path next = ProgramBesideSelf(ending.next);
        if (!CanStart(next, why))
            return Stopped(*session, name, "cannot start " + ShownName(next.string()) + ": " + why);
        // The screen stays as it is while the other program starts, so that the prompt never
        // shows in between.
        // The other program opens the sound device for itself, quiet as this one.
        pc.releaseSound();
        const SwitchedRun run = RunSwitched(next, pc.screenManager().loadedLibrary(), line.quiet);
        if (!run.started)
            return Stopped(*session, name,
                           "cannot start " + ShownName(next.string()) + ": " + run.why);
        const std::string other(ProgramFile(ending.next));
        if (!run.handback)
            return Stopped(*session, other,
                           "ended unexpectedly (exit status " + std::to_string(run.exitCode) + ")");
        if (run.handback->ending.kind != Ending::Kind::switchProgram)
            return End(*session, other, run.handback->ending, run.handback->screen);
        // Switched back: this program starts again from its beginning.
        library = run.handback->library;
    }
}

}  // namespace

int RunProgram(int argc, char** argv, const ProgramEntry& entry) {
    return RunInConsole(argc, argv, entry);
}

std::unique_ptr<pc::Printer> MachinePrinter(const std::filesystem::path& dir) {
    return std::make_unique<pc::windows::SpoolerPrinter>(dir);
}

}  // namespace app
