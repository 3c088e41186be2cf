#include "common/printer_lines.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <string>

#include "common/prompt_line.h"

namespace common {
namespace {

using namespace std::chrono_literals;

// How long the line saying where a copy went stays, unless a key is struck first: long
// enough to read, short enough not to hold up the next copy.
constexpr pc::Duration kWhereShown = 1500ms;
// How often a key is looked for meanwhile.
constexpr pc::Duration kKeyLook = 50ms;

// The console's colours and cursor, put back as they were when it goes out of scope, so that
// a message of the printer changes nothing for the screen it is shown on.
class ConsoleKept {
public:
    explicit ConsoleKept(pc::Pc& pc)
        : pc_(pc),
          fore_(pc.console().fore()),
          back_(pc.console().back()),
          row_(pc.console().row()),
          col_(pc.console().col()) {}
    ~ConsoleKept() {
        pc_.console().color(fore_, back_);
        pc_.console().locate(row_, col_);
    }
    ConsoleKept(const ConsoleKept&) = delete;
    ConsoleKept& operator=(const ConsoleKept&) = delete;

private:
    pc::Pc& pc_;
    int fore_, back_, row_, col_;
};

// Rows 24 and 25 as they were, for the question of a fault to be taken away again.
class BottomRowsKept {
public:
    explicit BottomRowsKept(pc::Pc& pc) : pc_(pc) {
        for (int i = 0; i < 2 * pc::kCols; ++i)
            cells_[i] = pc.video().at(24 + i / pc::kCols, 1 + i % pc::kCols);
    }
    ~BottomRowsKept() {
        for (int i = 0; i < 2 * pc::kCols; ++i)
            pc_.video().set(24 + i / pc::kCols, 1 + i % pc::kCols, cells_[i]);
    }
    BottomRowsKept(const BottomRowsKept&) = delete;
    BottomRowsKept& operator=(const BottomRowsKept&) = delete;

private:
    pc::Pc& pc_;
    std::array<pc::Cell, 2 * pc::kCols> cells_{};
};

// Waits for a while, or until a key is struck; the key is taken.
void PauseOrKey(pc::Pc& pc, pc::Duration length) {
    for (pc::Duration waited{}; waited < length; waited += kKeyLook) {
        if (!pc.keyboard().inkey().empty()) return;
        pc.clock().wait(kKeyLook);
    }
}

// Where the copy went, on the prompt line for a moment; the next prompt takes the row.
void ShowWhere(pc::Pc& pc, const ColorSet& colors, const std::string& where) {
    const ConsoleKept console(pc);
    ShowPromptLine(pc, 25, colors.textBack, colors.textFore, " " + where + " ");
    PauseOrKey(pc, kWhereShown);
}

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

void PrinterLines::tab(int column) {
    const auto want = static_cast<std::size_t>(column > 1 ? column - 1 : 0);
    if (current_.size() > want) endLine();
    current_.resize(std::max(current_.size(), want), ' ');
}

void PrinterLines::endLine() {
    job_ += current_ + "\r\n";
    current_.clear();
}

void PrinterLines::endJob() {
    if (!current_.empty()) endLine();
    for (;;) {
        const pc::PrintResult r = pc_.printer().print(title_, job_);
        if (r.printed) {
            ShowWhere(pc_, colors_, r.where);
            break;
        }
        // No: the user goes on as if the copy had been printed.
        if (!TryAgain(pc_, colors_, r.why)) break;
    }
    job_.clear();
}

}  // namespace common
