#pragma once
// printout.txt, where printed copies go when there is no printer: each copy is added to its
// end byte for byte, whole or not at all, and nothing is ever overwritten.
#include <filesystem>
#include <string>
#include <string_view>

namespace pc::windows {

inline constexpr const char* kPrintoutFile = "printout.txt";

// Adds `job` to the end of printout.txt in `dir`; a copy that does not go in whole is taken out
// again. False, with the reason, when it could not be added.
bool AppendToPrintout(const std::filesystem::path& dir, std::string_view job, std::string& why);

}  // namespace pc::windows
