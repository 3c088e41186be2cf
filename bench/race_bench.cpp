// A whole race of 16 dogs through the handicapper on the headless PC, from the main menu to
// the printed report and back to the menu: the time it takes, and the time per keystroke.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "handicapper/handicapper.h"
#include "tests/headless/headless_pc.h"
#include "tests/support/temp_dir.h"

namespace {

// Every key of the race: the race form, its questions, 16 dog forms with theirs, one printed
// copy of the report, and the key back to the menu.
void ScriptTheRace(pc::headless::HeadlessPc& pc) {
    pc.type("1");
    pc.type("SARATOGA");
    pc.key("\r");
    pc.type("112087");
    pc.key("\x1b");
    pc.type("YY");
    for (int dog = 1; dog <= 16; ++dog) {
        pc.type(std::to_string(dog % 10) + " DOG NUMBER " + std::to_string(dog));
        pc.key("\r");
        // Time, classes, box, remarks, first turns, favourite and kennel, last race, shipper.
        pc.type(std::to_string(3000 + 37 * dog) + "23" + std::to_string(1 + dog % 8) + "20" +
                "1235" + "NY" + "111087" + "N");
        pc.key("\x1b");
        pc.type("YYY");                 // finished, correct, added
        pc.type(dog < 16 ? "Y" : "x");  // another dog; after the 16th, any key
    }
    pc.type("Yx");  // print a copy, the printer is ready
    pc.type("Nx");  // no other copy, back to the menu
}

void WholeRaceOf16Dogs(benchmark::State& state) {
    testing_support::TempDir dir;
    dir.write("cap.cfg", "C\r\n");
    std::size_t keys = 0;
    for (auto _ : state) {
        // Each race is the first of its day: the card of the last one would be offered.
        std::filesystem::remove_all(dir / "races");
        pc::headless::HeadlessPc pc(dir.path());
        handicapper::Handicapper program(pc);
        ScriptTheRace(pc);
        const pc::Ending ending = pc.run([&](pc::Pc&) { program.run(); });
        if (ending.kind != pc::Ending::Kind::scriptEnd || pc.keysLeft() != 0 ||
            pc.printJobs().size() != 1 ||
            pc.printJobs()[0].find("6 DOG NUMBER 16") == std::string::npos) {
            state.SkipWithError("the race did not go through to the printed report");
            return;
        }
        keys = pc.keysRead();
    }
    state.counters["keys"] = static_cast<double>(keys);
    state.counters["per_key"] = benchmark::Counter(
        static_cast<double>(keys),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(WholeRaceOf16Dogs)->Unit(benchmark::kMillisecond);

}  // namespace
