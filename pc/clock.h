#pragma once
// Time on the PC. Every wait of the programs goes through the Clock, so a test can run them
// in virtual time. Durations are std::chrono types throughout.
#include <chrono>

namespace pc {

using Duration = std::chrono::nanoseconds;
// The PC timer ticks 18.2 times a second.
using Ticks = std::chrono::duration<double, std::ratio<10, 182>>;
// A cell written while waiting for the retrace of a colour adapter costs about one scan line.
inline constexpr Duration kCellTime = std::chrono::microseconds(64);

template <class Rep, class Period>
constexpr Duration ToDuration(std::chrono::duration<Rep, Period> d) {
    return std::chrono::round<Duration>(d);
}

class Clock {
public:
    virtual ~Clock() = default;
    // Waits, with the display brought up to date first.
    virtual void wait(Duration d) = 0;
    // Accounts for `cells` cells written in step with the display.
    virtual void paceCells(int cells) = 0;
    // Time since the PC started.
    virtual Duration now() const = 0;
};

}  // namespace pc
