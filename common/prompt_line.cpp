#include "common/prompt_line.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <string>

namespace common {
namespace {

using namespace std::chrono_literals;

// How long a notice stays, unless a key is struck first: long enough to read, short enough not
// to hold up what comes next (the next printed copy).
constexpr pc::Duration kNoticeShown = 1500ms;
// How often a key is looked for meanwhile.
constexpr pc::Duration kKeyLook = 50ms;

// Waits for a while, or until a key is struck; the key is taken. False for a key.
bool PauseOrKey(pc::Pc& pc, pc::Duration length) {
    for (pc::Duration waited{}; waited < length; waited += kKeyLook) {
        if (!pc.keyboard().inkey().empty()) return false;
        pc.clock().wait(kKeyLook);
    }
    return true;
}

}  // namespace

char AskYesNo(pc::Pc& pc) {
    return WaitForAnswer(pc, "YN");
}

char WaitForAnswer(pc::Pc& pc, std::string_view answers) {
    for (;;) {
        const std::string key = pc.keyboard().waitKey();
        if (key.size() != 1) continue;
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
        if (answers.find(c) != std::string_view::npos) return c;
    }
}

void PrintCentredIn(pc::Pc& pc, int row, int width, std::string_view text) {
    // Every text of the programs fits; a longer one still starts on the screen.
    const int col = std::max(1, (width - static_cast<int>(text.size())) / 2);
    pc.console().locate(row, col);
    pc.console().print(text);
}

void PrintCentred(pc::Pc& pc, int row, std::string_view text) {
    PrintCentredIn(pc, row, 80, text);
}

void ShowPromptLine(pc::Pc& pc, int row, int fore, int back, std::string_view text, int width) {
    pc.console().color(fore, back);
    pc.console().locate(row, 1);
    pc.console().printBlanks(width);
    PrintCentred(pc, row, text);
}

bool ShowNotice(pc::Pc& pc, const ColorSet& colors, std::string_view text) {
    const ConsoleKept console(pc);
    ShowPromptLine(pc, 25, colors.textBack, colors.textFore, " " + std::string(text) + " ");
    return PauseOrKey(pc, kNoticeShown);
}

}  // namespace common
