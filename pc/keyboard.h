#pragma once
// The PC keyboard as the programs read it. A key is one character, or for a key without a
// character (arrows, function keys) the character 0 followed by the key's scan code.
#include <cstdint>
#include <string>

namespace pc {

namespace scan {
inline constexpr std::uint8_t kF1 = 59;
inline constexpr std::uint8_t kF10 = 68;
inline constexpr std::uint8_t kHome = 71;
inline constexpr std::uint8_t kUp = 72;
inline constexpr std::uint8_t kPgUp = 73;
inline constexpr std::uint8_t kLeft = 75;
inline constexpr std::uint8_t kRight = 77;
inline constexpr std::uint8_t kEnd = 79;
inline constexpr std::uint8_t kDown = 80;
inline constexpr std::uint8_t kPgDn = 81;
inline constexpr std::uint8_t kIns = 82;
inline constexpr std::uint8_t kDel = 83;
}  // namespace scan

// The two-character text of an extended key.
inline std::string ExtendedKey(std::uint8_t scanCode) {
    return std::string(1, '\0') + static_cast<char>(scanCode);
}

class Keyboard {
public:
    virtual ~Keyboard() = default;
    // The next key of the type-ahead buffer, or "" when none is waiting. Never waits.
    virtual std::string inkey() = 0;
    // The next key, waiting for one if need be; the display is brought up to date first and
    // the wait costs no processor time.
    virtual std::string waitKey() = 0;
    // Whether a key is waiting in the type-ahead buffer. Never waits.
    virtual bool keyWaiting() = 0;
    // Empties the type-ahead buffer.
    void flush() {
        while (!inkey().empty()) {
        }
    }
};

}  // namespace pc
