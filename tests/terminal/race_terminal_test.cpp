// A whole race of today in a real terminal, typed as a user types it: the race, three dogs with their
// ratings, the ranked report on the screen and one printed copy in printout.txt, which a
// second run of the program adds to.
#include "tests/terminal/three_dog_race.h"

namespace terminal_testing {
namespace {

class RaceTerminalTest : public ThreeDogRaceTest {
protected:
    // A run of the handicapper from its start to the menu after one printed copy; `card` the
    // key that chooses in the window of the race's cards, once there are some.
    void handicapTheRace(const std::string& card = "") {
        start("DOGRUN2");
        ASSERT_NO_FATAL_FAILURE(enterTheRace(card));

        // The ranked rows: name, rating, layoff days, class change, shipper.
        ASSERT_TRUE(ShowsAt(4, 3, "1 FLASH"));
        const auto cells = tmux().cells();
        const struct {
            std::string name, rating, layoff, change, shipper;
        } rows[] = {
            {"1 FLASH", " 121", "   10", "D", " "},
            {"2 SLOWPOKE", " 114", "   10", "D", "Y"},
            {"3 COMEBACK", "  77", "   36", "U", " "},
        };
        for (int i = 0; i < 3; ++i) {
            const int row = 4 + i;
            EXPECT_EQ(CellText(cells, row, 3, 29),
                      rows[i].name + std::string(29 - rows[i].name.size(), ' '))
                << "row " << row;
            EXPECT_EQ(CellText(cells, row, 34, 4), rows[i].rating) << "row " << row;
            EXPECT_EQ(CellText(cells, row, 43, 5), rows[i].layoff) << "row " << row;
            EXPECT_EQ(CellText(cells, row, 53, 1), rows[i].change) << "row " << row;
            EXPECT_EQ(CellText(cells, row, 59, 1), rows[i].shipper) << "row " << row;
            EXPECT_EQ(At(cells, row, 3).fore, kBrightWhite) << "row " << row;
            EXPECT_EQ(At(cells, row, 3).back, kBlue) << "row " << row;
        }
        EXPECT_EQ(CellText(cells, 7, 3, 29), std::string(29, ' ')) << "no fourth row";
        EXPECT_EQ(tmux().format("#{cursor_flag}"), "0") << "the cursor is hidden";

        // One copy, then back to the menu.
        tmux().sendKeys({"y"});
        ASSERT_TRUE(Shows("Make sure printer is ready and strike any key", 25));
        tmux().sendKeys({"Space"});
        ASSERT_TRUE(Shows("Another Copy? (Y/N)", 25));
        tmux().sendKeys({"n"});
        ASSERT_TRUE(Shows("Strike any key to return to Main Menu.", 25));
        tmux().sendKeys({"Enter"});
        ASSERT_TRUE(AtHandicapperMenu());
    }
};

TEST_F(RaceTerminalTest, ThreeDogsRankedShownAndPrintedTwice) {
    dir.write("cap.cfg", "C\r\n");
    const std::string report = Golden("terminal/golden/race_three_dogs.txt");

    ASSERT_NO_FATAL_FAILURE(handicapTheRace());
    EXPECT_EQ(printout(), report);

    // A second run of the program adds its copy after the first. The first race is kept as a
    // card: this one is a new race.
    ASSERT_NO_FATAL_FAILURE(handicapTheRace("2"));
    EXPECT_EQ(printout(), report + report);
    tmux().sendKeys({"4"});
    ASSERT_TRUE(tmux().waitForExit(kLimit)) << tmux().screen();
    EXPECT_EQ(tmux().exitStatus(), 0) << tmux().errorOutput();
}

}  // namespace
}  // namespace terminal_testing
