#pragma once
// Commands to the resident screen manager, delivered one character after the other through
// the video service that writes a character. Nothing tells whether a command was understood.
#include <string_view>

#include "pc/pc.h"

namespace common {

inline void SendScreenCommand(pc::Pc& pc, std::string_view command) {
    for (const char c : command) pc.writeCharacter(static_cast<std::uint8_t>(c));
}

}  // namespace common
