/*
 * Checks the mapping between code page 437 bytes and Unicode, the plain ASCII fallback for the
 * same bytes, and the UTF-8 encoder and decoder. Two tests sweep the range of codes, while the one
 * for frame characters pins single glyphs, since a round trip alone would also pass with two
 * glyphs swapped.
 */
#include "pc/cp437.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp437, EveryGlyphMapsBackToItsCode) {
    for (int code = 1; code < 256; ++code) {
        const auto back = pc::UnicodeToCp437(pc::Cp437ToUnicode(static_cast<std::uint8_t>(code)));
        ASSERT_TRUE(back.has_value()) << code;
        EXPECT_EQ(*back, code) << code;
    }
}

TEST(Cp437, FrameCharactersAreBoxDrawing) {
    struct Case {
        std::uint8_t code;
        char32_t glyph;
        char ascii;
    };
    for (const Case c : {Case{201, U'╔', '+'},
                         {205, U'═', '='},
                         {186, U'║', '|'},
                         {218, U'┌', '+'},
                         {196, U'─', '-'},
                         {179, U'│', '|'},
                         {17, U'◄', '<'},
                         {219, U'█', '#'},
                         {7, U'•', '*'},
                         {176, U'░', '.'},
                         {177, U'▒', ':'},
                         {227, U'π', 'n'}}) {
        EXPECT_EQ(pc::Cp437ToUnicode(c.code), c.glyph) << int(c.code);
        EXPECT_EQ(pc::AsciiFallback(c.code), c.ascii) << int(c.code);
    }
}

TEST(Cp437, AsciiFallbackIsPlainPrintableAscii) {
    for (int code = 0; code < 256; ++code) {
        const char a = pc::AsciiFallback(static_cast<std::uint8_t>(code));
        EXPECT_TRUE(a >= 32 && a < 127) << code;
        // Only the inverted question mark looks like a question mark.
        if (code != '?' && code != 0xA8) {
            EXPECT_NE(a, '?') << code;
        }
    }
}

TEST(Cp437, Utf8RoundTrip) {
    // These take one, two, three, three and four bytes in UTF-8, so each length is covered.
    for (char32_t ch : {U'A', U'é', U'═', U'\u263A', U'\U0001F600'}) {
        const std::string s = pc::Utf8(ch);
        std::string_view v = s;
        EXPECT_EQ(pc::TakeUtf8(v), ch);
        // Reading a character also removes its bytes from the front of the view.
        EXPECT_TRUE(v.empty());
    }
    // E2 opens a sequence of three bytes, and only two are there.
    std::string_view bad = "\xE2\x95";  // cut short
    EXPECT_FALSE(pc::TakeUtf8(bad).has_value());
}

}  // namespace
