#include "common/bar_menu.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <utility>

#include "common/number_form.h"
#include "pc/keyboard.h"

namespace common {
namespace {

constexpr int kTypeAheadDiscard = 16;

constexpr std::string_view kInstruction = "Use <ARROWS> to select <ENTER> to Choose";
// The title stands this far right of the instruction line.
constexpr int kTitleIndent = 8;

}  // namespace

BarMenuColumns BarMenuColumnsOf(const BarMenuSetup& menu) {
    BarMenuColumns c;
    c.longestItem = 2;
    for (const auto& item : menu.items)
        c.longestItem = std::max(c.longestItem, static_cast<int>(item.size()));
    c.itemColumn = RoundToInt16(menu.leftColumn + 18 - (c.longestItem + 5) / 2.0);
    const int titleColumn = menu.leftColumn + kTitleIndent;
    c.first = std::min({menu.leftColumn, titleColumn, c.itemColumn});
    c.last = std::max({menu.leftColumn + static_cast<int>(kInstruction.size()),
                       titleColumn + static_cast<int>(menu.title.size()),
                       c.itemColumn + c.longestItem + 5}) -
             1;
    return c;
}

BarMenuSetup MainMenuSetup(std::string title, std::vector<std::string> items,
                           const ColorSet& colors) {
    BarMenuSetup menu;
    menu.title = std::move(title);
    menu.items = std::move(items);
    menu.itemFore = colors.textFore;
    menu.itemBack = colors.textBack;
    menu.selectedFore = colors.textBack;
    menu.selectedBack = colors.textFore;
    return menu;
}

int BarMenu(pc::Pc& pc, const BarMenuSetup& menu) {
    pc::Console& con = pc.console();
    const int n = static_cast<int>(menu.items.size());

    con.color(menu.itemFore, menu.itemBack);
    con.locate(menu.topRow, menu.leftColumn + kTitleIndent);
    con.print(menu.title);
    con.locate(menu.topRow + 1, menu.leftColumn);
    con.print(kInstruction);

    // Keys typed while the previous screen was up are not meant for the menu.
    for (int i = 0; i < kTypeAheadDiscard; ++i) pc.keyboard().inkey();

    int choice = 1;
    const BarMenuColumns columns = BarMenuColumnsOf(menu);

    auto itemLine = [&](int k) {
        char number[8];
        std::snprintf(number, sizeof number, "%2d", k);
        std::string text = menu.items[static_cast<std::size_t>(k - 1)];
        text.resize(static_cast<std::size_t>(columns.longestItem) + 1, ' ');
        return std::string(number) + "  " + text;
    };
    auto printItem = [&](int k) {
        con.locate(menu.topRow + 2 + k, columns.itemColumn);
        con.print(itemLine(k));
    };

    for (int k = 1; k <= n; ++k) printItem(k);
    // A refused key rings the bell; keys that were all waiting together (a paste) ring it once
    // for the lot, so that the menu takes them at once rather than a quarter second a key.
    bool moreWaiting = false;  // keys were waiting behind the last key taken
    bool burstRang = false;    // the bell has rung for the keys waiting together
    for (;;) {
        con.color(menu.selectedFore, menu.selectedBack);
        printItem(choice);
        con.color(menu.itemFore, menu.itemBack);
        const int previous = choice;
        while (choice == previous) {
            const std::string key = pc.keyboard().waitKey();
            if (!moreWaiting) burstRang = false;  // a key on its own starts a new burst
            moreWaiting = pc.keyboard().keyWaiting();
            // The key's last byte: a cursor key's scan code, or the character typed. H and P
            // are the codes of Up and Down, so they move the bar as well.
            const int code = static_cast<unsigned char>(key.back());
            const bool up = code == pc::scan::kUp, down = code == pc::scan::kDown;
            if (up) choice = choice == 1 ? n : choice - 1;
            if (down) choice = choice == n ? 1 : choice + 1;
            // A digit chooses its item at once; 0, the key after 9, the tenth of a longer menu.
            const int digit = code == '0' ? 10 : code - '0';
            if (key.size() == 1 && code >= '0' && code <= '9' && digit <= n) return digit;
            if (code == '\r') return choice;
            if (!up && !down) {
                const int v = code - '0';
                if (v >= 1 && v <= n)
                    choice = v;
                else if (!std::exchange(burstRang, true))
                    con.print("\a");
            }
        }
        printItem(previous);
    }
}

}  // namespace common
