#include "pc/terminal/device_wait.h"

#include <poll.h>

#include <algorithm>

#include "pc/terminal/signals.h"

namespace pc::terminal {

DeviceWait WaitForDevice(int fd, short events, DeviceTime until) {
    for (;;) {
        if (StopSignal() != 0) return DeviceWait::stopped;
        const auto left = until - std::chrono::steady_clock::now();
        if (left <= DeviceTime::duration::zero()) return DeviceWait::timedOut;
        // Whole milliseconds, rounded up, so that a wait never ends just before its time.
        const auto ms = std::chrono::ceil<std::chrono::milliseconds>(left).count();
        pollfd fds[2] = {{fd, events, 0}, {WakeDescriptor(), POLLIN, 0}};
        const int n = ::poll(fds, 2, static_cast<int>(std::min<long long>(ms, 60'000)));
        if (n <= 0) continue;  // a signal or the time: both looked at above
        if (fds[1].revents) DrainWake();
        if (fds[0].revents) return DeviceWait::ready;
    }
}

std::string SecondsText(Duration d) {
    const auto n = std::chrono::duration_cast<std::chrono::seconds>(d).count();
    return std::to_string(n) + (n == 1 ? " second" : " seconds");
}

}  // namespace pc::terminal
