#include "wagering/money.h"

#include <cstdio>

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
    char text[32];
    std::snprintf(text, sizeof text, "%s%llu.%02llu", cents < 0 ? "-" : "",
                  static_cast<unsigned long long>(magnitude / 100),
                  static_cast<unsigned long long>(magnitude % 100));
    return text;
}

std::string PercentText(std::int64_t hundredths) {
    return CentsText(hundredths) + "%";
}

}  // namespace wagering
