#include "calculator/text_entry.h"

#include <cctype>
#include <cmath>
#include <limits>

#include "common/number_form.h"
#include "pc/cell.h"

namespace calculator {
namespace {

constexpr std::size_t kLineLimit = 255;
constexpr char kEnter = 13, kBackspace = 8, kEsc = 27;

// The cursor at a character of a text that began at the given place and wraps at column 80.
void LocateAfter(pc::Console& con, int row, int col, std::size_t offset) {
    const std::size_t cell =
        static_cast<std::size_t>(row - 1) * pc::kCols + static_cast<std::size_t>(col - 1) + offset;
    con.locate(static_cast<int>(cell / pc::kCols) + 1, static_cast<int>(cell % pc::kCols) + 1);
}

}  // namespace

void WriteAt(pc::Pc& pc, int row, int col, std::string_view text) {
    pc.console().locate(row, col);
    pc.console().print(text);
}

void EraseText(pc::Pc& pc, int row, int col, int length) {
    if (length > 0) WriteAt(pc, row, col, std::string(static_cast<std::size_t>(length), ' '));
}

std::string EditLine(pc::Pc& pc) {
    pc::Console& con = pc.console();
    const int row = con.row(), col = con.col();
    std::string line;
    auto takeBack = [&](std::size_t keep) {
        LocateAfter(con, row, col, keep);
        con.print(std::string(line.size() - keep, ' '));
        line.resize(keep);
        LocateAfter(con, row, col, keep);
    };
    con.showCursor(true);
    for (;;) {
        const std::string key = pc.keyboard().waitKey();
        if (key.empty()) continue;
        if (key.size() == 2) {
            if (key[1] == static_cast<char>(pc::scan::kLeft) && !line.empty())
                takeBack(line.size() - 1);
            continue;
        }
        const auto c = static_cast<unsigned char>(key[0]);
        if (c == kEnter) break;
        if (c == kBackspace) {
            if (!line.empty()) takeBack(line.size() - 1);
        } else if (c == kEsc) {
            takeBack(0);
        } else if (c >= ' ' && c != 127 && line.size() < kLineLimit) {
            // Control characters are not typed text; 127 is what Ctrl+Backspace gives.
            line += key;
            con.print(key);
        }
    }
    con.showCursor(false);
    return line;
}

std::string LineEntry(pc::Pc& pc, std::string_view prompt) {
    pc.console().print(prompt);
    return EditLine(pc);
}

float NumberEntry(pc::Pc& pc, std::string_view prompt) {
    pc.console().print(prompt);
    pc.console().print("? ");
    const std::string line = EditLine(pc);
    pc.console().newline();
    return ReadSingle(line);
}

float ReadSingle(std::string_view text) {
    const double value = common::ReadNumber(text);
    // A number past the single-precision range is infinite, as the conversion gives it on
    // the PC; a plain cast would be undefined there.
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    if (std::fabs(value) > std::numeric_limits<float>::max())
        return value < 0 ? -kInfinity : kInfinity;
    return static_cast<float>(value);
}

char WaitForKey(pc::Pc& pc, std::string_view letters) {
    for (;;) {
        const std::string key = pc.keyboard().waitKey();
        // An extended key is two characters, so its scan code never passes for a letter.
        if (key.size() != 1) continue;
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
        if (letters.find(c) != std::string_view::npos) return c;
    }
}

bool AnotherOrMenu(pc::Pc& pc, int row) {
    WriteAt(pc, row, 2, "<A>nother  <M>enu");
    if (WaitForKey(pc, "AM") == 'M') return false;
    for (int r = 15; r <= 23; ++r) WriteAt(pc, r, 1, std::string(80, ' '));
    return true;
}

float DogNumberEntry(pc::Pc& pc, const std::string& blankLine, int row, int col,
                     std::string_view prompt) {
    for (;;) {
        pc.console().locate(row, col);
        const std::string typed = LineEntry(pc, prompt);
        const float dog = ReadSingle(typed);
        if (dog >= 1) return dog;
        pc.speaker().tone(1200, pc::Ticks(2));
        // A long entry can run past the wiped width and onto the next row: blank it first.
        EraseText(pc, row, col, static_cast<int>(prompt.size() + typed.size()));
        WriteAt(pc, row, 1, blankLine);
    }
}

}  // namespace calculator
