#pragma once
// The printer of this system. A copy goes as text to the user's default CUPS destination
// where one is set up (cups_job.h); with none at all its exact bytes are added to the end of
// printout.txt in the program's directory (printout_file.h). A default that is set up but
// cannot be reached is a fault, never a silent copy into the file.
//
// Every wait of printing ends at once on a stop signal, Ctrl-Z hands the terminal back meanwhile
// by `stepAside` (printer_wait.h), and a printer or print server that takes nothing for
// `stallLimit` while the program runs is a fault.
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

#include "pc/clock.h"
#include "pc/printer.h"
#include "pc/terminal/printer_wait.h"

namespace pc::terminal {

class SystemPrinter : public Printer {
public:
    static constexpr Duration kStallLimit = std::chrono::seconds(30);
    static constexpr const char* kPrintoutFile = "printout.txt";

    explicit SystemPrinter(std::filesystem::path dir, StepAside stepAside = {},
                           Duration stallLimit = kStallLimit);
    SystemPrinter(const SystemPrinter&) = delete;
    SystemPrinter& operator=(const SystemPrinter&) = delete;

    PrintResult print(std::string_view title, std::string_view bytes) override;

private:
    std::filesystem::path dir_;
    StepAside stepAside_;
    Duration stallLimit_;
    std::string knownDefault_;  // the destination the copies went to so far
};

}  // namespace pc::terminal
