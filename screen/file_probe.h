#pragma once
// FEXIST: whether an ordinary file of the name exists, found without opening it, so that a
// missing file raises no error. Directories never count.
#include <cstdint>
#include <string_view>

#include "pc/files.h"

namespace screen {

// Sets `found` to -1 when a matching ordinary file exists, to 0 otherwise.
inline void FEXIST(const pc::Files& files, std::string_view name, std::int16_t& found) {
    found = files.findFirst(name) ? -1 : 0;
}

}  // namespace screen
