#include "pc/terminal/printer_wait.h"

#include <poll.h>

#include <algorithm>
#include <utility>

#include "pc/terminal/signals.h"

namespace pc::terminal {

PrinterWait::PrinterWait(Duration limit, StepAside stepAside)
    : limit_(limit),
      stepAside_(std::move(stepAside)),
      until_(std::chrono::steady_clock::now() + limit) {}

void PrinterWait::progress() {
    until_ = std::chrono::steady_clock::now() + limit_;
}

PrinterWait::End PrinterWait::untilReady(int fd, short events) {
    return wait(fd, events, until_);
}

PrinterWait::End PrinterWait::pause(Duration d) {
    const End end = wait(-1, 0, std::min(until_, std::chrono::steady_clock::now() + d));
    if (end == End::timedOut && std::chrono::steady_clock::now() < until_) return End::ready;
    return end;
}

PrinterWait::End PrinterWait::wait(int fd, short events, Time wake) {
    for (;;) {
        if (StopSignal() != 0) return End::stopped;
        if (stepAside_ && TakeSuspend()) {
            const Time stepped = std::chrono::steady_clock::now();
            stepAside_();
            const auto away = std::chrono::steady_clock::now() - stepped;
            until_ += away;
            wake += away;
            continue;
        }
        const auto left = wake - std::chrono::steady_clock::now();
        if (left <= Duration::zero()) return End::timedOut;
        // Whole milliseconds, rounded up, so that a wait never ends just before its time.
        const auto ms = std::chrono::ceil<std::chrono::milliseconds>(left).count();
        pollfd fds[2] = {{fd, events, 0}, {WakeDescriptor(), POLLIN, 0}};
        const int n = ::poll(fds, 2, static_cast<int>(std::min<long long>(ms, 60'000)));
        if (n <= 0) continue;  // a signal or the time: both looked at above
        if (fds[1].revents) DrainWake();
        if (fds[0].revents) return End::ready;
    }
}

std::string SecondsText(Duration d) {
    const auto n = std::chrono::duration_cast<std::chrono::seconds>(d).count();
    return std::to_string(n) + (n == 1 ? " second" : " seconds");
}

}  // namespace pc::terminal
