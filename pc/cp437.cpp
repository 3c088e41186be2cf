#include "pc/cp437.h"

#include <algorithm>
#include <array>

namespace pc {
namespace {

// The glyph of every code. Code 0 shows as a blank, as on the PC.
constexpr std::array<char32_t, 256> kGlyphs = {
    U' ',      U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC',
    U' ',      U'!',      U'"',      U'#',      U'$',      U'%',      U'&',      U'\'',
    U'(',      U')',      U'*',      U'+',      U',',      U'-',      U'.',      U'/',
    U'0',      U'1',      U'2',      U'3',      U'4',      U'5',      U'6',      U'7',
    U'8',      U'9',      U':',      U';',      U'<',      U'=',      U'>',      U'?',
    U'@',      U'A',      U'B',      U'C',      U'D',      U'E',      U'F',      U'G',
    U'H',      U'I',      U'J',      U'K',      U'L',      U'M',      U'N',      U'O',
    U'P',      U'Q',      U'R',      U'S',      U'T',      U'U',      U'V',      U'W',
    U'X',      U'Y',      U'Z',      U'[',      U'\\',     U']',      U'^',      U'_',
    U'`',      U'a',      U'b',      U'c',      U'd',      U'e',      U'f',      U'g',
    U'h',      U'i',      U'j',      U'k',      U'l',      U'm',      U'n',      U'o',
    U'p',      U'q',      U'r',      U's',      U't',      U'u',      U'v',      U'w',
    U'x',      U'y',      U'z',      U'{',      U'|',      U'}',      U'~',      U'\u2302',
    U'\u00C7', U'\u00FC', U'\u00E9', U'\u00E2', U'\u00E4', U'\u00E0', U'\u00E5', U'\u00E7',
    U'\u00EA', U'\u00EB', U'\u00E8', U'\u00EF', U'\u00EE', U'\u00EC', U'\u00C4', U'\u00C5',
    U'\u00C9', U'\u00E6', U'\u00C6', U'\u00F4', U'\u00F6', U'\u00F2', U'\u00FB', U'\u00F9',
    U'\u00FF', U'\u00D6', U'\u00DC', U'\u00A2', U'\u00A3', U'\u00A5', U'\u20A7', U'\u0192',
    U'\u00E1', U'\u00ED', U'\u00F3', U'\u00FA', U'\u00F1', U'\u00D1', U'\u00AA', U'\u00BA',
    U'\u00BF', U'\u2310', U'\u00AC', U'\u00BD', U'\u00BC', U'\u00A1', U'\u00AB', U'\u00BB',
    U'\u2591', U'\u2592', U'\u2593', U'\u2502', U'\u2524', U'\u2561', U'\u2562', U'\u2556',
    U'\u2555', U'\u2563', U'\u2551', U'\u2557', U'\u255D', U'\u255C', U'\u255B', U'\u2510',
    U'\u2514', U'\u2534', U'\u252C', U'\u251C', U'\u2500', U'\u253C', U'\u255E', U'\u255F',
    U'\u255A', U'\u2554', U'\u2569', U'\u2566', U'\u2560', U'\u2550', U'\u256C', U'\u2567',
    U'\u2568', U'\u2564', U'\u2565', U'\u2559', U'\u2558', U'\u2552', U'\u2553', U'\u256B',
    U'\u256A', U'\u2518', U'\u250C', U'\u2588', U'\u2584', U'\u258C', U'\u2590', U'\u2580',
    U'\u03B1', U'\u00DF', U'\u0393', U'\u03C0', U'\u03A3', U'\u03C3', U'\u00B5', U'\u03C4',
    U'\u03A6', U'\u0398', U'\u03A9', U'\u03B4', U'\u221E', U'\u03C6', U'\u03B5', U'\u2229',
    U'\u2261', U'\u00B1', U'\u2265', U'\u2264', U'\u2320', U'\u2321', U'\u00F7', U'\u2248',
    U'\u00B0', U'\u2219', U'\u00B7', U'\u221A', U'\u207F', U'\u00B2', U'\u25A0', U'\u00A0',
};

// ASCII look-alikes; box drawing by the shape of the glyph.
constexpr std::array<char, 256> MakeAscii() {
    std::array<char, 256> a{};
    // The "?" is a placeholder for codes outside printable ASCII; the assignments below replace it
    // for each of them.
    for (std::size_t c = 0; c < 256; ++c) a[c] = (c >= 32 && c < 127) ? static_cast<char>(c) : '?';
    // Codes 0-31 and 127: the nearest ASCII shape of each glyph.
    const char* low = " oo*****ooomfdd*><|!PS_|^v><L-^v";
    // The string must hold 32 characters, one per code in order: code 13, a note, takes the "d" at
    // index 13.
    for (std::size_t c = 0; c < 32; ++c) a[c] = low[c];
    a[127] = '^';
    // The shades stay lighter than the blocks, so that a picture in blocks stands out of a
    // shaded ground.
    a[0xB0] = '.';
    a[0xB1] = ':';
    a[0xB2] = '%';
    // The whole box drawing range becomes "+" first; the four straight lines after it then
    // overwrite their own entries, so this loop has to stay ahead of them.
    for (std::size_t c = 0xB3; c <= 0xDA; ++c) a[c] = '+';
    a[0xB3] = '|';
    a[0xBA] = '|';
    a[0xC4] = '-';
    a[0xCD] = '=';
    for (std::size_t c = 0xDB; c <= 0xDF; ++c) a[c] = '#';
    a[0xFE] = '#';
    a[0xFF] = ' ';
    a[0xF8] = 'o';
    a[0xF9] = '.';
    a[0xFA] = '.';
    const char* greek = "aBGnEoutOOOd8oen";  // 0xE0..0xEF
    // Indexed from the start of the range: 0xE1 takes greek[1], the "B". The string needs exactly
    // one character for each of the 16 codes.
    for (std::size_t c = 0xE0; c <= 0xEF; ++c) a[c] = greek[c - 0xE0];
    a[0xF4] = '|';
    a[0xF5] = '|';
    a[0xFB] = 'v';
    a[0xFC] = 'n';
    a[0xFD] = '2';
    a[0xF1] = '+';
    a[0xF2] = '>';
    a[0xF3] = '<';
    a[0xF6] = '/';
    a[0xF7] = '~';
    a[0xF0] = '=';
    const char* accents = "CueaaaaceeeiiiAAEaAooouuyOUcLYPfaiounNao?--24!<>";  // 0x80..0xAF
    // 48 codes, 48 characters: 0x9C, the pound sign, is index 28 and becomes "L". A character
    // added or lost would shift all that follow.
    for (std::size_t c = 0x80; c <= 0xAF; ++c) a[c] = accents[c - 0x80];
    return a;
}
constexpr std::array<char, 256> kAscii = MakeAscii();

// Codes 1 to 255 in the order of their glyphs; code 0 shares its blank with code 32.
struct GlyphCode {
    char32_t glyph;
    std::uint8_t code;
};
constexpr std::array<GlyphCode, 255> MakeByGlyph() {
    std::array<GlyphCode, 255> a{};
    // Starting at 1 keeps the blank in the table once, so a search for it could not come back with
    // code 0. Code c sits at c - 1 until the sort.
    for (std::size_t c = 1; c < 256; ++c) a[c - 1] = {kGlyphs[c], static_cast<std::uint8_t>(c)};
    // The binary search in UnicodeToCp437 depends on this order.
    std::sort(a.begin(), a.end(),
              [](const GlyphCode& x, const GlyphCode& y) { return x.glyph < y.glyph; });
    return a;
}
constexpr std::array<GlyphCode, 255> kByGlyph = MakeByGlyph();

}  // namespace

char32_t Cp437ToUnicode(std::uint8_t code) {
    return kGlyphs[code];
}

std::optional<std::uint8_t> UnicodeToCp437(char32_t ch) {
    // 0x7F is left out because code 127 shows the house, U+2302. It falls through to the search,
    // as the characters below 0x20 do, and is not found.
    if (ch >= 0x20 && ch < 0x7F) return static_cast<std::uint8_t>(ch);
    // Searched by glyph: the screen files are read this way at every start, box drawing and all.
    const auto it = std::lower_bound(kByGlyph.begin(), kByGlyph.end(), ch,
                                     [](const GlyphCode& g, char32_t c) { return g.glyph < c; });
    // lower_bound gives the first glyph not below `ch`, which may be a different one, so equality
    // is checked too.
    if (it == kByGlyph.end() || it->glyph != ch) return std::nullopt;
    return it->code;
}

char AsciiFallback(std::uint8_t code) {
    return kAscii[code];
}

std::optional<std::uint8_t> TypedCp437(char32_t ch) {
    // Control characters pass unchanged here, so a typed 13 is still Enter.
    if (ch < 128) return static_cast<std::uint8_t>(ch);
    const auto code = UnicodeToCp437(ch);
    // The note U+266A maps to code 13 and is refused, while U+00E9 maps to 130 and passes.
    if (!code || *code < 128) return std::nullopt;
    return code;
}

std::size_t Utf8Into(char32_t ch, char* out) {
    const auto byte = [](char32_t b) { return static_cast<char>(b); };
    if (ch < 0x80) {
        out[0] = byte(ch);
        return 1;
    }
    if (ch < 0x800) {
        out[0] = byte(0xC0 | (ch >> 6));
        out[1] = byte(0x80 | (ch & 0x3F));
        return 2;
    }
    if (ch < 0x10000) {
        out[0] = byte(0xE0 | (ch >> 12));
        out[1] = byte(0x80 | ((ch >> 6) & 0x3F));
        out[2] = byte(0x80 | (ch & 0x3F));
        return 3;
    }
    out[0] = byte(0xF0 | (ch >> 18));
    out[1] = byte(0x80 | ((ch >> 12) & 0x3F));
    out[2] = byte(0x80 | ((ch >> 6) & 0x3F));
    out[3] = byte(0x80 | (ch & 0x3F));
    return 4;
}

std::string Utf8(char32_t ch) {
    char bytes[4];
    return {bytes, Utf8Into(ch, bytes)};
}

std::string Utf8Text(std::string_view cp437) {
    std::string text;
    text.reserve(cp437.size());
    char bytes[4];
    for (const char c : cp437)
        text.append(bytes, Utf8Into(Cp437ToUnicode(static_cast<std::uint8_t>(c)), bytes));
    return text;
}

std::string Cp437Text(std::string_view utf8) {
    std::string text;
    // This ends because TakeUtf8 removes at least one byte from a text that is not empty.
    while (!utf8.empty()) {
        const auto ch = TakeUtf8(utf8);
        const auto code = ch ? UnicodeToCp437(*ch) : std::nullopt;
        text += code ? static_cast<char>(*code) : '?';
    }
    return text;
}

std::optional<char32_t> TakeUtf8(std::string_view& text) {
    if (text.empty()) return std::nullopt;
    const auto b0 = static_cast<unsigned char>(text[0]);
    // The lead byte tells how many bytes follow: 110 in its top bits means one, 1110 two, 11110
    // three. Anything else from 0x80 up, such as a stray continuation byte, gives -1.
    int extra = b0 < 0x80 ? 0 : (b0 >> 5) == 6 ? 1 : (b0 >> 4) == 14 ? 2 : (b0 >> 3) == 30 ? 3 : -1;
    // The length is checked before the loop below reads the following bytes.
    if (extra < 0 || text.size() < static_cast<std::size_t>(extra) + 1) {
        text.remove_prefix(1);
        return std::nullopt;
    }
    // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three following
    // bytes.
    char32_t ch = extra == 0 ? b0 : b0 & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        const auto b = static_cast<unsigned char>(text[static_cast<std::size_t>(i)]);
        if ((b >> 6) != 2) {
            // Only the lead byte goes, so that what follows is decoded afresh: E2 41 42 yields one
            // failure, then "A" and "B".
            text.remove_prefix(1);
            return std::nullopt;
        }
        // Six bits a step: E2 94 80 goes from 2 to 0x94 to 0x2500.
        ch = (ch << 6) | (b & 0x3F);
    }
    text.remove_prefix(static_cast<std::size_t>(extra) + 1);
    return ch;
}

}  // namespace pc
