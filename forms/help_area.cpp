#include "forms/help_area.h"

#include <string>

#include "common/prompt_line.h"

namespace forms {

void ShowHelpLine(pc::Pc& pc, int row, std::string_view text) {
    common::PrintCentredIn(pc, row, 60, text);
}

void ClearHelpArea(pc::Pc& pc, const common::ColorSet& colors) {
    pc.console().color(colors.textFore, colors.textBack);
    for (int row = 18; row <= 21; ++row) {
        pc.console().locate(row, 2);
        pc.console().printBlanks(59);
    }
}

}  // namespace forms
