#pragma once
// The PC's attribute byte as a console attribute. The console keeps the PC's colour order, so
// the colours go over as they are; the PC's blink bit would be a bright background there, and
// a console cannot blink, so blinking text shows steady.
#include <windows.h>

#include <cstdint>

namespace pc::windows {

inline WORD ConsoleAttribute(std::uint8_t pcAttribute) {
    return static_cast<WORD>(pcAttribute & 0x7F);
}

}  // namespace pc::windows
