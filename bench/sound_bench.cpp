// What the sound costs: starting the sound's child until its device is open, and letting it go
// (ALSA's null device, a configuration with no default device, and this machine's own sound);
// how soon a tone asked for reaches the device; and the processor time through the
// handicapper's title while its tune plays into the null device, the program's and its sound
// child's.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "bench/pty_program.h"
#include "pc/terminal/sound_child.h"
#include "tests/support/processes.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace std::chrono_literals;
using pc::terminal::SoundChild;

enum Device { nullDevice, noDevice, thisMachine };
const char* const kDeviceNames[] = {"null device", "no default device", "this machine's sound"};

// Gives ALSA a configuration for what follows, and takes it back after.
class AlsaConfiguration {
public:
    explicit AlsaConfiguration(const std::string& config) {
        dir_.write("asound.conf", config);
        ::setenv("ALSA_CONFIG_PATH", (dir_ / "asound.conf").c_str(), 1);
    }
    ~AlsaConfiguration() { ::unsetenv("ALSA_CONFIG_PATH"); }
    const testing_support::TempDir& dir() const { return dir_; }

private:
    testing_support::TempDir dir_;
};

std::string ConfigFor(Device device) {
    return device == nullDevice ? "pcm.!default { type null }\n" : "pcm.other { type null }\n";
}

// Waits for the child to tell whether its device opened.
SoundChild::State Told(SoundChild& child) {
    for (;;) {
        const SoundChild::State state = child.heed();
        if (state != SoundChild::State::starting) return state;
        pollfd from{child.answerDescriptor(), POLLIN, 0};
        if (::poll(&from, 1, 5000) == 0) return state;
    }
}

// The sound's child started and its device opened, as a program does once a run, then let go;
// ALSA reads its configuration afresh each time, as at a program's start. The time to the
// child's answer is the part before the device plays.
void StartSoundChild(benchmark::State& state) {
    const auto device = static_cast<Device>(state.range(0));
    std::optional<AlsaConfiguration> config;
    if (device != thisMachine) config.emplace(ConfigFor(device));
    double answerMs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto child = SoundChild::Start("default");
        if (!child) {
            state.SkipWithError("no child process");
            return;
        }
        Told(*child);
        answerMs =
            1000 * std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        child.reset();
    }
    state.SetLabel(kDeviceNames[device]);
    state.counters["answer_ms"] = answerMs;
}
BENCHMARK(StartSoundChild)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// From a tone asked for to its first sample written by ALSA into a pipe that the benchmark
// reads (ALSA's file plugin over the null device): the way through the sound's child. The
// device then plays it the stream's lead behind, plus its own latency.
void ToneReachesTheDevice(benchmark::State& state) {
    std::signal(SIGPIPE, SIG_IGN);
    testing_support::TempDir dir;
    const std::string fifo = (dir / "samples").string();
    ::mkfifo(fifo.c_str(), 0600);
    const int samples = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    AlsaConfiguration config("pcm.!default { type file slave.pcm { type null } file \"" + fifo +
                             "\" format raw }\n");
    auto child = SoundChild::Start("default");
    if (!child || Told(*child) != SoundChild::State::open) {
        state.SkipWithError("the device did not open");
        return;
    }
    for (auto _ : state) {
        const auto asked = std::chrono::steady_clock::now();
        const pc::Note tone{800, 50ms, {}};
        child->play({&tone, 1}, asked);
        bool heard = false;
        while (!heard) {
            pollfd in{samples, POLLIN, 0};
            if (::poll(&in, 1, 1000) <= 0) break;
            std::int16_t buf[4096];
            const ssize_t n = ::read(samples, buf, sizeof buf);
            for (ssize_t i = 0; i < n / 2 && !heard; ++i) heard = buf[i] != 0;
        }
        const auto reached = std::chrono::steady_clock::now();
        if (!heard) {
            state.SkipWithError("the tone never reached the device");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(reached - asked).count());
        // The rest of the tone, and a new run of sound for the next one.
        for (auto until = asked + 100ms; std::chrono::steady_clock::now() < until;) {
            char drain[8192];
            if (::read(samples, drain, sizeof drain) <= 0) ::usleep(1000);
        }
    }
    child.reset();
    ::close(samples);
}
BENCHMARK(ToneReachesTheDevice)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

// The title with its tune played, start to menu, against the same without a device.
void TitleWithSound(benchmark::State& state) {
    const auto device = static_cast<Device>(state.range(0));
    AlsaConfiguration config(ConfigFor(device));
    double cpu = 0, childCpu = 0;
    for (auto _ : state) {
        testing_support::TempDir dir;
        dir.write("cap.cfg", "C\r\n");
        bench::PtyProgram p({std::string(DOGRUN_BIN_DIR) + "/DOGRUN2"}, dir.path());
        if (!p.waitFor("QUIT THE PROGRAM", 30s)) {
            state.SkipWithError("the menu did not come");
            return;
        }
        cpu = std::chrono::duration<double>(p.cpuTime()).count();
        childCpu = 0;
        for (const pid_t child : testing_support::ChildrenOf(p.pid()))
            childCpu += std::chrono::duration<double>(bench::PtyProgram::CpuTimeOf(child)).count();
        state.SetIterationTime(std::chrono::duration<double>(p.found() - p.started()).count());
    }
    state.SetLabel(kDeviceNames[device]);
    state.counters["cpu_ms"] = 1000 * cpu;
    state.counters["child_cpu_ms"] = 1000 * childCpu;
}
BENCHMARK(TitleWithSound)
    ->Arg(nullDevice)
    ->Arg(noDevice)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

}  // namespace
