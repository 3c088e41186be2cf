#pragma once
// The definition of one field of a form screen: where it stands, how long it is, what it
// holds and what may be typed into it.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace forms {

struct FieldDef {
    std::int16_t column = 1;  // of the field's first character, 1 to 80
    std::int16_t row = 1;     // 1 to 25
    std::int16_t length = 1;  // the field value always has exactly this length when shown
    // "C" character data, "N" numeric, "Y" yes/no, "D" date; the key check also knows "M",
    // male/female.
    char typeCode = 'C';
    // One character per position: "U", "L", "X", "#", "8" and "9" are places the user fills;
    // every other character is a literal shown as part of the value.
    std::string_view editPicture;
    // Limits of an "N" field; for a "D" field the earliest and latest dates as day numbers (1
    // January 1980 is day 1), an earliest date after the latest meaning no range. Both 0 where
    // not used.
    float minimum = 0;
    float maximum = 0;
    std::int16_t foreground = 0;
    std::int16_t background = 7;
    std::int16_t literalCount = 0;  // how many literals the edit picture holds

    // The edit picture's character at a position counted from 1.
    char pictureAt(int position) const {
        return editPicture[static_cast<std::size_t>(position - 1)];
    }
};

// A position of the edit picture that the user fills; the cursor only rests on these.
constexpr bool IsPlaceholder(char pictureChar) {
    switch (pictureChar) {
        case 'U':
        case 'L':
        case 'X':
        case '#':
        case '8':
        case '9':
            return true;
        default:
            return false;
    }
}

}  // namespace forms
