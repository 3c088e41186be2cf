#pragma once
// A race of three dogs typed into the handicapper as a user types it, from the menu to the
// rating screen with the dogs ranked, for the tests that see its report on the screen and
// printed.
#include <iterator>
#include <string>

#include "tests/terminal/program_test.h"

namespace terminal_testing {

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
inline const Dog kDogs[] = {
    // Class 4 to 2 (up), box 5, one rail remark, a beaten favourite, 36 days off.
    {"3 COMEBACK", "3520", "42", "5", "10", "2346", "YN", "111826", "N", 77},
    // Class 2 to 3, box 1, two rail remarks, a top kennel, a shipper.
    {"2 SLOWPOKE", "4400", "23", "1", "20", "1235", "NY", "121426", "Y", 114},
    // As the last, but faster and not a shipper.
    {"1 FLASH", "3150", "23", "1", "20", "1235", "NY", "121426", "N", 121},
};

class ThreeDogRaceTest : public ProgramTest {
protected:
    // From the menu of the started handicapper to the rating screen, which asks whether to
    // print: SARATOGA, 12/24/26, FIFTH RACE 5/16 MILE; `card` the key that chooses in the window
    // of the race's cards, once there are some.
    void enterTheRace(const std::string& card = "") {
        ASSERT_NO_FATAL_FAILURE(
            beginRace("saratoga", "122426", "fifth race 5/16 mile", card));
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
    }
};

}  // namespace terminal_testing
