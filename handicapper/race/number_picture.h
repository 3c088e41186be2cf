#pragma once
// The fixed-width number fields of the rating report, written as the PC's formatted print
// writes them: " ###" (a blank, then three positions), "#,###" (five positions, a comma
// between thousands and hundreds), "##".
#include <string>
#include <string_view>

namespace handicapper {

// A whole number in the field of a picture. Characters before the first "#" stand as they
// are; then every "#" and "," is a position, and a "," among them puts a comma between each
// three digits. The number stands at the right of its field with blanks in front, a minus sign
// taking a position. A number too wide for its field is written in full, never cut.
std::string FormatUsing(std::string_view picture, int value);

}  // namespace handicapper
