#include "common/printer_text.h"

#include <algorithm>

namespace common {

void PrinterText::tab(int column) {
    const auto want = static_cast<std::size_t>(column > 1 ? column - 1 : 0);
    if (current_.size() > want) endLine();
    current_.resize(std::max(current_.size(), want), ' ');
}

void PrinterText::endLine() {
    copy_ += current_ + "\r\n";
    current_.clear();
}

std::string PrinterText::takeCopy() {
    if (!current_.empty()) endLine();
    std::string copy;
    copy.swap(copy_);
    return copy;
}

}  // namespace common
