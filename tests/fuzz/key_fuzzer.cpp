// libFuzzer entry: arbitrary bytes as a key stream through both programs on a headless PC,
// with the tour's checks (cursor on the screen, every form field as long as its field, no
// wait between keys longer than the programs have). A failed check is a crash for the fuzzer.
// An odd first byte takes the rest as a terminal's bytes, through the terminal's key decoder
// (keys.dict holds the sequences terminals send); an even one as the PC's keys.
#include <cstdio>
#include <cstdlib>

#include "tests/soak/key_tour.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const testing_support::TourFigures f =
        (data[0] & 1) ? testing_support::RunTerminalKeyTour(data + 1, size - 1)
                      : testing_support::RunKeyTour(data + 1, size - 1);
    if (!f.failure.empty()) {
        std::fprintf(stderr, "tour check failed: %s\n", f.failure.c_str());
        std::abort();
    }
    return 0;
}
