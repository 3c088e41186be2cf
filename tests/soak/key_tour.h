#pragma once
// A tour of both programs on one headless PC, driven by a stream of random keys: every key of
// the PC keyboard, printable and extended, alone or typed ahead in bursts, and now and then
// what a terminal sends beyond its keys, through the terminal's key decoder. When a program
// quits it is started again; a switch starts the other one, as on the PC. At every key wait
// the tour checks what must always hold: the cursor on the screen, every form field exactly
// as long as its field, and no wait between two keys longer than the longest the programs
// have (the title sequence).
#include <chrono>
#include <cstdint>
#include <map>
#include <random>
#include <string>

#include "tests/headless/headless_pc.h"
#include "tests/support/temp_dir.h"

namespace testing_support {

struct TourFigures {
    std::uint64_t keys = 0;
    std::uint64_t starts = 0;    // program runs begun
    std::uint64_t switches = 0;  // from one program to the other
    pc::Duration virtualTime{};
    std::map<std::string, std::uint64_t> screens;  // key waits seen on each screen
    std::string failure;                           // empty when every check held
};

// Runs `keys` random keys drawn from `seed`.
TourFigures RunKeyTour(std::uint32_t seed, std::uint64_t keys);

// Turns arbitrary bytes into a key stream (for a fuzzer): each byte, or byte pair for an
// extended key, is one key.
TourFigures RunKeyTour(const std::uint8_t* data, std::size_t size);

// Takes arbitrary bytes as a terminal's (for a fuzzer) through the terminal's key decoder with
// the sequences terminals commonly send: 0xFF ends a read, 0xFE is a pause longer than the
// escape delay.
TourFigures RunTerminalKeyTour(const std::uint8_t* data, std::size_t size);

}  // namespace testing_support
