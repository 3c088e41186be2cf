#pragma once
// The help area of the dog form (rows 18 to 21, columns 2 to 60) and its lines. The prompt
// line itself, with its questions, is the two programs' own (common/prompt_line.h).
#include <string_view>

#include "common/colors.h"
#include "pc/pc.h"

namespace forms {

// The text at the row from column INT((60 - length) / 2), in the current colours.
void ShowHelpLine(pc::Pc& pc, int row, std::string_view text);

// Blanks the help area in the screen colours.
void ClearHelpArea(pc::Pc& pc, const common::ColorSet& colors);

}  // namespace forms
