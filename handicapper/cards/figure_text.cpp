#include "handicapper/cards/figure_text.h"

#include <cmath>
#include <cstdio>

namespace handicapper {
namespace {

// To one place, halves away from zero (51.25 is 51.3) on every machine, where the C library
// of one rounds halves to even and another's does not.
double OnePlace(double value) {
    return std::round(value * 10) / 10;
}

std::string Percent(double percent, bool sign) {
    return Printed(sign ? "%+.1f%%" : "%.1f%%", OnePlace(percent));
}

}  // namespace

void AddInColumn(std::string& text, std::string_view figure, std::size_t width, bool left) {
    const std::size_t blanks = width > figure.size() ? width - figure.size() : 0;
    if (!left) text.append(blanks, ' ');
    text.append(figure);
    if (left) text.append(blanks, ' ');
}

std::string InColumn(std::string_view figure, std::size_t width, bool left) {
    std::string text;
    AddInColumn(text, figure, width, left);
    return text;
}

std::string PercentText(double fraction, bool sign) {
    return Percent(100 * fraction, sign);
}

std::string RateText(double part, double whole, bool sign) {
    // The percent worked out from the counts, so that 820 of 1600 is 51.25 exactly.
    return whole == 0 ? "-" : Percent(100 * part / whole, sign);
}

std::string ReturnText(std::int64_t backCents, std::int64_t stakeCents) {
    return RateText(static_cast<double>(backCents - stakeCents), static_cast<double>(stakeCents),
                    true);
}

std::string RateIntervalText(const std::optional<statistics::Interval>& interval) {
    return interval ? Printed("%.1f-%.1f%%", OnePlace(100 * interval->low),
                              OnePlace(100 * interval->high))
                    : "-";
}

std::string ReturnIntervalText(const std::optional<statistics::Interval>& interval) {
    return interval ? Printed("%+.1f to %+.1f%%", OnePlace(100 * interval->low),
                              OnePlace(100 * interval->high))
                    : "-";
}

std::string PValueText(double p) {
    return p < .0001 ? "below 0.0001" : Printed("%.4f", p);
}

std::string TwoPlaces(const std::optional<double>& value) {
    return value ? Printed("%.2f", std::round(*value * 100) / 100) : "-";
}

}  // namespace handicapper
