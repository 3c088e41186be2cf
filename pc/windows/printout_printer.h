#pragma once
// The printer of this system on Windows, for now: every job is added to printout.txt.
#include <filesystem>
#include <string>
#include <string_view>

#include "pc/printer.h"

namespace pc::windows {

class PrintoutPrinter : public Printer {
public:
    explicit PrintoutPrinter(std::filesystem::path dir) : dir_(std::move(dir)) {}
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
