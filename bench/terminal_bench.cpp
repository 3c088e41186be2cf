// What the terminal costs: the bytes sent for one typed character in a field and for
// a repaint of the whole screen (counted through a pipe in place of the terminal), and the
// time the screen manager takes to paint a full screen.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "common/colors.h"
#include "pc/terminal/terminal_view.h"
#include "pc/terminal/terminal_pc.h"
#include "pc/terminal/terminal_session.h"
#include "screen/window_stack.h"
#include "screen_manager/screen_manager.h"

namespace {

using pc::terminal::TerminalView;
using pc::terminal::TerminalSession;

constexpr const char* kTerminals[] = {"xterm-256color", "screen"};

// The terminal view writing into a pipe whose bytes are counted and thrown away.
class CountedTerminal {
public:
    explicit CountedTerminal(const char* type) {
        ::setenv("LINES", "25", 1);
        ::setenv("COLUMNS", "80", 1);
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) std::abort();
        ::fcntl(fds[0], F_SETFL, O_NONBLOCK);
        ::fcntl(fds[1], F_SETPIPE_SZ, 1 << 20);  // room for a whole repaint before it is read
        readEnd_ = fds[0];
        out_ = ::fdopen(fds[1], "w");
        in_ = std::fopen("/dev/null", "r");
        std::string why;
        session_ = TerminalSession::Open(type, out_, in_, why);
        if (!session_) std::abort();
        view_ = std::make_unique<TerminalView>(session_->capabilities(), session_->utf8(), fileno(out_));
        take();
    }
    ~CountedTerminal() {
        view_.reset();
        session_.reset();
        std::fclose(out_);
        std::fclose(in_);
        ::close(readEnd_);
    }
    TerminalView& view() { return *view_; }
    TerminalSession& session() { return *session_; }
    // The bytes sent since the last call.
    std::size_t take() {
        std::size_t n = 0;
        char buf[65536];
        for (ssize_t got; (got = ::read(readEnd_, buf, sizeof buf)) > 0;)
            n += static_cast<std::size_t>(got);
        return n;
    }

private:
    int readEnd_;
    std::FILE* out_;
    std::FILE* in_;
    std::unique_ptr<TerminalSession> session_;
    std::unique_ptr<TerminalView> view_;
};

void PaintTestScreen(pc::VideoMemory& video) {
    screen_manager::ScreenManager manager(video);
    manager.load("dogrun2");
    manager.show("test");
}

// A digit typed into a field of four places on the test screen: one cell changes and the
// cursor moves on.
void TypedCharacterBytes(benchmark::State& state) {
    CountedTerminal terminal(kTerminals[state.range(0)]);
    pc::VideoMemory video;
    PaintTestScreen(video);
    video.cursor().visible = true;
    video.cursor().row = 12;
    terminal.view().flush(video);
    terminal.take();
    std::size_t bytes = 0;
    int n = 0;
    for (auto _ : state) {
        const int place = n % 4;
        video.set(12, 30 + place, pc::Cell{static_cast<std::uint8_t>('0' + n % 10), 0x70});
        video.cursor().col = 30 + (place + 1) % 4;
        terminal.view().flush(video);
        bytes += terminal.take();
        ++n;
    }
    state.SetLabel(kTerminals[state.range(0)]);
    state.counters["bytes"] =
        benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(TypedCharacterBytes)->DenseRange(0, 1);

// Every cell changes: the test screen and a screen of another character and colour, in turn.
void FullRepaintBytes(benchmark::State& state) {
    CountedTerminal terminal(kTerminals[state.range(0)]);
    pc::VideoMemory test, shade;
    PaintTestScreen(test);
    for (int i = 0; i < pc::kCells; ++i) shade.setCell(i, pc::Cell{176, 0x13});
    pc::VideoMemory video;
    std::size_t bytes = 0;
    int n = 0;
    for (auto _ : state) {
        const pc::VideoMemory& next = n++ % 2 ? shade : test;
        for (int i = 0; i < pc::kCells; ++i) video.setCell(i, next.cell(i));
        terminal.view().flush(video);
        bytes += terminal.take();
    }
    state.SetLabel(kTerminals[state.range(0)]);
    state.counters["bytes"] =
        benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(FullRepaintBytes)->DenseRange(0, 1);

void ScreenManagerPaint(benchmark::State& state) {
    pc::VideoMemory video;
    screen_manager::ScreenManager manager(video);
    manager.load("dogrun2");
    for (auto _ : state) {
        manager.show("test");
        benchmark::DoNotOptimize(video.cell(0));
        video.clearChanges();
    }
}
BENCHMARK(ScreenManagerPaint);

// The screen manager's screen over a full screen of something else, through to the bytes.
void ScreenManagerPaintAndShow(benchmark::State& state) {
    CountedTerminal terminal(kTerminals[0]);
    pc::VideoMemory video;
    screen_manager::ScreenManager manager(video);
    manager.load("dogrun2");
    for (auto _ : state) {
        for (int i = 0; i < pc::kCells; ++i) video.setCell(i, pc::Cell{' ', 7});
        terminal.view().flush(video);
        manager.show("test");
        terminal.view().flush(video);
        terminal.take();
    }
}
BENCHMARK(ScreenManagerPaintAndShow);

// The title window of the handicapper, 7 by 40, growing from its centre at the pace of a
// colour adapter (64 microseconds a cell) in real time, with the bytes of all its steps.
void ExplodingWindow(benchmark::State& state) {
    CountedTerminal terminal(kTerminals[0]);
    pc::terminal::TerminalPc pc(terminal.session(), "/nonexistent");
    std::size_t bytes = 0;
    for (auto _ : state) {
        pc.run([](pc::Pc& p) {
            screen::WindowStack windows(p);
            windows.WOPEN(3, 6, 7, 40, common::MKATTR(7, 4), screen::kDouble, screen::kShadowLeft,
                          1);
            windows.WCENTER(1, "Quarrystone");
        });
        pc.show();
        state.PauseTiming();
        bytes += terminal.take();
        pc.console().cls();
        pc.show();
        terminal.take();
        state.ResumeTiming();
    }
    state.counters["bytes"] =
        benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(ExplodingWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
    // Box drawing is sent as UTF-8, as in a user's terminal.
    std::setlocale(LC_CTYPE, "C.UTF-8");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
