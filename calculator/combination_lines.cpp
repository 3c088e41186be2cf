#include "calculator/combination_lines.h"

#include <algorithm>

#include "common/number_form.h"

namespace calculator {

std::string CombinationText(const wagering::Combination& combination) {
    std::string text;
    for (const int dog : combination) text += (text.empty() ? "" : "-") + common::ListNumber(dog);
    return text;
}

std::vector<std::string> CombinationLines(std::span<const wagering::Combination> combinations,
                                          std::size_t width) {
    std::vector<std::string> texts;
    std::size_t widest = 0;
    for (const wagering::Combination& c : combinations) {
        texts.push_back(CombinationText(c));
        widest = std::max(widest, texts.back().size());
    }
    constexpr std::size_t kGap = 2;
    const std::size_t perLine = std::max<std::size_t>(1, (width + kGap) / (widest + kGap));
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i % perLine == 0) {
            lines.emplace_back();
        } else {
            lines.back().resize(lines.back().size() + widest + kGap - texts[i - 1].size(), ' ');
        }
        lines.back() += texts[i];
    }
    return lines;
}

}  // namespace calculator
