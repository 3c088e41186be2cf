#pragma once
// Texts as the forms hold them, padded with blanks to their fields' lengths, without those
// blanks.
#include <string_view>

namespace common {

// The text without leading and trailing blanks; a text of blanks only gives the empty text.
constexpr std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The text without trailing blanks.
constexpr std::string_view TrimEnd(std::string_view text) {
    const auto last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

}  // namespace common
