// The handicapper against two mature terminal programs, nano and dialog, each run the same way
// in a pseudo-terminal of 80 by 25, xterm-256color, UTF-8: the bytes each sends for a typed
// character, a bar moved in a menu and a change of the whole screen; processor time while it
// waits for a key; time to its first screen; its peak memory. The handicapper types into the
// track field of the race form and moves the bar of its main menu; nano types into an empty
// file and opens its help; dialog moves the bar of a menu of the same four items and goes on
// to a message box of nearly the whole screen.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bench/pty_program.h"
#include "tests/support/processes.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace std::chrono_literals;
using bench::PtyProgram;

// Long enough for the whole of a screen's update to have come.
constexpr auto kQuiet = 150ms;
constexpr auto kIdle = 10s;
// The cursor keys as a terminal sends them in the keypad mode that all three ask for.
constexpr std::string_view kDown = "\x1bOB", kUp = "\x1bOA";
constexpr std::string_view kTyped = "SUNCOAST GREYHOUND PARK";
// The text of the message box that dialog shows after its menu.
constexpr const char* kDialogMessage =
    "TRACK, RACE DATE AND DESCRIPTION HEAD THE HANDICAPPER RATING REPORT. "
    "Enter the dog's number and name, the time of its last race at the "
    "distance, the classes, the box, the remarks and the first turns.";

enum Subject { ours, nano, dialog, calculator };
const char* const kNames[] = {"DOGRUN2", "nano", "dialog", "oddcal"};

std::optional<std::string> OnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    for (std::size_t at = 0; at <= dirs.size();) {
        const std::size_t end = std::min(dirs.find(':', at), dirs.size());
        const std::string candidate = dirs.substr(at, end - at) + "/" + name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        at = end + 1;
    }
    return std::nullopt;
}

// The subject started and waiting for its first key where the measuring begins; nullptr with
// the reason in `state` when it cannot be.
std::unique_ptr<PtyProgram> Start(Subject s, const testing_support::TempDir& dir,
                                  benchmark::State& state,
                                  const std::string& term = "xterm-256color") {
    std::unique_ptr<PtyProgram> p;
    switch (s) {
        case ours:
            dir.write("cap.cfg", "C\r\n");
            p = std::make_unique<PtyProgram>(
                std::vector<std::string>{std::string(DOGRUN_BIN_DIR) + "/DOGRUN2"}, dir.path(),
                term);
            if (!p->waitFor("QUIT THE PROGRAM", 30s)) p.reset();
            break;
        case nano:
            if (!OnPath("nano")) break;
            p = std::make_unique<PtyProgram>(
                std::vector<std::string>{"nano", "--ignorercfiles", "race.txt"}, dir.path(), term);
            if (!p->waitFor("Exit", 10s)) p.reset();
            break;
        case calculator:
            break;
        case dialog:
            if (!OnPath("dialog")) break;
            p = std::make_unique<PtyProgram>(
                std::vector<std::string>{
                    "dialog", "--menu", "THE HANDICAPPER MENU", "14", "44", "4", "1",
                    "HANDICAP A RACE", "2", "SET MONITOR TYPE", "3", "THE STAKEWISE", "4",
                    "QUIT THE PROGRAM", "--and-widget", "--msgbox", kDialogMessage, "22", "78"},
                dir.path(), term);
            if (!p->waitFor("QUIT THE PROGRAM", 10s)) p.reset();
            break;
    }
    if (!p) {
        state.SkipWithError(
            (std::string(kNames[s]) + " did not start; `make bench` installs nano and dialog")
                .c_str());
        return p;
    }
    p->settle(kQuiet);
    return p;
}

// A subject's command line and the text that shows once its first screen is all there: the
// handicapper's first title window with its last line, the calculator's menu, nano's editor,
// dialog's menu.
struct FirstScreen {
    std::vector<std::string> argv;
    std::string shows;
};

