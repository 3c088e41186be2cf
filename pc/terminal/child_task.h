#pragma once
// Work that may hang in a library (the print system's, which waits on the network), done in a
// child process of its own. The child tells of its progress and gives its answer through a
// pipe, which this program waits on as on a printer (printer_wait.h): a stop signal ends the
// wait at once, Ctrl-Z hands the terminal back meanwhile (`stepAside`), and a child that tells
// nothing for `quietLimit` is given up. Either way the child is ended and nothing of it stays
// behind.
#include <functional>
#include <string>

#include "pc/clock.h"
#include "pc/terminal/printer_wait.h"

namespace pc::terminal {

struct ChildAnswer {
    enum class End {
        answered,  // `text` is what the work gave
        quiet,     // nothing was heard of it for the limit
        stopped,   // a stop signal came first
        failed,    // it could not be started, or ended without an answer; `text` says why
    } end = End::failed;
    std::string text;
};

// `work` runs in the child, where it calls `progress` whenever it has got on, and gives its
// answer. The child has the signals in their usual state, no terminal, and ends with the work.
ChildAnswer RunInChild(
    const std::function<std::string(const std::function<void()>& progress)>& work,
    Duration quietLimit, const StepAside& stepAside);

}  // namespace pc::terminal
