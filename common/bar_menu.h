#pragma once
// The moving-bar menu of both programs: a title, an instruction line and numbered items, one
// of them highlighted as a bar that the arrow keys move. Enter chooses the highlighted item,
// a digit chooses its item at once (0 the tenth, in a menu that has one).
#include <string>
#include <vector>

#include "common/colors.h"
#include "pc/pc.h"

namespace common {

struct BarMenuSetup {
    std::string title;
    std::vector<std::string> items;
    int topRow = 8;
    int leftColumn = 20;
    int itemFore = 15, itemBack = 0;
    int selectedFore = 0, selectedBack = 15;
    // For a menu of more items than its place holds, the most item rows shown, 0 for all. The
    // items then scroll through the rows as the bar moves, PgUp and PgDn move it a page, and
    // the blank rows above and below the items tell how many more there are ("\x18 4 MORE:
    // PgUp"). A menu whose items all fit behaves as one without the limit.
    int rowsShown = 0;
    // Whether Esc leaves the menu, BarMenu giving 0; otherwise Esc is a key refused.
    bool escapeLeaves = false;
};

// The main menu of either program: at row 8, column 20, the items in the normal colours of
// the colour set and the bar in the reverse ones.
BarMenuSetup MainMenuSetup(std::string title, std::vector<std::string> items,
                           const ColorSet& colors);

// The columns where BarMenu shows the menu: the item lines' (the number, two blanks, the item
// padded to the longest of them and one blank more), centred on column leftColumn + 18; and
// the first and the last column that the title, the instruction line and the item lines take.
struct BarMenuColumns {
    int itemColumn = 0;
    int longestItem = 0;
    int first = 0, last = 0;
};
BarMenuColumns BarMenuColumnsOf(const BarMenuSetup& menu);

// Shows the menu and returns the chosen item, 1 to the number of items, or 0 where Esc left it.
// The menu stays on the screen.
int BarMenu(pc::Pc& pc, const BarMenuSetup& menu);

}  // namespace common
