#include "calculator/money_picture.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "common/number_form.h"

namespace calculator {
namespace {

// The nearest whole number, halves away from zero; by hand, as that is all the calculator
// would take of the maths library, and loading that costs more memory than this.
double NearestWhole(double x) {
    if (std::fabs(x) >= 0x1p52) return x;  // every double this large is whole
    const auto whole = static_cast<double>(static_cast<std::int64_t>(x));  // towards zero
    const double rest = x - whole;                                          // exact
    if (rest >= 0.5) return whole + 1;
    if (rest <= -0.5) return whole - 1;
    return whole;
}

}  // namespace

std::string MoneyPicture(std::string_view picture, float amount) {
    // The field begins at the last "$": words in front may hold one of their own.
    const std::size_t dollar = picture.rfind('$');
    const std::string words(picture.substr(0, dollar));
    const std::string_view field = picture.substr(dollar);
    // The "$" takes one of the places before the point.
    const std::size_t placesBeforePoint = field.find('.');

    // Too large for single precision: "%", the sign of a negative amount, and what the standard
    // number form makes of it after its sign place.
    if (!std::isfinite(amount))
        return words + "%" + (amount < 0 ? "-" : "") + common::StandardNumber(amount).substr(1);

    // Exact: a single-precision value times 100 fits a double without rounding.
    const double cents = NearestWhole(static_cast<double>(amount) * 100.0);
    char digits[64];
    std::snprintf(digits, sizeof digits, "%03.0f", std::fabs(cents));
    const std::string all(digits);
    const std::size_t wholeDigits = all.size() - 2;
    const std::string number = all.substr(0, wholeDigits) + "." + all.substr(wholeDigits);
    // An amount that rounds to no cents at all shows no minus sign.
    const std::string sign = cents < 0 ? "-" : "";

    if (1 + sign.size() + wholeDigits > placesBeforePoint) return words + "%" + sign + number;
    const std::string money = "$" + sign + number;
    return words + std::string(field.size() - money.size(), ' ') + money;
}

}  // namespace calculator
