#pragma once
// The figures of the card commands as they print them: rates and returns in percent to one
// place, their 95% intervals, a figure that cannot be worked out as "-".
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "statistics/interval.h"

namespace handicapper {

// A line printed by the C library's format, at most 255 bytes.
template <class... Values>
std::string Printed(const char* format, Values... values) {
    char line[256];
    std::snprintf(line, sizeof line, format, values...);
    return line;
}

// A figure right-aligned in a column of `width` characters, or left-aligned; one that is
// longer, as it is. The tables widen a column to its widest figure.
std::string InColumn(std::string_view figure, std::size_t width, bool left = false);
// The same appended to a text.
void AddInColumn(std::string& text, std::string_view figure, std::size_t width, bool left = false);

// 0.333 as "33.3%", or with its sign, "+23.3%".
std::string PercentText(double fraction, bool sign = false);
// part over whole as a percent; "-" for a whole of 0.
std::string RateText(double part, double whole, bool sign = false);
// What came back over what was staked, less 1: "+23.3%"; "-" for no stake.
std::string ReturnText(std::int64_t backCents, std::int64_t stakeCents);
// A rate's interval "6.1-79.2%".
std::string RateIntervalText(const std::optional<statistics::Interval>& interval);
// A return's interval, which may be below 0: "-100.0 to +51.5%".
std::string ReturnIntervalText(const std::optional<statistics::Interval>& interval);
// A p-value to four places; one too small for them as such: "below 0.0001".
std::string PValueText(double p);
// A number to two places, such as an impact value: "2.48".
std::string TwoPlaces(const std::optional<double>& value);

}  // namespace handicapper
