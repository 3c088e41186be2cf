#include "common/bar_menu.h"

#include <gtest/gtest.h>

#include "tests/headless/headless_pc.h"
#include "tests/support/temp_dir.h"

namespace {

using pc::ExtendedKey;

// The four items are drawn on rows 11 to 14. The selected colours are the item colours swapped,
// which lets the tests find the bar by its attribute.
common::BarMenuSetup HandicapperMenu() {
    common::BarMenuSetup m;
    m.title = " THE HANDICAPPER MENU ";
    m.items = {"HANDICAP A RACE", "SET MONITOR TYPE", "THE STAKEWISE", "QUIT THE PROGRAM"};
    m.itemFore = 15;
    m.itemBack = 1;
    m.selectedFore = 1;
    m.selectedBack = 15;
    return m;
}

struct BarMenuTest : ::testing::Test {
    testing_support::TempDir dir;
    pc::headless::HeadlessPc pc{dir.path()};
    int result = 0;

    int run(const common::BarMenuSetup& m = HandicapperMenu()) {
        const pc::Ending e = pc.run([&](pc::Pc& p) { result = common::BarMenu(p, m); });
        EXPECT_EQ(e.kind, pc::Ending::Kind::quit) << "the menu waited for more keys";
        return result;
    }
    int bells() const {
        int n = 0;
        for (const auto& t : pc.tones()) n += t.beep;
        return n;
    }
    int highlightedRow() const {
        int found = 0;
        for (int r = 11; r <= 17; ++r)
            if (pc.attr(r, 30) == pc::ClippedAttribute(1, 15)) found = found ? -1 : r;
        return found;
    }
};

TEST_F(BarMenuTest, LayoutOfTheHandicapperMenu) {
    pc.key("\r");
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(pc.text(8, 28, 22), " THE HANDICAPPER MENU ");
    EXPECT_EQ(pc.text(9, 20, 40), "Use <ARROWS> to select <ENTER> to Choose");
    EXPECT_EQ(pc.text(11, 28, 21), " 1  HANDICAP A RACE  ");
    EXPECT_EQ(pc.text(12, 28, 21), " 2  SET MONITOR TYPE ");
    EXPECT_EQ(pc.text(14, 28, 21), " 4  QUIT THE PROGRAM ");
    EXPECT_EQ(pc.text(14, 27, 1), " ");
    EXPECT_EQ(pc.attr(11, 28), pc::ClippedAttribute(1, 15));
    EXPECT_EQ(pc.attr(11, 48), pc::ClippedAttribute(1, 15));
    EXPECT_EQ(pc.attr(12, 28), pc::ClippedAttribute(15, 1));
}

// The columns it tells of are those the menu is drawn in, for a window to frame it: with
// items shorter than the instruction line, and with one longer.
TEST(BarMenuColumnsTest, TheColumnsItTellsOfAreThoseItTakes) {
    for (const std::string& longest : {std::string("HANDICAP A RACE"), std::string(50, 'X')}) {
        common::BarMenuSetup m = HandicapperMenu();
        m.items.back() = longest;
        testing_support::TempDir dir;
        pc::headless::HeadlessPc pc{dir.path()};
        pc.key("\r");
        pc.run([&](pc::Pc& p) { common::BarMenu(p, m); });
        int first = 81, last = 0;
        for (int r = 8; r <= 14; ++r)
            for (int c = 1; c <= 80; ++c)
                if (pc.attr(r, c) == pc::ClippedAttribute(15, 1) ||
                    pc.attr(r, c) == pc::ClippedAttribute(1, 15)) {
                    first = std::min(first, c);
                    last = std::max(last, c);
                }
        const common::BarMenuColumns columns = common::BarMenuColumnsOf(m);
        EXPECT_EQ(columns.first, first) << longest;
        EXPECT_EQ(columns.last, last) << longest;
        EXPECT_EQ(pc.text(14, columns.itemColumn, 4), " 4  ") << longest;
    }
}

TEST_F(BarMenuTest, SevenItemsOfTheCalculator) {
    common::BarMenuSetup m = HandicapperMenu();
    m.title = " THE STAKEWISE MENU ";
    m.items = {
        "STANDARD PAYOFFS",     "RETURN PER SPECIFIC WAGER",    "RETURN PER SPECIFIC ODDS",
        "DAILY DOUBLE WAGERS",  "PERFECTA, EXACTA TYPE WAGERS", "TRIFECTA, TRIPLE TYPE WAGERS",
        "RETURN TO HANDICAPPER"};
    // Up on the first item wraps round to the last, on row 11 + 7 - 1 = 17.
    pc.key(ExtendedKey(pc::scan::kUp));
    pc.key("\r");
    EXPECT_EQ(run(m), 7);
    EXPECT_EQ(pc.text(11, 22, 33), " 1  STANDARD PAYOFFS             ");
    EXPECT_EQ(pc.text(17, 22, 33), " 7  RETURN TO HANDICAPPER        ");
    EXPECT_EQ(highlightedRow(), 17);
}

// A menu of ten items: the tenth is numbered 10 in the same two places, Up from the first
// goes round to it, and 0 chooses it as a digit chooses the others; 1 to 9 are as before.
TEST(BarMenuTenItems, ZeroChoosesTheTenth) {
    common::BarMenuSetup m = HandicapperMenu();
    m.items.clear();
    for (int k = 1; k <= 10; ++k) m.items.push_back("ITEM " + std::string(1, char('A' + k - 1)));
    const std::string up = ExtendedKey(pc::scan::kUp);
    struct Case {
        std::vector<std::string> keys;
        int choice;
        int bar;
    } cases[] = {
        {{"0"}, 10, 11},      {{"9"}, 9, 11},        {{"1"}, 1, 11},
        {{up, "\r"}, 10, 20}, {{":", "\r"}, 10, 20},
    };
    for (const Case& c : cases) {
        testing_support::TempDir d;
        pc::headless::HeadlessPc p(d.path());
        for (const auto& k : c.keys) p.key(k);
        int got = 0;
        p.run([&](pc::Pc& x) { got = common::BarMenu(x, m); });
        int bar = 0;
        for (int r = 11; r <= 20; ++r)
            if (p.attr(r, 33) == pc::ClippedAttribute(1, 15)) bar = r;
        EXPECT_EQ(got, c.choice) << ::testing::PrintToString(c.keys);
        EXPECT_EQ(bar, c.bar) << ::testing::PrintToString(c.keys);
        EXPECT_EQ(p.text(20, 32, 11), "10  ITEM J ") << ::testing::PrintToString(c.keys);
        EXPECT_EQ(p.text(19, 32, 11), " 9  ITEM I ");
    }
}

TEST_F(BarMenuTest, KeyRules) {
    const std::string up = ExtendedKey(pc::scan::kUp), down = ExtendedKey(pc::scan::kDown);
    struct Case {
        std::vector<std::string> keys;
        int choice;
        int bells;
        int bar;  // the highlighted row when the menu returned
    } cases[] = {
        {{"\r"}, 1, 0, 11},
        {{up, "\r"}, 4, 0, 14},
        {{down, down, down, down, "\r"}, 1, 0, 11},
        {{"2"}, 2, 0, 11},  // chosen without moving the bar
        {{"4"}, 4, 0, 11},
        {{"5", "0", "x", "\r"}, 1, 3, 11},
        {{"H", "\r"}, 4, 0, 14},
        {{"P", "P", "\r"}, 3, 0, 13},
        {{ExtendedKey(50), "\r"}, 2, 0, 12},  // scan code 48 + 2 moves the bar only
        {{ExtendedKey(53), "\r"}, 1, 1, 11},
        {{ExtendedKey(pc::scan::kF1), std::string(1, '\x1b'), "\r"}, 1, 2, 11},
        {{down, up, "\r"}, 1, 0, 11},
    };
    for (const Case& c : cases) {
        testing_support::TempDir d;
        pc::headless::HeadlessPc p(d.path());
        for (const auto& k : c.keys) p.key(k);
        int got = 0;
        p.run([&](pc::Pc& x) { got = common::BarMenu(x, HandicapperMenu()); });
        int bellCount = 0, bar = 0;
        for (const auto& t : p.tones()) bellCount += t.beep;
        for (int r = 11; r <= 14; ++r)
            if (p.attr(r, 30) == pc::ClippedAttribute(1, 15)) bar = r;
        EXPECT_EQ(got, c.choice) << ::testing::PrintToString(c.keys);
        EXPECT_EQ(bellCount, c.bells) << ::testing::PrintToString(c.keys);
        EXPECT_EQ(bar, c.bar) << ::testing::PrintToString(c.keys);
    }
}

TEST_F(BarMenuTest, TypeAheadIsDiscardedUpToSixteenKeys) {
    std::vector<std::string> burst(1, "x");
    for (int i = 0; i < 16; ++i) burst.emplace_back("3");
    pc.typeAhead(burst);
    pc.keyboard().waitKey();  // the "x" is read by the previous screen; 16 keys wait
    pc.key("\r");
    EXPECT_EQ(run(), 1);

    burst.assign(1, "x");
    for (int i = 0; i < 17; ++i) burst.emplace_back("3");  // one more than is discarded
    pc.typeAhead(burst);
    pc.keyboard().waitKey();
    // Sixteen of the seventeen are thrown away, and the one left chooses item 3 without Enter.
    EXPECT_EQ(run(), 3);
}

TEST_F(BarMenuTest, RefusedKeysWaitingTogetherRingOnce) {
    const std::string up = ExtendedKey(pc::scan::kUp);
    // A paste of 200 refused keys and a choice: one bell, not 200 quarter seconds.
    std::vector<std::string> paste(200, "x");
    paste.emplace_back("4");
    pc.typeAhead(paste);
    EXPECT_EQ(run(), 4);
    EXPECT_EQ(bells(), 1);

    // A refused key typed after a burst rings again, even when the burst ended on a key that
    // was taken.
    testing_support::TempDir d;
    pc::headless::HeadlessPc p(d.path());
    p.typeAhead({"x", "x", up, "x"});
    p.key(up);
    p.key("x");
    p.key("\r");
    int got = 0;
    p.run([&](pc::Pc& x) { got = common::BarMenu(x, HandicapperMenu()); });
    int bellCount = 0;
    for (const auto& t : p.tones()) bellCount += t.beep;
    // Up twice takes the bar from 1 to 4 and then to 3. One bell is for the keys refused in the
    // burst, the other for the x typed later.
    EXPECT_EQ(got, 3);
    EXPECT_EQ(bellCount, 2);
}

TEST_F(BarMenuTest, KeysBeyondTheTypeAheadBufferAreLostWithOneBell) {
    pc.typeAhead(std::vector<std::string>(300, "x"));
    pc.key("2");
    EXPECT_EQ(run(), 2);
    // The keys that fitted the buffer are read, and the 2 after them makes one more.
    EXPECT_EQ(pc.keysRead(), pc::TypeAhead::kCapacity + 1);
    EXPECT_EQ(bells(), 2) << "one for the keys lost, one for the keys refused";
}

// Twenty items through seventeen rows: the bar brings its item onto the rows, PgUp and PgDn move
// it a page, and the blank rows above and below tell how many more there are.
TEST_F(BarMenuTest, MoreItemsThanRowsScroll) {
    const std::string up = ExtendedKey(pc::scan::kUp), down = ExtendedKey(pc::scan::kDown);
    const std::string pgUp = ExtendedKey(pc::scan::kPgUp), pgDn = ExtendedKey(pc::scan::kPgDn);
    common::BarMenuSetup m = HandicapperMenu();
    m.items.clear();
    for (int k = 1; k <= 20; ++k) m.items.push_back("RACE " + std::to_string(k));
    m.topRow = 2;  // the item rows are 5 to 21
    m.rowsShown = 17;
    struct Case {
        std::vector<std::string> keys;
        int choice;
        int firstShown;  // the item on row 5
        const char *above, *below;
    } cases[] = {
        {{"\r"}, 1, 1, "", "\x19 3 MORE: PgDn"},
        {{up, "\r"}, 20, 4, "\x18 3 MORE: PgUp", ""},  // round to the last item
        {{up, down, "\r"}, 1, 1, "", "\x19 3 MORE: PgDn"},
        {{pgDn, "\r"}, 18, 2, "\x18 1 MORE: PgUp", "\x19 2 MORE: PgDn"},
        {{pgDn, pgDn, pgUp, "\r"}, 3, 3, "\x18 2 MORE: PgUp", "\x19 1 MORE: PgDn"},
        {{pgUp, "\r"}, 1, 1, "", "\x19 3 MORE: PgDn"},
        {{up, "9"}, 9, 4, "\x18 3 MORE: PgUp", ""},  // a digit chooses its item at once
        {{"A", "\r"}, 17, 1, "", "\x19 3 MORE: PgDn"},  // code 65: 48 + 17, as in every menu
        {{"D", "\r"}, 20, 4, "\x18 3 MORE: PgUp", ""},
    };
    for (const Case& c : cases) {
        testing_support::TempDir d;
        pc::headless::HeadlessPc p(d.path());
        for (const auto& k : c.keys) p.key(k);
        int got = 0;
        p.run([&](pc::Pc& x) { got = common::BarMenu(x, m); });
        const std::string keys = ::testing::PrintToString(c.keys);
        EXPECT_EQ(got, c.choice) << keys;
        for (int row = 5; row <= 21; ++row) {
            const int item = c.firstShown + row - 5;
            char line[32];
            std::snprintf(line, sizeof line, "%2d  RACE %-3d", item, item);
            EXPECT_EQ(p.text(row, 32, 12), line) << keys << "\n" << p.dump();
        }
        auto more = [&](int row) {
            std::string text = p.text(row, 36, 18);
            return text.erase(text.find_last_not_of(' ') + 1);
        };
        EXPECT_EQ(more(4), c.above) << keys;
        EXPECT_EQ(more(22), c.below) << keys;
    }
}

// Esc leaves a menu that lets it, giving 0; in every other menu it is a key refused, and a menu
// whose items all fit keeps the rules of PgUp and PgDn (their codes, 73 and 81, minus 48 are no
// item's number).
TEST_F(BarMenuTest, EscLeavesOnlyAMenuThatLetsIt) {
    common::BarMenuSetup leaves = HandicapperMenu();
    leaves.escapeLeaves = true;
    leaves.rowsShown = 17;
    pc.key("\x1b");
    EXPECT_EQ(run(leaves), 0);
    EXPECT_EQ(bells(), 0);

    testing_support::TempDir d;
    pc::headless::HeadlessPc p(d.path());
    for (const auto& k : {std::string("\x1b"), ExtendedKey(pc::scan::kPgDn),
                          ExtendedKey(pc::scan::kPgUp), std::string("\r")})
        p.key(k);
    common::BarMenuSetup fits = HandicapperMenu();
    fits.rowsShown = 17;
    int got = 0;
    p.run([&](pc::Pc& x) { got = common::BarMenu(x, fits); });
    int bellCount = 0;
    for (const auto& t : p.tones()) bellCount += t.beep;
    EXPECT_EQ(got, 1);
    EXPECT_EQ(bellCount, 3);
    EXPECT_EQ(p.text(10, 20, 40), std::string(40, ' ')) << "no count of more items";
    EXPECT_EQ(p.text(15, 20, 40), std::string(40, ' '));
}

}  // namespace
