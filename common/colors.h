#pragma once
// Colours of the two programs: the monitor kind, the colour set chosen from it, and the
// attribute byte of a colour pair.
#include <cstdint>

namespace common {

enum class MonitorKind { monochrome, colour };

struct ColorSet {
    int textFore = 15;
    int textBack = 0;
    int borderColor = 0;
};

// Bright white on blue with a blue border for a colour monitor, bright white on black for
// a monochrome one.
constexpr ColorSet ColorSetFor(MonitorKind kind) {
    return kind == MonitorKind::colour ? ColorSet{15, 1, 1} : ColorSet{15, 0, 0};
}

// The attribute byte of a colour pair: foreground + 16 x background, and 112 more for a
// blinking foreground of 16 to 31 (which thus sets the blink bit). Nothing is clipped: a
// background of 8 or more sets the blink bit too, where pc::ClippedAttribute, the console's
// COLOR, uses it modulo 8. Within the ranges both give the same byte.
constexpr std::int16_t MKATTR(int fore, int back) {
    return static_cast<std::int16_t>(fore + 16 * back + (fore > 15 ? 112 : 0));
}

}  // namespace common
