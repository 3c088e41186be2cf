#pragma once
// The prompt line (row 25) of both programs with its questions and notices, the yes-or-no
// wait, and centred texts.
#include <string_view>

#include "common/colors.h"
#include "pc/pc.h"

namespace common {

// The console's colours and cursor, put back as they were when it goes out of scope, so that
// a notice or a question of the prompt line changes nothing for the screen it is shown on.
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

// Waits until Y or N is typed, in either case, and returns it in upper case.
char AskYesNo(pc::Pc& pc);
// The same for any of the upper-case letters of `answers`, such as "YNO" for a question that
// also takes O.
char WaitForAnswer(pc::Pc& pc, std::string_view answers);

// The text at the row from column INT((80 - length) / 2), in the current colours.
void PrintCentred(pc::Pc& pc, int row, std::string_view text);

// Sets the colours, blanks columns 1 to `width` of the row (78 on the prompt line, where the
// last cells are left alone) and centres the text on it. The colours stay set.
void ShowPromptLine(pc::Pc& pc, int row, int fore, int back, std::string_view text, int width = 78);

// A notice on the prompt line, centred between blanks in the reverse of the colours, for a
// moment (1.5 seconds, or until a key is struck; the key is taken); the next prompt takes the
// row. The console's colours and cursor stay as they were. False where a key cut it short.
bool ShowNotice(pc::Pc& pc, const ColorSet& colors, std::string_view text);

// The text at the row from column INT((width - length) / 2), but never left of column 1.
void PrintCentredIn(pc::Pc& pc, int row, int width, std::string_view text);

}  // namespace common
