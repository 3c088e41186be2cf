#pragma once
// Keys from the terminal as the PC keyboard delivers them: keys without a character as NUL and
// the PC scan code, characters as their code page 437 codes.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace pc::terminal {

// The PC scan code of a curses key code (KEY_UP, KEY_F(1), ...), or nullopt for a key the PC
// has no scan code for.
std::optional<std::uint8_t> ScanCodeFor(int cursesKey);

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

// Turns what curses reads (a byte, or a key code of a key it recognised) into PC keys one at a
// time, putting UTF-8 characters together from their bytes. A broken sequence is dropped and
// the reading goes on; without a UTF-8 locale only ASCII is taken.
class KeyDecoder {
public:
    // `namedCodes` are the curses codes this terminal gave its named keys, with their scan
    // codes.
    explicit KeyDecoder(bool utf8, std::vector<std::pair<int, std::uint8_t>> namedCodes = {})
        : utf8_(utf8), namedCodes_(std::move(namedCodes)) {}
    // The key that `code` completes, if any.
    std::optional<std::string> take(int code);

private:
    bool utf8_;
    std::vector<std::pair<int, std::uint8_t>> namedCodes_;
    char32_t pending_ = 0;
    int missing_ = 0;  // continuation bytes still to come
};

// Sequences that terminals send for the editing and function keys whether or not their
// terminal description says so: Home and End as ESC [1~ and ESC [4~ (tmux, the Linux console,
// PuTTY), ESC [7~ and ESC [8~ (rxvt), ESC [H and ESC [F, the cursor keys in both modes, and the
// older forms of F1 to F5.
struct KeySequence {
    const char* bytes;
    int cursesKey;
};
std::span<const KeySequence> CommonKeySequences();

}  // namespace pc::terminal
