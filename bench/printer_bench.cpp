// How long a printer that takes nothing holds the program once a stop signal comes (Ctrl-C,
// SIGTERM, a closed terminal): from the signal to the end of the wait, for printout.txt as a
// full pipe that nothing reads, and for a print server that takes the connection and never
// answers. Each stop runs in a process of its own, as a noted stop signal stays noted.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>

#include "pc/terminal/printout_file.h"
#include "pc/terminal/signals.h"
#include "pc/terminal/system_printer.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

enum Stalled { kPipe, kPrintServer };

// A print server that takes connections and never says a word.
int SilentServer(const std::filesystem::path& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, 4) != 0)
        return -1;
    return fd;
}

// In a child: the stalled print, the signal 200 ms into it; the microseconds from the signal
// to the end of the wait, or -1.
long long StopOnce(Stalled stalled, const testing_support::TempDir& dir) {
    std::string why;
    if (!pc::terminal::InstallSignalHandlers(why)) return -1;
    Clock::time_point signalled;
    std::thread stopper([&] {
        std::this_thread::sleep_for(200ms);
        signalled = Clock::now();
        ::kill(::getpid(), SIGTERM);
    });
    if (stalled == kPipe) {
        pc::terminal::AppendToPrintout(dir / "printout.txt", std::string(1 << 20, 'x'), 30s);
    } else {
        // A server of this stop's own: the connections of the stops before fill no queue.
        const std::filesystem::path socket = dir / ("cups-" + std::to_string(::getpid()));
        if (SilentServer(socket) < 0) return -1;
        ::setenv("CUPS_SERVER", socket.c_str(), 1);
        ::unsetenv("PRINTER");
        ::setenv("LPDEST", "office", 1);  // a default named, so the silence is waited on
        pc::terminal::SystemPrinter printer(dir.path());
        printer.print("Trifecta", "A\r\n");
    }
    const auto ended = Clock::now();
    stopper.join();
    return std::chrono::duration_cast<std::chrono::microseconds>(ended - signalled).count();
}

void StopWhilePrinting(benchmark::State& state) {
    const auto stalled = static_cast<Stalled>(state.range(0));
    testing_support::TempDir dir;
    int reader = -1;
    if (stalled == kPipe) {
        ::mkfifo((dir / "printout.txt").c_str(), 0644);
        reader = ::open((dir / "printout.txt").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    }
    for (auto _ : state) {
        int answer[2];
        if (::pipe(answer) != 0) {
            state.SkipWithError("no pipe");
            break;
        }
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(answer[0]);
            const long long us = StopOnce(stalled, dir);
            [[maybe_unused]] const ssize_t n = ::write(answer[1], &us, sizeof us);
            ::_exit(0);
        }
        ::close(answer[1]);
        long long us = -1;
        const bool got = ::read(answer[0], &us, sizeof us) == static_cast<ssize_t>(sizeof us);
        ::close(answer[0]);
        ::waitpid(pid, nullptr, 0);
        if (!got || us < 0) {
            state.SkipWithError("the stalled print did not run");
            break;
        }
        state.SetIterationTime(static_cast<double>(us) / 1e6);
    }
    if (reader >= 0) ::close(reader);
}
BENCHMARK(StopWhilePrinting)
    ->ArgName("printServer")
    ->Arg(kPipe)
    ->Arg(kPrintServer)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

}  // namespace
