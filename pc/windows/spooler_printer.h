#pragma once
// The printer of this system on Windows. A copy goes to the user's default printer through the
// print spooler, one document a copy, named after what it is; with no default printer its
// exact bytes are added to the end of printout.txt in the current folder, never overwriting
// what earlier copies left there. Either way a copy goes whole, so that a fault part way leaves
// no half copy.
#include <filesystem>
#include <string>
#include <string_view>

#include "pc/printer.h"

namespace pc::windows {

class SpoolerPrinter : public Printer {
public:
    explicit SpoolerPrinter(std::filesystem::path dir) : dir_(std::move(dir)) {}
    PrintResult print(std::string_view title, std::string_view bytes) override;

private:
    std::filesystem::path dir_;
};

}  // namespace pc::windows
