#include "calculator/money_picture.h"

#include <cmath>
#include <cstdio>

#include "common/number_form.h"

namespace calculator {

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
    const double cents = std::round(static_cast<double>(amount) * 100.0);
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
