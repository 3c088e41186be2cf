// What the sound costs: opening the device at start (ALSA's null device, a configuration with
// no default device, and this machine's own sound), and the processor time through the
// handicapper's title while its tune plays into the null device.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench/pty_program.h"
#include "pc/terminal/alsa_sound.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace std::chrono_literals;

enum Device { nullDevice, noDevice, thisMachine };
const char* const kDeviceNames[] = {"null device", "no default device", "this machine's sound"};

// Gives ALSA a configuration of `device`'s kind for what follows, and takes it back after.
class AlsaConfiguration {
public:
    explicit AlsaConfiguration(Device device) {
        if (device == thisMachine) return;
        dir_.write("asound.conf", device == nullDevice ? "pcm.!default { type null }\n"
                                                       : "pcm.other { type null }\n");
        ::setenv("ALSA_CONFIG_PATH", (dir_ / "asound.conf").c_str(), 1);
    }
    ~AlsaConfiguration() { ::unsetenv("ALSA_CONFIG_PATH"); }

private:
    testing_support::TempDir dir_;
};

// Opening and closing the device, as a program does once a run; ALSA reads its configuration
// afresh each time, as at a program's start.
void OpenSoundDevice(benchmark::State& state) {
    const auto device = static_cast<Device>(state.range(0));
    AlsaConfiguration config(device);
    for (auto _ : state) {
        auto sound = pc::terminal::AlsaSound::Open(pc::terminal::AlsaSound::kDefaultDevice);
        benchmark::DoNotOptimize(sound);
    }
    state.SetLabel(kDeviceNames[device]);
}
BENCHMARK(OpenSoundDevice)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The title with its tune played, start to menu, against the same without a device.
void TitleWithSound(benchmark::State& state) {
    const auto device = static_cast<Device>(state.range(0));
    AlsaConfiguration config(device);
    double cpu = 0;
    for (auto _ : state) {
        testing_support::TempDir dir;
        dir.write("cap.cfg", "C\r\n");
        bench::PtyProgram p({std::string(DOGRUN_BIN_DIR) + "/DOGRUN2"}, dir.path());
        if (!p.waitFor("QUIT THE PROGRAM", 30s)) {
            state.SkipWithError("the menu did not come");
            return;
        }
        cpu = std::chrono::duration<double>(p.cpuTime()).count();
        state.SetIterationTime(std::chrono::duration<double>(p.found() - p.started()).count());
    }
    state.SetLabel(kDeviceNames[device]);
    state.counters["cpu_ms"] = 1000 * cpu;
}
BENCHMARK(TitleWithSound)
    ->Arg(nullDevice)
    ->Arg(noDevice)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

}  // namespace
