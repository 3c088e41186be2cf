#include "handicapper/race/number_picture.h"

namespace handicapper {

std::string FormatUsing(std::string_view picture, int value) {
    const std::size_t fieldStart = picture.find('#');
    const std::string_view field = picture.substr(fieldStart);
    const bool commas = field.find(',') != std::string_view::npos;

    std::string digits = std::to_string(value);
    if (value < 0) digits.erase(0, 1);
    std::string number;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (commas && i > 0 && (digits.size() - i) % 3 == 0) number += ',';
        number += digits[i];
    }
    // The sign put in as a character: as a string, GCC 12 at -O3 warns falsely (-Wrestrict).
    if (value < 0) number.insert(0, 1, '-');

    const std::size_t width = field.size();
    const std::size_t pad = number.size() < width ? width - number.size() : 0;
    return std::string(picture.substr(0, fieldStart)) + std::string(pad, ' ') + number;
}

}  // namespace handicapper
