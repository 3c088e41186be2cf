#include "pc/terminal/key_table.h"

#include <curses.h>

#include <algorithm>
#include <iterator>
#include <string_view>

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
    // With Shift the editing and cursor keys are themselves to the PC.
    {KEY_SR, scan::kUp},
    {KEY_SF, scan::kDown},
    {KEY_SLEFT, scan::kLeft},
    {KEY_SRIGHT, scan::kRight},
    {KEY_SHOME, scan::kHome},
    {KEY_SEND, scan::kEnd},
    {KEY_SIC, scan::kIns},
    {KEY_SDC, scan::kDel},
    {KEY_SPREVIOUS, scan::kPgUp},
    {KEY_SNEXT, scan::kPgDn},
};

// The standard key capabilities with a fixed curses code, but the function keys, for the keys
// that mean something here.
struct CapabilityCode {
    std::string_view capability;
    int cursesKey;
};
// By name, for looking up by halves.
constexpr CapabilityCode kStandardKeys[] = {
    {"kDC", KEY_SDC},    {"kEND", KEY_SEND},   {"kHOM", KEY_SHOME},     {"kIC", KEY_SIC},
    {"kLFT", KEY_SLEFT}, {"kNXT", KEY_SNEXT},  {"kPRV", KEY_SPREVIOUS}, {"kRIT", KEY_SRIGHT},
    {"ka1", KEY_A1},     {"ka3", KEY_A3},      {"kb2", KEY_B2},         {"kbs", KEY_BACKSPACE},
    {"kc1", KEY_C1},     {"kc3", KEY_C3},      {"kcbt", KEY_BTAB},      {"kcub1", KEY_LEFT},
    {"kcud1", KEY_DOWN}, {"kcuf1", KEY_RIGHT}, {"kcuu1", KEY_UP},       {"kdch1", KEY_DC},
    {"kend", KEY_END},   {"kent", KEY_ENTER},  {"khome", KEY_HOME},     {"kich1", KEY_IC},
    {"kind", KEY_SF},    {"kmous", KEY_MOUSE}, {"knp", KEY_NPAGE},      {"kpp", KEY_PPAGE},
    {"kri", KEY_SR},
};
static_assert(std::ranges::is_sorted(kStandardKeys, {}, &CapabilityCode::capability));

// The function keys with Shift, Ctrl and Alt, which terminal descriptions number on from F12
// in blocks of twelve (F13 is Shift-F1, F25 Ctrl-F1, F49 Alt-F1), with the PC's codes for F1
// to F10 and then F11 and F12 in each block.
struct FunctionBlock {
    int firstKey;      // the block's F1
    std::uint8_t f1;   // the PC's code for its F1 (F2 to F10 follow)
    std::uint8_t f11;  // and for its F11 (F12 follows)
};
constexpr FunctionBlock kFunctionBlocks[] = {
    {13, 84, 135},   // Shift
    {25, 94, 137},   // Ctrl
    {49, 104, 139},  // Alt
};

// Keys with Ctrl or Alt that terminal descriptions name for themselves.
constexpr NamedKey kNamedKeys[] = {
    {"kUP5", 141},
    {"kDN5", 145},
    {"kLFT5", 115},
    {"kRIT5", 116},
    {"kHOM5", 119},
    {"kEND5", 117},
    {"kPRV5", 132},
    {"kNXT5", 118},
    {"kIC5", 146},
    {"kDC5", 147},
    {"kUP3", 152},
    {"kDN3", 160},
    {"kLFT3", 155},
    {"kRIT3", 157},
    {"kHOM3", 151},
    {"kEND3", 159},
    {"kPRV3", 153},
    {"kNXT3", 161},
    {"kIC3", 162},
    {"kDC3", 163},
    // Shift-Up and Shift-Down where the description names them so.
    {"kUP", scan::kUp},
    {"kDN", scan::kDown},
};

// Keypad 5 with Num Lock off (KEY_B2) is xterm's ESC [E, the Linux console's ESC [G and the
// application keypad's ESC OE; the PC's keyboard gave nothing for it.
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
    {"\x1bOM", KEY_ENTER},   {"\x1b[E", KEY_B2},      {"\x1b[G", KEY_B2},
    {"\x1bOE", KEY_B2},
};

}  // namespace

std::optional<std::uint8_t> ScanCodeFor(int cursesKey) {
    for (const CursesScan& k : kScanCodes)
        if (k.cursesKey == cursesKey) return k.scan;
    for (const FunctionBlock& b : kFunctionBlocks) {
        const int n = cursesKey - KEY_F(b.firstKey);  // 0 for the block's F1
        if (n >= 0 && n < 10) return static_cast<std::uint8_t>(b.f1 + n);
        if (n >= 10 && n < 12) return static_cast<std::uint8_t>(b.f11 + n - 10);
    }
    return std::nullopt;
}

std::optional<int> StandardKeyCode(std::string_view capability) {
    // kf0 to kf63, the most of them.
    if (capability.size() >= 3 && capability[0] == 'k' && capability[1] == 'f') {
        if (capability.size() > 4 || (capability.size() == 4 && capability[2] == '0'))
            return std::nullopt;
        int n = 0;
        for (const char c : capability.substr(2)) {
            if (c < '0' || c > '9') return std::nullopt;
            n = n * 10 + (c - '0');
        }
        return n <= 63 ? std::optional<int>(KEY_F(n)) : std::nullopt;
    }
    const auto* at =
        std::ranges::lower_bound(kStandardKeys, capability, {}, &CapabilityCode::capability);
    if (at != std::end(kStandardKeys) && at->capability == capability) return at->cursesKey;
    return std::nullopt;
}

std::span<const NamedKey> NamedKeys() {
    return kNamedKeys;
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
    // The keypad's Enter comes as LF from some terminals (tmux among them) once the keypad
    // sends its digits; the PC's Enter of either keyboard block is CR.
    if (ch == '\n') return "\r";
    // Ctrl-@ (Ctrl-Space) is NUL, which the PC delivers as an extended key of scan code 3.
    if (ch == 0) return ExtendedKey(3);
    const auto code = TypedCp437(ch);
    if (!code) return std::nullopt;
    return std::string(1, static_cast<char>(*code));
}

std::optional<std::string> KeyWithAlt(char ch) {
    // The PC's codes of the letters with Alt follow the rows of its keyboard.
    static constexpr std::string_view kRows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
    static constexpr std::uint8_t kRowStarts[] = {16, 30, 44};
    const char lower = ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
    for (int r = 0; r < 3; ++r)
        if (const auto at = kRows[r].find(lower); at != std::string_view::npos)
            return ExtendedKey(static_cast<std::uint8_t>(kRowStarts[r] + at));
    // Alt with 1 to 9 and 0, -, = are 120 to 131, the order of the keyboard's top row.
    static constexpr std::string_view kTopRow = "1234567890-=";
    if (const auto at = kTopRow.find(ch); at != std::string_view::npos)
        return ExtendedKey(static_cast<std::uint8_t>(120 + at));
    return std::nullopt;
}

std::span<const KeySequence> CommonKeySequences() {
    return kSequences;
}

}  // namespace pc::terminal
