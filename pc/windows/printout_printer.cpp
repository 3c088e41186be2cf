/*
 * Adds a job's gathered bytes to the printout when it ends, and drops them even on failure.
 */
#include "pc/windows/printout_printer.h"

#include "pc/windows/printout_file.h"

namespace pc::windows {

bool PrintoutPrinter::endJob(std::string& why) {
    if (job_.empty()) return true;
    const bool ok = AppendToPrintout(dir_, job_, why);
    job_.clear();
    return ok;
}

}  // namespace pc::windows
