#pragma once
// What Windows says about an error code, as one line of text.
#include <string>

namespace pc::windows {

std::string SystemMessage(unsigned long error);
// The message of GetLastError().
std::string LastSystemMessage();

}  // namespace pc::windows
