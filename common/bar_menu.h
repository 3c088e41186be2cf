#pragma once
// The moving-bar menu of both programs: a title, an instruction line and numbered items, one
// of them highlighted as a bar that the arrow keys move. Enter chooses the highlighted item,
// a digit chooses its item at once.
#include <string>
#include <vector>

#include "pc/pc.h"

namespace common {

struct BarMenuSetup {
    std::string title;
    std::vector<std::string> items;
    int topRow = 8;
    int leftColumn = 20;
    int itemFore = 15, itemBack = 0;
    int selectedFore = 0, selectedBack = 15;
};

// Shows the menu and returns the chosen item, 1 to the number of items. The menu stays on
// the screen.
int BarMenu(pc::Pc& pc, const BarMenuSetup& menu);

}  // namespace common