std::optional<FirstScreen> FirstScreenOf(Subject s) {
    switch (s) {
        case ours:
            return FirstScreen{{std::string(DOGRUN_BIN_DIR) + "/DOGRUN2"}, "Proudly Presents"};
        case calculator:
            return FirstScreen{{std::string(DOGRUN_BIN_DIR) + "/oddcal"}, "RETURN TO HANDICAPPER"};
        case nano:
            if (!OnPath("nano")) return std::nullopt;
            return FirstScreen{{"nano", "--ignorercfiles", "race.txt"}, "Exit"};
        case dialog:
            if (!OnPath("dialog")) return std::nullopt;
            return FirstScreen{{"dialog", "--menu", "MENU", "14", "44", "4", "1", "HANDICAP A RACE",
                                "2", "SET MONITOR TYPE", "3", "THE STAKEWISE", "4",
                                "QUIT THE PROGRAM"},
                               "QUIT THE PROGRAM"};
    }
    return std::nullopt;
}

// Sends `key` and counts the bytes of the answer; the time until its last byte is the
// iteration's time.
std::size_t Answer(PtyProgram& p, std::string_view key, benchmark::State& state) {
    const auto sent = PtyProgram::Clock::now();
    p.send(key);
    const std::size_t bytes = p.settle(kQuiet);
    state.SetIterationTime(
        std::chrono::duration<double>(bytes ? p.lastByte() - sent : 0ns).count());
    return bytes;
}

void Report(benchmark::State& state, Subject s, double bytes) {
    state.SetLabel(kNames[s]);
    state.counters["bytes"] = benchmark::Counter(bytes, benchmark::Counter::kAvgIterations);
}

// Characters typed one at a time into a field (the handicapper) or a file (nano).
void BytesPerTypedCharacter(benchmark::State& state) {
    const auto s = static_cast<Subject>(state.range(0));
    testing_support::TempDir dir;
    auto p = Start(s, dir, state);
    if (!p) return;
    if (s == ours) {
        p->send("\r");
        p->waitFor("RACE INFORMATION", 5s);
        p->settle(kQuiet);
    }
    std::size_t bytes = 0, n = 0;
    for (auto _ : state) bytes += Answer(*p, kTyped.substr(n++ % kTyped.size(), 1), state);
    Report(state, s, static_cast<double>(bytes));
}
BENCHMARK(BytesPerTypedCharacter)
    ->Arg(ours)
    ->Arg(nano)
    ->Iterations(kTyped.size())
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The bar of a menu of four items, down to the last and up to the first again.
void BytesPerBarMove(benchmark::State& state) {
    const auto s = static_cast<Subject>(state.range(0));
    testing_support::TempDir dir;
    auto p = Start(s, dir, state);
    if (!p) return;
    std::size_t bytes = 0, n = 0;
    for (auto _ : state) bytes += Answer(*p, n++ % 6 < 3 ? kDown : kUp, state);
    Report(state, s, static_cast<double>(bytes));
}
BENCHMARK(BytesPerBarMove)
    ->Arg(ours)
    ->Arg(dialog)
    ->Iterations(18)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// A new screen over the whole of the old: the race form over the main menu, nano's help over
// its editor, dialog's message box over its menu. Also in tmux's own terminal type, which
// cannot erase in a colour nor repeat a character.
const char* const kTerms[] = {"xterm-256color", "tmux-256color"};

