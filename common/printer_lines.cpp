#include "common/printer_lines.h"

#include <array>
#include <string>

#include "common/prompt_line.h"

namespace common {
namespace {

// Rows 24 and 25 as they were, for the question of a fault to be taken away again.
class BottomRowsKept {
public:
    explicit BottomRowsKept(pc::Pc& pc) : pc_(pc) {
        for (int i = 0; i < kKept; ++i)
            cells_[static_cast<std::size_t>(i)] =
                pc.video().at(24 + i / pc::kCols, 1 + i % pc::kCols);
    }
    ~BottomRowsKept() {
        for (int i = 0; i < kKept; ++i)
            pc_.video().set(24 + i / pc::kCols, 1 + i % pc::kCols,
                            cells_[static_cast<std::size_t>(i)]);
    }
    BottomRowsKept(const BottomRowsKept&) = delete;
    BottomRowsKept& operator=(const BottomRowsKept&) = delete;

private:
    static constexpr int kKept = 2 * pc::kCols;
    pc::Pc& pc_;
    std::array<pc::Cell, kKept> cells_{};
};

// The fault on row 24 and the question on row 25; both rows come back as they were.
bool TryAgain(pc::Pc& pc, const ColorSet& colors, const std::string& why) {
    const ConsoleKept console(pc);
    const BottomRowsKept rows(pc);
    // The reason is cut to the row rather than wrapped onto the question, on the whole row, so
    // that nothing of what was there (a frame's corner) is left beside it.
    ShowPromptLine(pc, 24, colors.textBack, colors.textFore,
                   " " + why.substr(0, pc::kPrinterFaultWidth) + " ", pc::kCols);
    ShowPromptLine(pc, 25, colors.textBack, colors.textFore, " Printer fault. Try again? (Y/N) ");
    pc.speaker().beep();
    return AskYesNo(pc) == 'Y';
}

}  // namespace

void PrintCopy(pc::Pc& pc, std::string_view title, const ColorSet& colors, std::string_view bytes) {
    for (;;) {
        const pc::PrintResult r = pc.printer().print(title, bytes);
        if (r.printed) {
            ShowNotice(pc, colors, r.where);
            return;
        }
        // No: the user goes on as if the copy had been printed.
        if (!TryAgain(pc, colors, r.why)) return;
    }
}

}  // namespace common
