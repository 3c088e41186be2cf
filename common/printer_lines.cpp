#include "common/printer_lines.h"

namespace common {

void PrinterLines::tab(int column) {
    const auto want = static_cast<std::size_t>(column > 1 ? column - 1 : 0);
    if (current_.size() > want) endLine();
    current_.resize(std::max(current_.size(), want), ' ');
}

void PrinterLines::endLine() {
    std::string why;
    const std::string bytes = current_ + "\r\n";
    current_.clear();
    if (!pc_.printer().write(bytes, why)) fault(why);
}

void PrinterLines::endJob() {
    std::string why;
    if (!current_.empty()) endLine();
    if (!pc_.printer().endJob(why)) fault(why);
}

void PrinterLines::fault(const std::string& why) {
    pc_.fatal("The printer reported a fault: " + why +
              ". Printing stopped; what was printed before is kept.");
}

}  // namespace common
