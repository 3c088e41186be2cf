#pragma once
// The printer of this system. A job goes, raw, to the default printer of CUPS where one is set
// up; otherwise its exact bytes are added to the end of printout.txt in the program's
// directory, never overwriting what earlier jobs left there. Either way a job is sent whole
// when it ends, so that a fault part way leaves no half copy behind.
#include <filesystem>
#include <string>
#include <string_view>

#include "pc/printer.h"

namespace pc::terminal {

// The CUPS commands, by absolute path; tests put stand-ins of their own there.
struct PrinterCommands {
    std::string lpstat = "/usr/bin/lpstat";
    std::string lp = "/usr/bin/lp";
};

class SystemPrinter : public Printer {
public:
    explicit SystemPrinter(std::filesystem::path dir, PrinterCommands commands = {});
    SystemPrinter(const SystemPrinter&) = delete;
    SystemPrinter& operator=(const SystemPrinter&) = delete;

    bool write(std::string_view bytes, std::string& why) override;
    bool endJob(std::string& why) override;

    static constexpr const char* kPrintoutFile = "printout.txt";

private:
    // The default CUPS printer, "" when there is none (or no CUPS).
    std::string defaultPrinter() const;
    // Adds the job to printout.txt; a job that does not go in whole is taken out again.
    bool appendToPrintout(std::string& why);
    bool fail(std::string& why, std::string reason);

    std::filesystem::path dir_;
    PrinterCommands commands_;
    bool inJob_ = false;
    std::string printer_;  // the CUPS printer of this job, "" for the file
    std::string job_;      // the bytes of the job, sent as a whole at its end
};

}  // namespace pc::terminal
