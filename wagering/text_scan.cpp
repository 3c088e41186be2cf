#include "wagering/text_scan.h"

namespace wagering {

std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lowered;
}

std::optional<DecimalNumber> ReadDecimal(std::string_view text) {
    constexpr int kMostDigits = 12;
    DecimalNumber number;
    int digits = 0;
    bool point = false;
    for (char c : text) {
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            if (++digits > kMostDigits) return std::nullopt;
            number.units = number.units * 10 + (c - '0');
            if (point) ++number.places;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0) return std::nullopt;
    return number;
}

std::int64_t PowerOfTen(int places) {
    std::int64_t power = 1;
    for (int i = 0; i < places; ++i) power *= 10;
    return power;
}

std::string Quoted(std::string_view text) {
    constexpr std::size_t kShown = 10;
    if (text.size() <= kShown) return "\"" + std::string(text) + "\"";
    return "\"" + std::string(text.substr(0, kShown)) + "...\"";
}

}  // namespace wagering
