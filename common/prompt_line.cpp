#include "common/prompt_line.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace common {

char AskYesNo(pc::Pc& pc) {
    for (;;) {
        const std::string key = pc.keyboard().waitKey();
        if (key.size() != 1) continue;
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
        if (c == 'Y' || c == 'N') return c;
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

}  // namespace common
