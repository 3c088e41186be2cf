#include "calculator/checked_entry.h"

#include <algorithm>

#include "wagering/text_scan.h"

namespace calculator {
namespace {

// The notice stops short of column 80, so that the bottom row never scrolls the screen up.
constexpr std::size_t kNoticeWidth = 78;

}  // namespace

void ShowNotice(pc::Pc& pc, std::string_view text) {
    std::string line(text.substr(0, kNoticeWidth));
    line.resize(kNoticeWidth, ' ');
    WriteAt(pc, kNoticeRow, 2, line);
}

void ShowTakenEntry(pc::Pc& pc, int row, int col, std::string_view prompt, std::string_view typed) {
    EraseText(pc, row, col, static_cast<int>(prompt.size() + typed.size()));
    const std::size_t room = static_cast<std::size_t>(std::max(0, 81 - col));
    WriteAt(pc, row, col,
            (std::string(prompt) + std::string(wagering::Trimmed(typed))).substr(0, room));
}

void RefuseEntry(pc::Pc& pc, int row, int col, std::string_view prompt, std::string_view typed,
                 std::string_view fault) {
    pc.speaker().tone(1200, pc::Ticks(2));
    EraseText(pc, row, col, static_cast<int>(prompt.size() + typed.size()));
    ShowNotice(pc, fault);
}

wagering::Reading<int> ReadListNumber(std::string_view typed, int count) {
    const std::string_view text = wagering::Trimmed(typed);
    const std::optional<wagering::DecimalNumber> number = wagering::ReadDecimal(text);
    if (number && number->places == 0 && text.find('.') == std::string_view::npos &&
        number->units >= 1 && number->units <= count)
        return wagering::Reading<int>::Of(static_cast<int>(number->units));
    return wagering::Reading<int>::Fault(wagering::Quoted(text) + " is not one of 1 to " +
                                         std::to_string(count));
}

}  // namespace calculator
