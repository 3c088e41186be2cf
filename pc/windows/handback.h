#pragma once
// How a program started by the switch hands its ending back to the program that started it and
// waits for it: Windows has no way to start a program in the running one's place, so the first
// program waits while the other runs in the same console. When that one switches back, the
// waiting program starts its own program again, so that however often the user switches there
// are never more than two processes; when it ends otherwise, the waiting program ends the same
// way, giving the console back, showing the last screen or the message.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "pc/cell.h"
#include "pc/ending.h"

namespace pc::windows {

struct Handback {
    Ending ending;
    std::string library;            // the screen manager's loaded library
    std::array<Cell, kCells> screen;  // the last screen
};

std::string EncodeHandback(const Handback& handback);
// Nullopt for anything that is not a whole handback.
std::optional<Handback> DecodeHandback(std::string_view bytes);

}  // namespace pc::windows
