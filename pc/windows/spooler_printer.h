#pragma once
// The printer of this system on Windows. A job goes to the user's default printer through the
// print spooler, one document a copy; with no default printer its exact bytes are added to the
// end of printout.txt in the program's folder, never overwriting what earlier jobs left there.
// Either way a job is sent whole when it ends, so that a fault part way leaves no half copy.
#include <filesystem>
#include <string>
#include <string_view>

#include "pc/printer.h"

namespace pc::windows {

class SpoolerPrinter : public Printer {
public:
    explicit SpoolerPrinter(std::filesystem::path dir) : dir_(std::move(dir)) {}
    bool write(std::string_view bytes, std::string&) override {
        job_ += bytes;
        return true;
    }
    bool endJob(std::string& why) override;

private:
    std::filesystem::path dir_;
    std::string job_;
};

}  // namespace pc::windows
