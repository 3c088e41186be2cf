// Pastes into the menus of both programs, each run in a pseudo-terminal of 80 by 25,
// xterm-256color, UTF-8: 200 keys that the menu refuses and then a choice, timed from the paste
// to the chosen screen; and 4 MB of refused keys at the handicapper's menu, with the time it
// takes to read them, the processor time and the peak memory.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/pty_program.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace std::chrono_literals;
using bench::PtyProgram;

struct Menu {
    const char* program;
    const char* ready;   // the menu's last line
    const char* chosen;  // the first screen of its choice 1
};
constexpr Menu kMenus[] = {
    {"DOGRUN2", "QUIT THE PROGRAM", "RACE INFORMATION"},
    {"oddcal", "RETURN TO HANDICAPPER", "ESTIMATED PAYOFF ON $2 WAGER"},
};

// The program started in `dir` and waiting at its menu; nullptr, the benchmark failed, when it
// does not get there.
std::unique_ptr<PtyProgram> AtMenu(const Menu& m, const testing_support::TempDir& dir,
                                   benchmark::State& state) {
    dir.write("cap.cfg", "C\r\n");
    auto p = std::make_unique<PtyProgram>(
        std::vector<std::string>{std::string(DOGRUN_BIN_DIR) + "/" + m.program}, dir.path());
    if (!p->waitFor(m.ready, 30s)) {
        state.SkipWithError("the menu did not come");
        return nullptr;
    }
    p->settle(150ms);
    p->clear();
    return p;
}

// Whether the screen of choice 1 came; the benchmark fails when it does not.
bool Chosen(PtyProgram& p, const Menu& m, benchmark::State& state) {
    if (p.waitFor(m.chosen, 60s)) return true;
    state.SkipWithError("the choice was not taken");
    return false;
}

void PasteOf200RefusedKeysAndAChoice(benchmark::State& state) {
    const Menu& m = kMenus[state.range(0)];
    for (auto _ : state) {
        state.PauseTiming();
        testing_support::TempDir dir;
        auto p = AtMenu(m, dir, state);
        if (!p) return;
        state.ResumeTiming();
        const auto sent = PtyProgram::Clock::now();
        p->send(std::string(200, 'x') + "1");
        if (!Chosen(*p, m, state)) return;
        state.SetIterationTime(std::chrono::duration<double>(p->found() - sent).count());
    }
    state.SetLabel(m.program);
}
BENCHMARK(PasteOf200RefusedKeysAndAChoice)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void PasteOfFourMegabytes(benchmark::State& state) {
    const Menu& m = kMenus[0];
    double readSeconds = 0, cpuMs = 0;  // the time is that of the reading
    long peakKb = 0;
    for (auto _ : state) {
        state.PauseTiming();
        testing_support::TempDir dir;
        auto p = AtMenu(m, dir, state);
        if (!p) return;
        const auto cpuBefore = p->cpuTime();
        state.ResumeTiming();
        const auto start = PtyProgram::Clock::now();
        // The terminal takes the paste as fast as the program reads it.
        p->send(std::string(4 << 20, 'x'));
        readSeconds = std::chrono::duration<double>(PtyProgram::Clock::now() - start).count();
        // Then the menu works through the keys it kept and takes a choice.
        p->settle(500ms);
        p->send("1");
        if (!Chosen(*p, m, state)) return;
        state.SetIterationTime(readSeconds);
        cpuMs = 1000 * std::chrono::duration<double>(p->cpuTime() - cpuBefore).count();
        peakKb = p->peakResidentKb();
    }
    state.SetLabel(m.program);
    state.counters["cpu_ms"] = cpuMs;
    state.counters["peak_kB"] = static_cast<double>(peakKb);
}
BENCHMARK(PasteOfFourMegabytes)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
