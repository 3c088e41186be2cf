#pragma once
// The printer on the first parallel port, as the programs use it: one printed copy of a report
// or one printed selection at a time, handed over whole as one job. Where the job goes is the
// backend's: a print system, a file, or a record for the tests.
#include <cstddef>
#include <string>
#include <string_view>

namespace pc {

// The most a printer's fault takes, so that it fits a row with a blank at either side.
inline constexpr std::size_t kPrinterFaultWidth = 76;

struct PrintResult {
    bool printed = false;
    std::string where;  // printed: where the copy went, in a few words ("Printed on PDF")
    std::string why;    // not printed: the fault, in a line the program shows (a file named
                        // with its directory, within kPrinterFaultWidth)
};

class Printer {
public:
    virtual ~Printer() = default;
    // Prints the bytes of one copy (lines ended by CR LF) as a job named `title`. A copy that
    // fails leaves nothing of itself behind, so that it can be printed again whole.
    virtual PrintResult print(std::string_view title, std::string_view bytes) = 0;
};

}  // namespace pc