void BytesPerFullScreenChange(benchmark::State& state) {
    const auto s = static_cast<Subject>(state.range(0));
    const std::string term = kTerms[state.range(1)];
    testing_support::TempDir dir;
    std::unique_ptr<PtyProgram> p;
    std::size_t bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!p) p = Start(s, dir, state, term);
        if (!p) return;
        state.ResumeTiming();
        bytes += Answer(*p, s == nano ? "\x07" : "\r", state);
        state.PauseTiming();
        // Back to where the change starts: nano closes its help; the handicapper leaves the
        // race unbegun; dialog has ended and starts again.
        if (s == nano) {
            p->send("\x18");
        } else if (s == ours) {
            for (const char* key : {"\x1b", "n", "y", "n"}) {
                p->settle(kQuiet);
                p->send(key);
            }
        } else {
            p.reset();
        }
        if (p) p->settle(kQuiet);
        state.ResumeTiming();
    }
    Report(state, s, static_cast<double>(bytes));
    state.SetLabel(std::string(kNames[s]) + " " + term);
}
BENCHMARK(BytesPerFullScreenChange)
    ->ArgsProduct({{ours, nano, dialog}, {0, 1}})
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Processor time over ten seconds of waiting for a key at the first screen, and the peak
// memory by then.
void IdleAtKeyWait(benchmark::State& state) {
    const auto s = static_cast<Subject>(state.range(0));
    testing_support::TempDir dir;
    auto p = Start(s, dir, state);
    if (!p) return;
    double cpu = 0;
    for (auto _ : state) {
        const auto before = p->cpuTime();
        p->settle(kIdle);
        cpu = std::chrono::duration<double>(p->cpuTime() - before).count();
        state.SetIterationTime(std::chrono::duration<double>(kIdle).count());
    }
    state.SetLabel(kNames[s]);
    state.counters["cpu_percent"] = 100 * cpu / std::chrono::duration<double>(kIdle).count();
    state.counters["peak_kB"] = static_cast<double>(p->peakResidentKb());
    // Our programs' sound child: a process of its own, most of its pages shared with the
    // program's.
    for (const pid_t child : testing_support::ChildrenOf(p->pid()))
        state.counters["sound_child_peak_kB"] = static_cast<double>(PtyProgram::PeakResidentKbOf(child));
}
BENCHMARK(IdleAtKeyWait)
    ->Arg(ours)
    ->Arg(nano)
    ->Arg(dialog)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

// The handicapper's title: two windows, a tune and the waits between them, start to menu.
void IdleThroughTheTitle(benchmark::State& state) {
    double cpu = 0, wall = 0;
    for (auto _ : state) {
        testing_support::TempDir dir;
        dir.write("cap.cfg", "C\r\n");
        PtyProgram p({std::string(DOGRUN_BIN_DIR) + "/DOGRUN2"}, dir.path());
        if (!p.waitFor("QUIT THE PROGRAM", 30s)) {
            state.SkipWithError("the menu did not come");
            return;
        }
        cpu = std::chrono::duration<double>(p.cpuTime()).count();
        wall = std::chrono::duration<double>(p.found() - p.started()).count();
        state.SetIterationTime(wall);
    }
    state.SetLabel(kNames[ours]);
    state.counters["cpu_ms"] = 1000 * cpu;
    state.counters["cpu_percent"] = 100 * cpu / wall;
}
BENCHMARK(IdleThroughTheTitle)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// Before the handicapper's first title window shows, what it covers is saved cell by cell at
// the display's pace: 8 rows of 42 cells (the window and its shadow), 64 microseconds a cell.
constexpr auto kFirstWindowSave = 8 * 42 * std::chrono::microseconds(64);

// From the start of the program to its first screen: the handicapper's first title window as
// it begins to grow (the save before it, its growing and the title's waits are the program's
// own pace, counted apart), nano's editor, dialog's menu.
void StartToFirstScreen(benchmark::State& state) {
    const auto s = static_cast<Subject>(state.range(0));
    auto first = FirstScreenOf(s);
    if (!first) {
        state.SkipWithError("not installed; `make bench` installs nano and dialog");
        return;
    }
    if (s == ours) first->shows = "\xe2\x95\x94";  // the corner of the first window's frame
    double net = 0;
    for (auto _ : state) {
        testing_support::TempDir dir;
        dir.write("cap.cfg", "C\r\n");
        PtyProgram p(first->argv, dir.path());
        if (!p.waitFor(first->shows, 10s)) {
            state.SkipWithError("the first screen did not come");
            return;
        }
        const auto wall = p.found() - p.started();
        state.SetIterationTime(std::chrono::duration<double>(wall).count());
        net +=
            std::chrono::duration<double, std::milli>(wall - (s == ours ? kFirstWindowSave : 0ns))
                .count();
    }
    state.SetLabel(kNames[s]);
    state.counters["without_pace_ms"] = benchmark::Counter(net, benchmark::Counter::kAvgIterations);
}
BENCHMARK(StartToFirstScreen)
    ->Arg(ours)
    ->Arg(nano)
    ->Arg(dialog)
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Every byte from the start to the first screen, in the two terminal types: tmux's own has
// neither an erase in a colour nor a repeat.
void BytesToTheFirstScreen(benchmark::State& state) {
    const auto s = static_cast<Subject>(state.range(0));
    const std::string term = kTerms[state.range(1)];
    const auto first = FirstScreenOf(s);
    if (!first) {
        state.SkipWithError("not installed; `make bench` installs nano and dialog");
        return;
    }
    std::size_t bytes = 0;
    for (auto _ : state) {
        testing_support::TempDir dir;
        dir.write("cap.cfg", "C\r\n");
        PtyProgram p(first->argv, dir.path(), term);
        if (!p.waitFor(first->shows, 10s)) {
            state.SkipWithError("the first screen did not come");
            return;
        }
        p.settle(kQuiet);
        bytes = p.output().size();
        state.SetIterationTime(std::chrono::duration<double>(p.lastByte() - p.started()).count());
    }
    state.SetLabel(std::string(kNames[s]) + " " + term);
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BytesToTheFirstScreen)
    ->ArgsProduct({{ours, calculator, nano, dialog}, {0, 1}})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The instructions a subject runs from its start to its menu (nano: its editor), counted by
