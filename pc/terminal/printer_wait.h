#pragma once
// Waiting on a printer: a file or device that takes bytes at its own pace, or the answer of the
// print system. Such a wait sleeps in the operating system as the key waits do. A signal that
// is to stop the program ends it at once, so that nothing a printer does can hold the program
// against Ctrl-C, SIGTERM or a closed terminal; and Ctrl-Z hands the terminal back at once, as
// at every screen, the wait going on once the program is continued.
#include <chrono>
#include <functional>
#include <string>

#include "pc/clock.h"

namespace pc::terminal {

// What the program does for Ctrl-Z: gives the terminal back, stops until it is continued, and
// takes the terminal over again. Empty where nothing has the terminal (a test, a benchmark):
// the request is then left for the next wait for a key.
using StepAside = std::function<void()>;

// One wait on a printer, which gives the printer `limit` to get on each time. The time the
// program stood stopped by Ctrl-Z is not counted: a printer is given its time while the
// program runs.
class PrinterWait {
public:
    enum class End {
        ready,     // the printer can go on (or, for pause(), the pause is over)
        timedOut,  // the printer took nothing for the limit
        stopped,   // a stop signal came
    };

    PrinterWait(Duration limit, StepAside stepAside);

    // Waits until `fd` is ready for `events` (POLLIN, POLLOUT; an error or a hang-up counts as
    // ready, for the next read or write to tell).
    End untilReady(int fd, short events);
    // Sleeps for `d`, ending sooner at the limit.
    End pause(Duration d);
    // The printer got on: it is given the whole limit again from now.
    void progress();

private:
    using Time = std::chrono::steady_clock::time_point;
    End wait(int fd, short events, Time wake);

    Duration limit_;
    StepAside stepAside_;
    Time until_;
};

// A limit of such waits in a message: "30 seconds", "1 second".
std::string SecondsText(Duration d);

}  // namespace pc::terminal
