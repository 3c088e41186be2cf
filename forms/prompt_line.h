#pragma once
// The prompt line (row 25) with its questions and notices, the yes-or-no wait, centred texts,
// and the help area of the dog form (rows 18 to 21, columns 2 to 60).
#include <string_view>

#include "common/colors.h"
#include "pc/pc.h"

namespace forms {

// Waits until Y or N is typed, in either case, and returns it in upper case.
char AskYesNo(pc::Pc& pc);

// The text at the row from column INT((80 - length) / 2), in the current colours.
void PrintCentred(pc::Pc& pc, int row, std::string_view text);

// Sets the colours, blanks columns 1 to 78 of the row and centres the text on it. The colours
// stay set.
void ShowPromptLine(pc::Pc& pc, int row, int fore, int back, std::string_view text);

// The text at the row from column INT((60 - length) / 2), in the current colours.
void ShowHelpLine(pc::Pc& pc, int row, std::string_view text);

// Blanks the help area in the screen colours.
void ClearHelpArea(pc::Pc& pc, const common::ColorSet& colors);

}  // namespace forms
