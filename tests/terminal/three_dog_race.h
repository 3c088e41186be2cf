#pragma once
// A race of three dogs typed into the handicapper as a user types it, from the menu to the
// rating screen with the dogs ranked, for the tests that see its report on the screen and
// printed.
#include <iterator>
#include <string>
#include <string_view>

#include "tests/terminal/program_test.h"

namespace terminal_testing {

// One dog as typed into its form.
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

// The race typed into a handicapper started by `Base`: in a terminal, or in a Windows console.
template <class Base>
class ThreeDogRace : public Base {
protected:
    // From the menu of the started handicapper to the rating screen, which asks whether to
    // print: SARATOGA, 12/24/26, FIFTH RACE 5/16 MILE; `card` the key that chooses in the window
    // of the race's cards, once there are some.
    void enterTheRace(const std::string& card = "") {
        ASSERT_NO_FATAL_FAILURE(this->beginRace("saratoga", "122426", "fifth race 5/16 mile", card));
        for (std::size_t i = 0; i < std::size(kDogs); ++i) {
            SCOPED_TRACE(kDogs[i].name);
            ASSERT_NO_FATAL_FAILURE(this->enterDog(kDogs[i].name, kDogs[i].rest(), kDogs[i].rating,
                                                   i + 1 < std::size(kDogs)));
        }
    }

    // From the rating screen: two copies of the report, each shown going to `where`, up to the
    // question to go back to the menu.
    void printTwoCopies(std::string_view where) {
        this->tmux().sendKeys({"y"});
        for (const char* another : {"y", "n"}) {
            ASSERT_TRUE(this->Shows("Make sure printer is ready and strike any key", 25));
            this->tmux().sendKeys({"Space"});
            // Where the copy went, then the report's own question in its place.
            ASSERT_TRUE(this->Shows(where, 25));
            ASSERT_TRUE(this->Shows("Another Copy? (Y/N)", 25));
            this->tmux().sendKeys({another});
        }
        ASSERT_TRUE(this->Shows("Strike any key to return to Main Menu.", 25));
    }
};

using ThreeDogRaceTest = ThreeDogRace<ProgramTest>;

}  // namespace terminal_testing
