// A whole race of today in a real terminal, typed as a user types it: the race, three dogs with their
// ratings, the ranked report on the screen and one printed copy in printout.txt, which a
// second run of the program adds to.
#include "tests/terminal/program_test.h"

namespace terminal_testing {
namespace {

// One dog as typed into its form: the name, Enter, and the rest in one go, since every
// field after the name is full after its last character and goes on by itself.
struct Dog {
    std::string name, time, classes, box, remarks, firstTurns, favouriteKennel, lastRace, shipper;
    int rating;

    std::string rest() const {
        return time + classes + box + remarks + firstTurns + favouriteKennel + lastRace + shipper;
    }
};

// In the order they are entered; the report ranks them the other way round.
const Dog kDogs[] = {
    // Class 4 to 2 (up), box 5, one rail remark, a beaten favourite, 36 days off.
    {"3 COMEBACK", "3520", "42", "5", "10", "2346", "YN", "111826", "N", 77},
    // Class 2 to 3, box 1, two rail remarks, a top kennel, a shipper.
    {"2 SLOWPOKE", "4400", "23", "1", "20", "1235", "NY", "121426", "Y", 114},
    // As the last, but faster and not a shipper.
    {"1 FLASH", "3150", "23", "1", "20", "1235", "NY", "121426", "N", 121},
};

class RaceTerminalTest : public ProgramTest {
protected:
    // A run of the handicapper from its start to the menu after one printed copy.
    void handicapTheRace() {
        start("DOGRUN2");
        ASSERT_NO_FATAL_FAILURE(beginRace("saratoga", "122426", "fifth race 5/16 mile"));
        for (std::size_t i = 0; i < std::size(kDogs); ++i) {
            const Dog& dog = kDogs[i];
            SCOPED_TRACE(dog.name);
            ASSERT_TRUE(ShowsAt(4, 37, "30.00")) << "the form of a new dog";
            ASSERT_TRUE(CursorAt(2, 50));
            tmux().sendText(dog.name);
            tmux().sendKeys({"Enter"});
            tmux().sendText(dog.rest());
            // Round to the first field again, whose help shows only when it is come back to.
            ASSERT_TRUE(ShowsAt(19, 4, "Enter dog's number, followed by a space and his name"));
            tmux().sendKeys({"Escape"});
            ASSERT_TRUE(Shows("Are you finished handicapping this dog? (Y/N)", 25));
            tmux().sendKeys({"y"});
            ASSERT_TRUE(Shows("Is this information correct? (Y/N)", 19));
            tmux().sendKeys({"y"});
            ASSERT_TRUE(Shows("Add this dog to the list? (Y/N)", 21));
            const std::string rating = "The rating of this dog is " + std::to_string(dog.rating);
            EXPECT_TRUE(ShowsAt(19, (60 - static_cast<int>(rating.size())) / 2, rating));
            tmux().sendKeys({"y"});
            ASSERT_TRUE(Shows("Do you want to handicap another dog? (Y/N)", 21));
            tmux().sendKeys({i + 1 < std::size(kDogs) ? "y" : "n"});
        }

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

    // A second run of the program adds its copy after the first.
    ASSERT_NO_FATAL_FAILURE(handicapTheRace());
    EXPECT_EQ(printout(), report + report);
    tmux().sendKeys({"4"});
    ASSERT_TRUE(tmux().waitForExit(kLimit)) << tmux().screen();
    EXPECT_EQ(tmux().exitStatus(), 0) << tmux().errorOutput();
}

}  // namespace
}  // namespace terminal_testing
