#pragma once
// A message of the program's own on standard output or standard error, written out at once, so
// that it stands in its place beside what goes to the other stream.
#include <cstdio>
#include <string>

namespace pc {

inline void Say(std::FILE* to, const std::string& text) {
    std::fputs(text.c_str(), to);
    std::fflush(to);
}

}  // namespace pc
