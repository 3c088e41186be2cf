#pragma once
// Numbers as the programs write and read them.
#include <cstdint>
#include <string>
#include <string_view>

namespace common {

// The standard number form: a blank for 0 or more, or a minus sign, then the value. Whole
// numbers show their digits; other values the value as held, to 16 significant digits with
// trailing zeros dropped, so a single-precision 59.99 shows as 59.9900016784668.
// Pass a float as it is: the value held in single precision is what shows.
std::string StandardNumber(double value);

// The standard number form followed by one blank: a number printed as an item of a line.
std::string ListNumber(double value);

// The number at the start of a text: leading blanks skipped, then as much as forms a decimal
// number (sign, digits, point, digits, exponent). A text without a number gives 0.
double ReadNumber(std::string_view text);

// A real as a 16-bit integer: the nearest whole number, halves to the even one.
std::int16_t RoundToInt16(double value);

// The largest whole number not above x.
double INT(double x);

}  // namespace common
