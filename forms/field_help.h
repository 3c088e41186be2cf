#pragma once
// The help of each field of the dog form, shown in the help area when the user moves to it.
#include <span>
#include <string_view>

#include "common/colors.h"
#include "pc/pc.h"

namespace forms {

struct HelpLine {
    int row;
    std::string_view text;
};

// The help lines of a dog-form field 1 to 15 (empty for any other number).
std::span<const HelpLine> FieldHelp(int field);

// Clears the help area and shows the help of the field in the screen colours.
void ShowFieldHelp(pc::Pc& pc, const common::ColorSet& colors, int field);

}  // namespace forms
