#pragma once
// How the readers of this library scan what the user typed: blanks around a text are dropped,
// letters are matched in any case, and a number with a decimal point is read exactly, as a
// whole number of units of its last place (so "2.37" is 237 hundredths, never 2.3699999).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wagering {

// The text without the blanks and tabs around it.
std::string_view Trimmed(std::string_view text);

// The text in lower case (ASCII letters only; other bytes stay as they are).
std::string Lowered(std::string_view text);

// A number written as digits with at most one decimal point ("12", "3.50", ".5", "5."),
// nothing else: no sign, no exponent, no blanks. value = units / 10^places.
struct DecimalNumber {
    std::int64_t units = 0;
    int places = 0;
};
// At most 12 digits in all, so that every figure made from it stays exact; more digits, or
// anything but digits and one point, give nothing.
std::optional<DecimalNumber> ReadDecimal(std::string_view text);

// 10 to the power of places (0 to 12).
std::int64_t PowerOfTen(int places);

// The typed text in double quotes for a message, cut to ten characters with "..." so that
// the message fits the prompt line whatever was typed.
std::string Quoted(std::string_view text);

}  // namespace wagering
