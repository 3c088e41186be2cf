#pragma once
// One copy to the user's default CUPS destination, through the CUPS library: the destination
// that lp would use (lpoptions -d, PRINTER, LPDEST, or the server's default), and the copy as
// one job of plain text, which CUPS lays out for whatever printer it is (form feeds start a new
// page) or passes on unchanged to a printer that takes text as it is. The library's calls may
// wait long on the network, so this runs in a child process (child_task.h), which alone loads
// the library (cups_library.h).
#include <functional>
#include <string>
#include <string_view>

namespace pc::terminal {

struct CupsOutcome {
    enum class Kind {
        printed,    // `text` is the destination's name
        noDefault,  // no default destination is set up: the copy is for printout.txt
        fault,      // `text` says why
    } kind = Kind::fault;
    std::string text;
};

// `knownDefault` is the destination the copies of this run went to so far, "" if none: with
// the server gone that is a fault, not a reason to print into the file.
CupsOutcome PrintWithCups(std::string_view title, std::string_view copy,
                          const std::string& knownDefault, const std::function<void()>& progress);

// The outcome as a line of text and back, to come out of the child process.
std::string ToText(const CupsOutcome& outcome);
CupsOutcome FromText(std::string_view text);

}  // namespace pc::terminal
