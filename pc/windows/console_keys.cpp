#include "pc/windows/console_keys.h"

#include <cstdint>
#include <optional>

#include "pc/cp437.h"
#include "pc/keyboard.h"

namespace pc::windows {
namespace {

// The keys without a character, with the PC's code plain, with Shift, with Ctrl and with Alt.
// With Shift the cursor and editing keys are themselves.
struct KeyCodes {
    WORD virtualKey;
    std::uint8_t plain, shift, ctrl, alt;
};
constexpr KeyCodes kKeys[] = {
    {VK_HOME, 71, 71, 119, 151},    {VK_UP, 72, 72, 141, 152},     {VK_PRIOR, 73, 73, 132, 153},
    {VK_LEFT, 75, 75, 115, 155},    {VK_RIGHT, 77, 77, 116, 157},  {VK_END, 79, 79, 117, 159},
    {VK_DOWN, 80, 80, 145, 160},    {VK_NEXT, 81, 81, 118, 161},   {VK_INSERT, 82, 82, 146, 162},
    {VK_DELETE, 83, 83, 147, 163},  {VK_F1, 59, 84, 94, 104},      {VK_F2, 60, 85, 95, 105},
    {VK_F3, 61, 86, 96, 106},       {VK_F4, 62, 87, 97, 107},      {VK_F5, 63, 88, 98, 108},
    {VK_F6, 64, 89, 99, 109},       {VK_F7, 65, 90, 100, 110},     {VK_F8, 66, 91, 101, 111},
    {VK_F9, 67, 92, 102, 112},      {VK_F10, 68, 93, 103, 113},    {VK_F11, 133, 135, 137, 139},
    {VK_F12, 134, 136, 138, 140},
};

constexpr DWORD kAlt = LEFT_ALT_PRESSED | RIGHT_ALT_PRESSED;
constexpr DWORD kCtrl = LEFT_CTRL_PRESSED | RIGHT_CTRL_PRESSED;

// The PC's code of a key without a character; as the BIOS did, Alt counts before Ctrl and
// Ctrl before Shift.
std::optional<std::uint8_t> ExtendedCode(WORD virtualKey, DWORD state) {
    for (const KeyCodes& k : kKeys) {
        if (k.virtualKey != virtualKey) continue;
        if (state & kAlt) return k.alt;
        if (state & kCtrl) return k.ctrl;
        if (state & SHIFT_PRESSED) return k.shift;
        return k.plain;
    }
    return std::nullopt;
}

// Alt with a letter gives the letter key's scan code, with a digit of the top row 120 to 129
// (1 to 0), with - and = 130 and 131.
std::optional<std::uint8_t> AltCode(const KEY_EVENT_RECORD& e) {
    const WORD vk = e.wVirtualKeyCode;
    if (vk >= 'A' && vk <= 'Z') return static_cast<std::uint8_t>(e.wVirtualScanCode);
    if (vk >= '1' && vk <= '9') return static_cast<std::uint8_t>(120 + vk - '1');
    if (vk == '0') return 129;
    if (vk == VK_OEM_MINUS) return 130;
    if (vk == VK_OEM_PLUS) return 131;
    return std::nullopt;
}

// A typed character as the PC's key: control characters as they are (Ctrl-Backspace is 127
// and Ctrl-Enter 10, as on the PC).
std::optional<std::string> KeyFromCharacter(wchar_t ch) {
    const auto code = TypedCp437(static_cast<char32_t>(ch));
    if (!code) return std::nullopt;
    return std::string(1, static_cast<char>(*code));
}

std::optional<std::string> KeyFromEvent(const KEY_EVENT_RECORD& e) {
    const DWORD state = e.dwControlKeyState;
    // Esc is its character, also from a console that sends the key without it (Wine's).
    const wchar_t ch = e.wVirtualKeyCode == VK_ESCAPE ? L'\x1b' : e.uChar.UnicodeChar;
    // A character made with Alt and the keypad's digits comes as Alt is let go.
    if (!e.bKeyDown) {
        if (e.wVirtualKeyCode == VK_MENU && ch != 0) return KeyFromCharacter(ch);
        return std::nullopt;
    }
    if (const auto code = ExtendedCode(e.wVirtualKeyCode, state)) return ExtendedKey(*code);
    const bool altOnly = (state & kAlt) && !(state & kCtrl);  // Ctrl with Alt is AltGr
    if (altOnly) {
        if (const auto code = AltCode(e)) return ExtendedKey(*code);
    }
    if (e.wVirtualKeyCode == VK_TAB && (state & SHIFT_PRESSED)) return ExtendedKey(15);
    // Ctrl-@ (Ctrl-2, Ctrl-Space) is NUL, which the PC delivers as an extended key of code 3.
    if ((state & kCtrl) && !(state & kAlt) &&
        (e.wVirtualKeyCode == '2' || e.wVirtualKeyCode == VK_SPACE))
        return ExtendedKey(3);
    // Half of a character outside the first plane, which code page 437 has none of.
    if (ch == 0 || (ch >= 0xD800 && ch <= 0xDFFF)) return std::nullopt;
    return KeyFromCharacter(ch);
}

}  // namespace

std::vector<std::string> KeysFromConsole(const KEY_EVENT_RECORD& event) {
    std::vector<std::string> keys;
    if (const auto key = KeyFromEvent(event)) keys.assign(event.wRepeatCount ? event.wRepeatCount : 1, *key);
    return keys;
}

}  // namespace pc::windows
