#pragma once
// Waiting on a printer: a file or device that takes bytes at its own pace, or the answer of the
// print system. Such a wait sleeps in the operating system as the key waits do, and a signal
// that is to stop the program ends it at once, so that nothing a printer does can hold the
// program against Ctrl-C, SIGTERM or a closed terminal.
#include <chrono>
#include <string>

#include "pc/clock.h"

namespace pc::terminal {

using DeviceTime = std::chrono::steady_clock::time_point;

enum class DeviceWait { ready, timedOut, stopped };

// Waits until `fd` is ready for `events` (POLLIN, POLLOUT; an error or a hang-up counts as
// ready, for the next read or write to tell), until `until`, or until a stop signal. With `fd`
// -1 it only sleeps.
DeviceWait WaitForDevice(int fd, short events, DeviceTime until);

// A limit of such waits in a message: "30 seconds", "1 second".
std::string SecondsText(Duration d);

}  // namespace pc::terminal
