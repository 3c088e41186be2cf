#pragma once
// The prompt line (row 25) of both programs with its questions and notices, the yes-or-no
// wait, and centred texts.
#include <string_view>

#include "pc/pc.h"

namespace common {

// Waits until Y or N is typed, in either case, and returns it in upper case.
char AskYesNo(pc::Pc& pc);

// The text at the row from column INT((80 - length) / 2), in the current colours.
void PrintCentred(pc::Pc& pc, int row, std::string_view text);

// Sets the colours, blanks columns 1 to `width` of the row (78 on the prompt line, where the
// last cells are left alone) and centres the text on it. The colours stay set.
void ShowPromptLine(pc::Pc& pc, int row, int fore, int back, std::string_view text, int width = 78);

// The text at the row from column INT((width - length) / 2), but never left of column 1.
void PrintCentredIn(pc::Pc& pc, int row, int width, std::string_view text);

}  // namespace common
