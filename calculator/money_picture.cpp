#include "calculator/money_picture.h"

#include <cmath>
#include <cstdio>

#include "common/number_form.h"

namespace calculator {

std::string MoneyPicture(std::string_view picture, float amount) {
    const std::size_t dollar = picture.rfind('$');
    std::string out(picture.substr(0, dollar));
    const std::string_view field = picture.substr(dollar);
    // The field begins at the last "$" (words in front may hold one). The "$" takes one of the
    // places before the point.
    const std::size_t places = field.find('.');

    if (!std::isfinite(amount)) return out + "%" + common::StandardNumber(amount).substr(1);

    // Exact: a single-precision value times 100 fits a double without rounding.
    const double cents = std::round(static_cast<double>(amount) * 100.0);
    char digits[64];
    std::snprintf(digits, sizeof digits, "%03.0f", std::fabs(cents));
    const std::string all(digits);
    const std::string number = all.substr(0, all.size() - 2) + "." + all.substr(all.size() - 2);
    // An amount that rounds to no cents at all shows no minus sign.
    const std::string sign = cents < 0 ? "-" : "";

    if (1 + sign.size() + number.size() - 3 > places) return out + "%" + sign + number;
    const std::string money = "$" + sign + number;
    return out + std::string(field.size() - money.size(), ' ') + money;
}

}  // namespace calculator