// callgrind in both terminal types: the program is ended by a signal once the menu is there,
// which callgrind counts to the end. The handicapper's title is a wait and costs no
// instructions of its own, but where its window's growing falls between the flushes moves with
// the machine's pace: the median of five runs is taken. Our programs' sound child, which
// callgrind follows into its own file, is counted apart: it runs beside the program, on a
// processor of its own where there is one.
struct Instructions {
    double program = 0, child = 0;
};

std::optional<Instructions> CountInstructions(const std::string& valgrind,
                                              const FirstScreen& first, const std::string& term) {
    testing_support::TempDir dir;
    dir.write("cap.cfg", "C\r\n");
    std::vector<std::string> argv = {valgrind, "--tool=callgrind", "--log-file=/dev/null",
                                     "--callgrind-out-file=" + (dir / "counts.%p").string()};
    argv.insert(argv.end(), first.argv.begin(), first.argv.end());
    PtyProgram p(argv, dir.path(), term);
    if (!p.waitFor(first.shows, 60s)) return std::nullopt;
    p.settle(kQuiet);
    const std::string own = "counts." + std::to_string(p.pid());
    p.stop(SIGTERM);
    Instructions counted;
    for (const auto& file : std::filesystem::directory_iterator(dir.path())) {
        const std::string name = file.path().filename().string();
        if (name.rfind("counts.", 0) != 0) continue;
        // The counts file sums its events on a line "summary: <instructions>".
        const std::string counts = dir.read(name);
        const std::size_t at = counts.find("\nsummary: ");
        if (at == std::string::npos) continue;
        (name == own ? counted.program : counted.child) +=
            std::strtod(counts.c_str() + at + 10, nullptr);
    }
    if (counted.program == 0) return std::nullopt;
    return counted;
}

void InstructionsToTheMenu(benchmark::State& state) {
    const auto s = static_cast<Subject>(state.range(0));
    const std::string term = kTerms[state.range(1)];
    auto first = FirstScreenOf(s);
    const auto valgrind = OnPath("valgrind");
    if (!first || !valgrind) {
        state.SkipWithError("not installed; `make bench` installs valgrind, nano and dialog");
        return;
    }
    if (s == ours) first->shows = "QUIT THE PROGRAM";
    constexpr std::size_t kRuns = 5;
    std::vector<Instructions> runs;
    for (auto _ : state) {
        runs.clear();
        for (std::size_t n = 0; n < kRuns; ++n) {
            const auto counted = CountInstructions(*valgrind, *first, term);
            if (!counted) {
                state.SkipWithError("the menu did not come under callgrind, or no counts");
                return;
            }
            runs.push_back(*counted);
        }
        state.SetIterationTime(1);
    }
    std::ranges::sort(runs, {}, &Instructions::program);
    state.SetLabel(std::string(kNames[s]) + " " + term);
    state.counters["instructions_M"] = runs[kRuns / 2].program / 1e6;
    state.counters["fewest_M"] = runs.front().program / 1e6;
    state.counters["most_M"] = runs.back().program / 1e6;
    if (runs[kRuns / 2].child > 0) state.counters["sound_child_M"] = runs[kRuns / 2].child / 1e6;
}
BENCHMARK(InstructionsToTheMenu)
    ->ArgsProduct({{ours, calculator, nano, dialog}, {0, 1}})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

}  // namespace
