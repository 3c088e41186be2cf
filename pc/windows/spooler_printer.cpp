#include "pc/windows/spooler_printer.h"

#include "pc/windows/printout_file.h"
#include "pc/windows/spooler.h"

namespace pc::windows {

bool SpoolerPrinter::endJob(std::string& why) {
    if (job_.empty()) return true;
    const std::wstring printer = DefaultPrinter();
    const bool ok = printer.empty() ? AppendToPrintout(dir_, job_, why)
                                    : PrintDocument(printer, L"DOGRUN2", job_, why);
    job_.clear();
    return ok;
}

}  // namespace pc::windows
