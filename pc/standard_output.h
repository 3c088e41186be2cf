#pragma once
// What a program prints on its command line, as bytes, the same on every system.
#include <functional>
#include <string>
#include <string_view>

namespace pc {

// Where a command run without the full screen writes as it goes, so that a fault is told in
// its place among the output: `out` takes what the command prints, and is false with the
// reason when that could not be written; `err` takes the faults and the usage errors.
struct CommandOutput {
    std::function<bool(std::string_view text, std::string& why)> out;
    std::function<void(std::string_view text)> err;
};

// Standard output through WriteStandardOutput, and standard error.
CommandOutput StandardCommandOutput();

// Writes the bytes to standard output as they are and flushes them, so that they stand before
// whatever goes to standard error after them. False with what the system said when they could
// not all be written.
bool WriteStandardOutput(std::string_view bytes, std::string& why);

}  // namespace pc
