#include "pc/terminal/key_table.h"

#include <curses.h>

#include "pc/cp437.h"
#include "pc/keyboard.h"

namespace pc::terminal {
namespace {

struct CursesScan {
    int cursesKey;
    std::uint8_t scan;
};

constexpr CursesScan kScanCodes[] = {
    {KEY_UP, scan::kUp},
    {KEY_DOWN, scan::kDown},
    {KEY_LEFT, scan::kLeft},
    {KEY_RIGHT, scan::kRight},
    {KEY_HOME, scan::kHome},
    {KEY_END, scan::kEnd},
    {KEY_IC, scan::kIns},
    {KEY_DC, scan::kDel},
    {KEY_PPAGE, scan::kPgUp},
    {KEY_NPAGE, scan::kPgDn},
    // The corners of the keypad are Home, PgUp, End and PgDn with Num Lock off.
    {KEY_A1, scan::kHome},
    {KEY_A3, scan::kPgUp},
    {KEY_C1, scan::kEnd},
    {KEY_C3, scan::kPgDn},
    {KEY_F(1), 59},
    {KEY_F(2), 60},
    {KEY_F(3), 61},
    {KEY_F(4), 62},
    {KEY_F(5), 63},
    {KEY_F(6), 64},
    {KEY_F(7), 65},
    {KEY_F(8), 66},
    {KEY_F(9), 67},
    {KEY_F(10), 68},
    {KEY_F(11), 133},
    {KEY_F(12), 134},
    {KEY_BTAB, 15},  // Shift-Tab
};

constexpr KeySequence kSequences[] = {
    {"\x1b[1~", KEY_HOME},   {"\x1b[4~", KEY_END},    {"\x1b[7~", KEY_HOME},
    {"\x1b[8~", KEY_END},    {"\x1b[H", KEY_HOME},    {"\x1b[F", KEY_END},
    {"\x1bOH", KEY_HOME},    {"\x1bOF", KEY_END},     {"\x1b[2~", KEY_IC},
    {"\x1b[3~", KEY_DC},     {"\x1b[5~", KEY_PPAGE},  {"\x1b[6~", KEY_NPAGE},
    {"\x1b[A", KEY_UP},      {"\x1b[B", KEY_DOWN},    {"\x1b[C", KEY_RIGHT},
    {"\x1b[D", KEY_LEFT},    {"\x1bOA", KEY_UP},      {"\x1bOB", KEY_DOWN},
    {"\x1bOC", KEY_RIGHT},   {"\x1bOD", KEY_LEFT},    {"\x1bOP", KEY_F(1)},
    {"\x1bOQ", KEY_F(2)},    {"\x1bOR", KEY_F(3)},    {"\x1bOS", KEY_F(4)},
    {"\x1b[11~", KEY_F(1)},  {"\x1b[12~", KEY_F(2)},  {"\x1b[13~", KEY_F(3)},
    {"\x1b[14~", KEY_F(4)},  {"\x1b[15~", KEY_F(5)},  {"\x1b[17~", KEY_F(6)},
    {"\x1b[18~", KEY_F(7)},  {"\x1b[19~", KEY_F(8)},  {"\x1b[20~", KEY_F(9)},
    {"\x1b[21~", KEY_F(10)}, {"\x1b[23~", KEY_F(11)}, {"\x1b[24~", KEY_F(12)},
    {"\x1b[[A", KEY_F(1)},   {"\x1b[[B", KEY_F(2)},   {"\x1b[[C", KEY_F(3)},
    {"\x1b[[D", KEY_F(4)},   {"\x1b[[E", KEY_F(5)},   {"\x1b[Z", KEY_BTAB},
    {"\x1bOM", KEY_ENTER},
};

}  // namespace

std::optional<std::uint8_t> ScanCodeFor(int cursesKey) {
    for (const CursesScan& k : kScanCodes)
        if (k.cursesKey == cursesKey) return k.scan;
    return std::nullopt;
}

std::optional<std::string> KeyFromCurses(int cursesKey) {
    if (cursesKey == KEY_ENTER) return "\r";
    if (cursesKey == KEY_BACKSPACE) return "\b";
    if (const auto scan = ScanCodeFor(cursesKey)) return ExtendedKey(*scan);
    return std::nullopt;
}

std::optional<std::string> KeyFromCharacter(char32_t ch) {
    // Terminals send DEL (127) for Backspace, as many do ^H (8); the PC knows only 8.
    if (ch == 127) return "\b";
    // Ctrl-@ (Ctrl-Space) is NUL, which the PC delivers as an extended key of scan code 3.
    if (ch == 0) return ExtendedKey(3);
    if (ch < 128) return std::string(1, static_cast<char>(ch));
    // A typed symbol is taken only as one of the upper 128 characters: the glyphs of the
    // control codes (a note for 13, an arrow for 27) must not act as Enter or Esc.
    const auto code = UnicodeToCp437(ch);
    if (!code || *code < 128) return std::nullopt;
    return std::string(1, static_cast<char>(*code));
}

std::optional<std::string> KeyDecoder::take(int code) {
    if (code >= KEY_MIN) {
        missing_ = 0;
        return KeyFromCurses(code);
    }
    const auto byte = static_cast<unsigned char>(code);
    if (missing_ > 0) {
        if ((byte & 0xC0) == 0x80) {
            pending_ = (pending_ << 6) | (byte & 0x3F);
            if (--missing_ > 0) return std::nullopt;
            return KeyFromCharacter(pending_);
        }
        missing_ = 0;  // cut short: the byte starts afresh
    }
    if (byte < 0x80) return KeyFromCharacter(byte);
    if (!utf8_) return std::nullopt;
    if (byte >= 0xC2 && byte <= 0xDF) {
        pending_ = byte & 0x1F;
        missing_ = 1;
    } else if (byte >= 0xE0 && byte <= 0xEF) {
        pending_ = byte & 0x0F;
        missing_ = 2;
    } else if (byte >= 0xF0 && byte <= 0xF4) {
        pending_ = byte & 0x07;
        missing_ = 3;
    }
    return std::nullopt;
}

std::span<const KeySequence> CommonKeySequences() {
    return kSequences;
}

}  // namespace pc::terminal
