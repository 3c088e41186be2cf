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
// "\x18 999 MORE: PgUp" and room to spare.
constexpr int kMoreWidth = 18;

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
    const bool scrolls = menu.rowsShown > 0 && n > menu.rowsShown;
    const int rows = scrolls ? menu.rowsShown : n;

    con.color(menu.itemFore, menu.itemBack);
    con.locate(menu.topRow, menu.leftColumn + kTitleIndent);
    con.print(menu.title);
    con.locate(menu.topRow + 1, menu.leftColumn);
    con.print(kInstruction);

    // Keys typed while the previous screen was up are not meant for the menu.
    for (int i = 0; i < kTypeAheadDiscard; ++i) pc.keyboard().inkey();

    int choice = 1;
    int firstShown = 1;  // the item on the first item row
    const BarMenuColumns columns = BarMenuColumnsOf(menu);

    auto itemLine = [&](int k) {
        char number[8];
        std::snprintf(number, sizeof number, "%2d", k);
        std::string text = menu.items[static_cast<std::size_t>(k - 1)];
        text.resize(static_cast<std::size_t>(columns.longestItem) + 1, ' ');
        return std::string(number) + "  " + text;
    };
    auto printItem = [&](int k) {
        con.locate(menu.topRow + 2 + k - firstShown + 1, columns.itemColumn);
        con.print(itemLine(k));
    };
    // The count of the items past the rows on one side, on the blank row there, within the
    // menu's columns; blanks where there are none.
    auto printMore = [&](int row, int more, std::string_view arrow, std::string_view key) {
        const std::string text = more > 0 ? std::string(arrow) + " " + std::to_string(more) +
                                                " MORE: " + std::string(key)
                                          : "";
        const int width = kMoreWidth;
        con.locate(row, std::max(columns.first,
                                 std::min(columns.itemColumn + 4, columns.last + 1 - width)));
        std::string line = text;
        line.resize(static_cast<std::size_t>(width), ' ');
        con.print(line);
    };
    auto printRows = [&] {
        for (int k = firstShown; k < firstShown + rows; ++k) printItem(k);
        if (!scrolls) return;
        printMore(menu.topRow + 2, firstShown - 1, "\x18", "PgUp");
        printMore(menu.topRow + 3 + rows, n - (firstShown + rows - 1), "\x19", "PgDn");
    };

    printRows();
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
            if (menu.escapeLeaves && key == "\x1b") return 0;
            // The key's last byte: a cursor key's scan code, or the character typed. H and P
            // are the codes of Up and Down, so they move the bar as well.
            const int code = static_cast<unsigned char>(key.back());
            const bool up = code == pc::scan::kUp, down = code == pc::scan::kDown;
            // Only a menu that scrolls has pages; elsewhere these keys keep their codes' rule.
            const bool pageUp = scrolls && key == pc::ExtendedKey(pc::scan::kPgUp);
            const bool pageDown = scrolls && key == pc::ExtendedKey(pc::scan::kPgDn);
            if (up) choice = choice == 1 ? n : choice - 1;
            if (down) choice = choice == n ? 1 : choice + 1;
            if (pageUp) choice = std::max(1, choice - rows);
            if (pageDown) choice = std::min(n, choice + rows);
            // A digit chooses its item at once; 0, the key after 9, the tenth of a longer menu.
            const int digit = code == '0' ? 10 : code - '0';
            if (key.size() == 1 && code >= '0' && code <= '9' && digit <= n) return digit;
            if (code == '\r') return choice;
            if (!up && !down && !pageUp && !pageDown) {
                const int v = code - '0';
                if (v >= 1 && v <= n)
                    choice = v;
                else if (!std::exchange(burstRang, true))
                    con.print("\a");
            }
        }
        // The bar's item brought onto the rows, the rows drawn anew when they moved.
        const int first = std::clamp(firstShown, choice - rows + 1, choice);
        if (first != firstShown) {
            firstShown = first;
            printRows();
        } else {
            printItem(previous);
        }
    }
}

}  // namespace common
