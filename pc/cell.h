#pragma once
// One character cell of the PC text screen: a code page 437 character and its attribute byte
// (bits 0-3 foreground, 4-6 background, 7 blink).
#include <cstdint>

namespace pc {

inline constexpr int kRows = 25;
inline constexpr int kCols = 80;
inline constexpr int kCells = kRows * kCols;

struct Cell {
    std::uint8_t ch = ' ';
    std::uint8_t attr = 7;
    friend bool operator==(const Cell&, const Cell&) = default;
};

}  // namespace pc
