#pragma once
// What a program prints on its command line, as bytes, the same on every system.
#include <string>
#include <string_view>

namespace pc {

// Writes the bytes to standard output as they are and flushes them, so that they stand before
// whatever goes to standard error after them. False with what the system said when they could
// not all be written.
bool WriteStandardOutput(std::string_view bytes, std::string& why);

}  // namespace pc
