// libFuzzer entry: arbitrary bytes as a key stream through both programs on a headless PC,
// with the tour's checks (cursor on the screen, every form field as long as its field, no
// wait between keys longer than the programs have). A failed check is a crash for the fuzzer.
#include <cstdio>
#include <cstdlib>

#include "tests/soak/key_tour.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const testing_support::TourFigures f = testing_support::RunKeyTour(data, size);
    if (!f.failure.empty()) {
        std::fprintf(stderr, "tour check failed: %s\n", f.failure.c_str());
        std::abort();
    }
    return 0;
}
