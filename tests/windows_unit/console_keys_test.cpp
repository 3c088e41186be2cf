#include "pc/windows/console_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pc/keyboard.h"

namespace {

using pc::ExtendedKey;

constexpr DWORD kShift = SHIFT_PRESSED, kCtrl = LEFT_CTRL_PRESSED, kAlt = LEFT_ALT_PRESSED,
                kAltGr = RIGHT_ALT_PRESSED | LEFT_CTRL_PRESSED;

KEY_EVENT_RECORD Key(WORD virtualKey, WORD scan, wchar_t ch, DWORD state = 0, bool down = true,
                     WORD repeat = 1) {
    KEY_EVENT_RECORD e{};
    e.bKeyDown = down;
    e.wRepeatCount = repeat;
    e.wVirtualKeyCode = virtualKey;
    e.wVirtualScanCode = scan;
    e.uChar.UnicodeChar = ch;
    e.dwControlKeyState = state;
    return e;
}

std::string Name(const KEY_EVENT_RECORD& e) {
    return "vk " + std::to_string(e.wVirtualKeyCode) + " scan " + std::to_string(e.wVirtualScanCode) +
           " char " + std::to_string(e.uChar.UnicodeChar) + " state " + std::to_string(e.dwControlKeyState) +
           (e.bKeyDown ? " down" : " up");
}

TEST(ConsoleKeys, AsThePcDeliversThem) {
    struct Case {
        KEY_EVENT_RECORD event;
        std::string key;
    } cases[] = {
        // The cursor and editing keys, of either block (Num Lock off on the keypad).
        {Key(VK_UP, 72, 0), ExtendedKey(72)},
        {Key(VK_UP, 72, 0, ENHANCED_KEY), ExtendedKey(72)},
        {Key(VK_HOME, 71, 0), ExtendedKey(71)},
        {Key(VK_END, 79, 0), ExtendedKey(79)},
        {Key(VK_PRIOR, 73, 0), ExtendedKey(73)},
        {Key(VK_NEXT, 81, 0), ExtendedKey(81)},
        {Key(VK_INSERT, 82, 0), ExtendedKey(82)},
        {Key(VK_DELETE, 83, 0), ExtendedKey(83)},
        // Shift leaves them as they are; Ctrl and Alt give the PC's codes of their own.
        {Key(VK_LEFT, 75, 0, kShift), ExtendedKey(75)},
        {Key(VK_LEFT, 75, 0, kCtrl), ExtendedKey(115)},
        {Key(VK_RIGHT, 77, 0, kCtrl), ExtendedKey(116)},
        {Key(VK_HOME, 71, 0, kCtrl), ExtendedKey(119)},
        {Key(VK_DOWN, 80, 0, kAlt), ExtendedKey(160)},
        {Key(VK_DELETE, 83, 0, RIGHT_ALT_PRESSED), ExtendedKey(163)},
        // The function keys plain, with Shift, Ctrl and Alt (which counts before Ctrl).
        {Key(VK_F1, 59, 0), ExtendedKey(59)},
        {Key(VK_F5, 63, 0), ExtendedKey(63)},
        {Key(VK_F10, 68, 0), ExtendedKey(68)},
        {Key(VK_F11, 87, 0), ExtendedKey(133)},
        {Key(VK_F12, 88, 0), ExtendedKey(134)},
        {Key(VK_F1, 59, 0, kShift), ExtendedKey(84)},
        {Key(VK_F10, 68, 0, RIGHT_CTRL_PRESSED), ExtendedKey(103)},
        {Key(VK_F12, 88, 0, kShift), ExtendedKey(136)},
        {Key(VK_F1, 59, 0, kAlt), ExtendedKey(104)},
        {Key(VK_F1, 59, 0, kAlt | kCtrl), ExtendedKey(104)},
        // Characters; Backspace, Enter of either block, Tab and Esc as their control codes.
        {Key('A', 30, L'a'), "a"},
        {Key('A', 30, L'A', kShift), "A"},
        {Key(VK_BACK, 14, 8), "\b"},
        {Key(VK_RETURN, 28, 13), "\r"},
        {Key(VK_RETURN, 28, 13, ENHANCED_KEY), "\r"},
        {Key(VK_TAB, 15, 9), "\t"},
        {Key(VK_TAB, 15, 9, kShift), ExtendedKey(15)},
        {Key(VK_ESCAPE, 1, 27), "\x1b"},
        {Key(VK_ESCAPE, 1, 0), "\x1b"},  // as Wine's console sends it
        {Key('S', 31, 19, kCtrl), "\x13"},
        {Key(VK_SPACE, 57, L' ', kCtrl), ExtendedKey(3)},
        {Key(VK_NUMPAD7, 71, L'7'), "7"},  // the keypad's digits with Num Lock on
        // Alt with a letter or a top-row digit, as the PC's extended keys.
        {Key('X', 45, L'x', kAlt), ExtendedKey(45)},
        {Key('1', 2, L'1', kAlt), ExtendedKey(120)},
        {Key('0', 11, L'0', kAlt), ExtendedKey(129)},
        // A character made with AltGr is the character; one made with Alt and the keypad comes
        // as Alt is let go.
        {Key('Q', 16, L'@', kAltGr), "@"},
        {Key(VK_MENU, 56, 0x00E9, 0, false), "\x82"},
        // Code page 437's upper half, typed.
        {Key(VK_OEM_7, 40, 0x00E9), "\x82"},
        {Key(VK_OEM_3, 41, 0x00BD), "\xab"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pc::windows::KeysFromConsole(c.event), std::vector<std::string>{c.key}) << Name(c.event);
}

TEST(ConsoleKeys, NothingForKeysThePcHasNoCodeFor) {
    const KEY_EVENT_RECORD none[] = {
        Key(VK_UP, 72, 0, 0, false),      // let go
        Key(VK_SHIFT, 42, 0, kShift),     // a shift key on its own
        Key(VK_CONTROL, 29, 0, kCtrl),
        Key(VK_MENU, 56, 0, kAlt),
        Key(VK_CAPITAL, 58, 0),
        Key(VK_LWIN, 91, 0, ENHANCED_KEY),
        Key('E', 18, 0x20AC, kAltGr),     // the euro sign: not in code page 437
        Key(0, 0, 0x263A),                // a smiley: the glyph of code 1, never Ctrl-A
        Key(0, 0, 0xD83D),                // half of a character beyond the first plane
    };
    for (const KEY_EVENT_RECORD& e : none)
        EXPECT_TRUE(pc::windows::KeysFromConsole(e).empty()) << Name(e);
}

TEST(ConsoleKeys, AHeldKeyRepeats) {
    EXPECT_EQ(pc::windows::KeysFromConsole(Key(VK_DOWN, 80, 0, 0, true, 3)),
              (std::vector<std::string>(3, ExtendedKey(80))));
    EXPECT_EQ(pc::windows::KeysFromConsole(Key('Z', 44, L'z', 0, true, 2)),
              (std::vector<std::string>{"z", "z"}));
}

}  // namespace
