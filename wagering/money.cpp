#include "wagering/money.h"

#include <charconv>

#include "wagering/text_scan.h"

namespace wagering {

Reading<std::int64_t> ReadAmount(std::string_view text) {
    const std::string_view typed = Trimmed(text);
    std::string_view digits = typed;
    if (!digits.empty() && digits.front() == '$') digits.remove_prefix(1);
    const std::string what = Quoted(typed) + " is not an amount: ";
    if (typed.empty()) return Reading<std::int64_t>::Fault("no amount typed");
    const std::optional<DecimalNumber> number = ReadDecimal(digits);
    if (!number) return Reading<std::int64_t>::Fault(what + "use 20 or 0.50");
    if (number->places > 2)
        return Reading<std::int64_t>::Fault(what + "more than 2 decimal places");
    const std::int64_t cents = number->units * PowerOfTen(2 - number->places);
    if (cents == 0) return Reading<std::int64_t>::Fault(what + "it must be above 0");
    if (cents > kLargestAmountCents) {
        return Reading<std::int64_t>::Fault(what + "more than 1,000,000");
    }
    return Reading<std::int64_t>::Of(cents);
}

std::string CentsText(std::int64_t cents) {
    const std::uint64_t magnitude =
        cents < 0 ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
    // "-" and the dollars, the point and two digits of cents.
    char text[32] = "-";
    char* const start = text + (cents < 0 ? 1 : 0);
    char* end = std::to_chars(start, text + sizeof text, magnitude / 100).ptr;
    const auto rest = static_cast<char>(magnitude % 100);
    *end++ = '.';
    *end++ = static_cast<char>('0' + rest / 10);
    *end++ = static_cast<char>('0' + rest % 10);
    return {text, end};
}

std::string PercentText(std::int64_t hundredths) {
    return CentsText(hundredths) + "%";
}

}  // namespace wagering
