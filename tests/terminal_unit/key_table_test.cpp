#include "pc/terminal/key_table.h"

#include <gtest/gtest.h>

#include <string_view>

#include "pc/cp437.h"
#include "pc/keyboard.h"

// Last, for its key codes: curses defines macros that would clash with the headers above.
#include <curses.h>

namespace {

using pc::ExtendedKey;

TEST(KeyTable, CursesKeysGiveThePcScanCodes) {
    struct Case {
        int cursesKey;
        std::string key;
    } cases[] = {
        {KEY_UP, ExtendedKey(72)},
        {KEY_DOWN, ExtendedKey(80)},
        {KEY_LEFT, ExtendedKey(75)},
        {KEY_RIGHT, ExtendedKey(77)},
        {KEY_HOME, ExtendedKey(71)},
        {KEY_END, ExtendedKey(79)},
        {KEY_IC, ExtendedKey(82)},
        {KEY_DC, ExtendedKey(83)},
        {KEY_PPAGE, ExtendedKey(73)},
        {KEY_NPAGE, ExtendedKey(81)},
        {KEY_A1, ExtendedKey(71)},
        {KEY_C1, ExtendedKey(79)},
        {KEY_A3, ExtendedKey(73)},
        {KEY_C3, ExtendedKey(81)},
        {KEY_F(1), ExtendedKey(59)},
        {KEY_F(5), ExtendedKey(63)},
        {KEY_F(10), ExtendedKey(68)},
        {KEY_F(11), ExtendedKey(133)},
        {KEY_F(12), ExtendedKey(134)},
        {KEY_BTAB, ExtendedKey(15)},
        {KEY_ENTER, "\r"},
        {KEY_BACKSPACE, "\b"},
        // Shift, Ctrl and Alt with F1, F10, F11 and F12; Shift with the cursor keys.
        {KEY_F(13), ExtendedKey(84)},
        {KEY_F(22), ExtendedKey(93)},
        {KEY_F(23), ExtendedKey(135)},
        {KEY_F(24), ExtendedKey(136)},
        {KEY_F(25), ExtendedKey(94)},
        {KEY_F(34), ExtendedKey(103)},
        {KEY_F(36), ExtendedKey(138)},
        {KEY_F(49), ExtendedKey(104)},
        {KEY_F(59), ExtendedKey(139)},
        {KEY_F(60), ExtendedKey(140)},
        {KEY_SLEFT, ExtendedKey(75)},
        {KEY_SR, ExtendedKey(72)},
        {KEY_SNEXT, ExtendedKey(81)},
    };
    for (const Case& c : cases) {
        const auto got = pc::terminal::KeyFromCurses(c.cursesKey);
        ASSERT_TRUE(got.has_value()) << keyname(c.cursesKey);
        EXPECT_EQ(*got, c.key) << keyname(c.cursesKey);
    }
    // Keys the PC has no code for are dropped rather than passed on as something else.
    // Ctrl-Shift-F1 (F37) and Alt-Shift-F1 (F61) among them.
    for (const int k : {KEY_RESIZE, KEY_MOUSE, KEY_B2, KEY_F(37), KEY_F(48), KEY_F(61)})
        EXPECT_FALSE(pc::terminal::KeyFromCurses(k).has_value()) << keyname(k);
}

TEST(KeyTable, CharactersAsThePcDeliversThem) {
    struct Case {
        std::string_view typed;  // UTF-8, as the terminal sends it
        std::string key;
    } cases[] = {
        {"a", "a"},
        {"\r", "\r"},
        {"\t", "\t"},
        {"\x1b", "\x1b"},
        {"\b", "\b"},
        {"\x7f", "\b"},  // Backspace sent as DEL
        {"\n", "\r"},    // the keypad's Enter from some terminals
        {std::string_view("\0", 1), ExtendedKey(3)},
        {"é", "\x82"},
        {"£", "\x9c"},
        {"½", "\xab"},
        {"═", "\xcd"},
        {"█", "\xdb"},
    };
    for (const Case& c : cases) {
        std::string_view rest = c.typed;
        const auto ch = pc::TakeUtf8(rest);
        ASSERT_TRUE(ch.has_value());
        const auto got = pc::terminal::KeyFromCharacter(*ch);
        ASSERT_TRUE(got.has_value()) << c.typed;
        EXPECT_EQ(*got, c.key) << c.typed;
    }
    // Not in code page 437, or a glyph of a control code (the note of 13, the arrow of 27),
    // which must not act as Enter or Esc.
    for (const char32_t ch : {U'€', U'\u266A', U'\u2190', U'\u263A', U'\U0001F600', U'\u0085'})
        EXPECT_FALSE(pc::terminal::KeyFromCharacter(ch).has_value()) << static_cast<int>(ch);
}

TEST(KeyTable, CommonSequencesCoverTheOtherFormsOfHomeAndEnd) {
    struct Case {
        std::string_view bytes;
        int cursesKey;
    } cases[] = {
        {"\x1b[1~", KEY_HOME}, {"\x1b[4~", KEY_END},    {"\x1b[7~", KEY_HOME}, {"\x1b[8~", KEY_END},
        {"\x1b[H", KEY_HOME},  {"\x1bOF", KEY_END},     {"\x1b[3~", KEY_DC},   {"\x1bOP", KEY_F(1)},
        {"\x1b[[A", KEY_F(1)}, {"\x1b[21~", KEY_F(10)}, {"\x1bOA", KEY_UP},
    };
    const auto table = pc::terminal::CommonKeySequences();
    for (const Case& c : cases) {
        int found = 0;
        for (const auto& s : table)
            if (c.bytes == s.bytes) found = s.cursesKey;
        EXPECT_EQ(found, c.cursesKey) << c.bytes.substr(1);
    }
    // Every sequence decodes to a PC key, but keypad 5, which the PC gave nothing for.
    for (const auto& s : table)
        EXPECT_EQ(pc::terminal::KeyFromCurses(s.cursesKey).has_value(), s.cursesKey != KEY_B2)
            << s.bytes + 1;
}

}  // namespace
