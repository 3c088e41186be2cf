#pragma once
// Code page 437, the PC's character set, and the Unicode characters that look the same.
// Codes 1-31 and 127 have glyphs of their own (smileys, arrows, the house), as on the screen.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pc {

char32_t Cp437ToUnicode(std::uint8_t code);
std::optional<std::uint8_t> UnicodeToCp437(char32_t ch);

// A typed character as code page 437: ASCII as it is, anything else only as one of the upper
// 128 codes, so that the glyphs of the control codes (a note for 13, an arrow for 27) never act
// as Enter or Esc; nullopt for a character the code page lacks.
std::optional<std::uint8_t> TypedCp437(char32_t ch);

// The UTF-8 encoding of one code point.
std::string Utf8(char32_t ch);
// The same into `out`, which has room for four bytes; how many it took.
std::size_t Utf8Into(char32_t ch, char* out);
// A text of code page 437 characters in UTF-8, and back; a character that the code page
// lacks, or a malformed sequence, comes back as "?".
std::string Utf8Text(std::string_view cp437);
std::string Cp437Text(std::string_view utf8);
// Decodes the code point at the front of `text`, removing it; nullopt for a malformed sequence
// (its first byte is removed all the same).
std::optional<char32_t> TakeUtf8(std::string_view& text);

// A plain-ASCII stand-in for a glyph, for terminals that cannot show it (box drawing becomes
// + - |, blocks become #).
char AsciiFallback(std::uint8_t code);

}  // namespace pc
