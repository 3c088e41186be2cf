#pragma once
// Keys from the terminal as the PC keyboard delivers them: keys without a character as NUL and
// the PC scan code, characters as their code page 437 codes.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace pc::terminal {

// The PC scan code of a curses key code (KEY_UP, KEY_F(1), ...), or nullopt for a key the PC
// has no scan code for.
std::optional<std::uint8_t> ScanCodeFor(int cursesKey);

// The curses code of a key of terminal descriptions' standard set by its capability (kcuu1,
// kf1, kLFT...), for the keys the PC has and those the key decoder knows besides (the mouse,
// keypad 5, Enter, Backspace); nullopt for the others, which the PC has no key for.
std::optional<int> StandardKeyCode(std::string_view capability);

// Keys with Ctrl or Alt (Ctrl-Left, Alt-Home) that curses has no fixed code for: terminal
// descriptions name them for themselves (kLFT5, kHOM3), and curses gives each a code of its
// own for that terminal. Each with the PC's scan code.
struct NamedKey {
    const char* capability;
    std::uint8_t scan;
};
std::span<const NamedKey> NamedKeys();

// The PC key text of a curses key code; nullopt for a key that is dropped.
std::optional<std::string> KeyFromCurses(int cursesKey);

// The PC key text of a typed character; nullopt for a character that code page 437 lacks.
std::optional<std::string> KeyFromCharacter(char32_t ch);

// The PC key of a printable ASCII character typed with Alt (ESC and the character): the
// letters and digits, - and = have one; nullopt for the others, which are dropped.
std::optional<std::string> KeyWithAlt(char ch);

// Sequences that terminals send for the editing and function keys whether or not their
// terminal description says so: Home and End as ESC [1~ and ESC [4~ (tmux, the Linux console,
// PuTTY), ESC [7~ and ESC [8~ (rxvt), ESC [H and ESC [F, the cursor keys in both modes, the
// older forms of F1 to F5, and keypad 5 with Num Lock off.
struct KeySequence {
    const char* bytes;
    int cursesKey;
};
std::span<const KeySequence> CommonKeySequences();

}  // namespace pc::terminal
