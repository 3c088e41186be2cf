// The board's odds in a real terminal: a race of four dogs typed as a user types it, the
// fourth declined; O on the rating screen and each ranked dog's odds typed, one of them an
// overlay. The screen shows the chances, fair odds, board odds and the mark, the card holds
// the odds, and Y prints the report exactly as before.
#include "tests/terminal/three_dog_race.h"

namespace terminal_testing {
namespace {

const std::string kCard = "races/2026-12-24 SARATOGA.csv";

class BoardOddsTerminalTest : public ThreeDogRaceTest {
protected:
    // The three dogs of the race and a fourth, rated 42 and declined, up to the rating screen.
    void enterFourDogs() {
        ASSERT_NO_FATAL_FAILURE(beginRace("saratoga", "122426", "fifth race 5/16 mile"));
        for (const Dog& dog : kDogs) {
            SCOPED_TRACE(dog.name);
            ASSERT_NO_FATAL_FAILURE(enterDog(dog.name, dog.rest(), dog.rating, true));
        }
        ASSERT_TRUE(ShowsAt(4, 37, "30.00"));
        tmux().sendText("4 BACKMARKER");
        tmux().sendKeys({"Enter"});
        tmux().sendText("5500771062999NN111526N");
        ASSERT_TRUE(ShowsAt(19, 4, "Enter dog's number, followed by a space and his name"));
        tmux().sendKeys({"Escape"});
        ASSERT_TRUE(Shows("Are you finished handicapping this dog? (Y/N)", 25));
        tmux().sendKeys({"y"});
        ASSERT_TRUE(Shows("Is this information correct? (Y/N)", 19));
        tmux().sendKeys({"y"});
        ASSERT_TRUE(Shows("The rating of this dog is 42", 19));
        tmux().sendKeys({"n"});
        ASSERT_TRUE(Shows("Do you want to handicap another dog? (Y/N)", 21));
        tmux().sendKeys({"n"});
        ASSERT_TRUE(ShowsAt(4, 3, "1 FLASH"));
    }
};

TEST_F(BoardOddsTerminalTest, OddsTypedOnTheRatingScreenShowTheOverlayAndPrintAsBefore) {
    dir.write("cap.cfg", "C\r\n");
    start("DOGRUN2");
    ASSERT_NO_FATAL_FAILURE(enterFourDogs());
    // At beta .035, 121, 114 and 77 have chances of .5007, .3919 and .1073, fair odds of
    // 4-5, 3-2 and 8-1 on the board's steps.
    EXPECT_TRUE(ShowsAt(4, 63, "50.1  4-5"));
    EXPECT_TRUE(ShowsAt(5, 63, "39.2  3-2"));
    EXPECT_TRUE(ShowsAt(6, 63, "10.7  8-1"));
    EXPECT_TRUE(ShowsAt(7, 3, std::string(29, ' '))) << "the declined dog is not ranked";
    EXPECT_TRUE(ShowsAt(2, 58, "SHIP WIN% FAIR BOARD"));
    EXPECT_TRUE(ShowsAt(22, 58, " beta 0.035, default "));
    EXPECT_TRUE(ShowsAt(22, 4, "O board odds"));

    // 4-5, 3/2 and 12-1 on the board: edges of -10%, -2% and +40%, the last an overlay.
    tmux().sendKeys({"o"});
    ASSERT_TRUE(Shows("Odds of each dog: 5-2, 5/2, EVENS, 3.50 or +250. Esc when done.", 25));
    ASSERT_TRUE(CursorAt(4, 73));
    tmux().sendText("4-5");
    tmux().sendKeys({"Enter"});
    ASSERT_TRUE(CursorAt(5, 73));
    tmux().sendText("3/2");
    tmux().sendKeys({"Enter"});
    ASSERT_TRUE(CursorAt(6, 73));
    tmux().sendText("12-1");
    tmux().sendKeys({"Escape"});
    ASSERT_TRUE(ShowsAt(6, 63, "10.7  8-1 12-1  *"));
    EXPECT_TRUE(ShowsAt(4, 63, "50.1  4-5 4-5    "));
    EXPECT_TRUE(ShowsAt(5, 63, "39.2  3-2 3/2    "));
    const auto cells = tmux().cells();
    EXPECT_NE(At(cells, 6, 73).fore, kBrightWhite) << "the overlay in a colour of its own";
    EXPECT_EQ(At(cells, 6, 73).back, kBlue);
    EXPECT_EQ(At(cells, 5, 73).fore, kBrightWhite);
    EXPECT_EQ(tmux().format("#{cursor_flag}"), "0") << "the cursor is hidden again";

    // The card holds the odds, after the columns the program knows; the declined dog none.
    const std::string card = dir.read(kCard);
    EXPECT_NE(card.find(",fin,paid,odds\r\n"), std::string::npos) << card;
    EXPECT_NE(card.find(",N,Y,121,,,4-5\r\n"), std::string::npos) << card;
    for (const char* odds : {",,,3/2\r\n", ",,,12-1\r\n", ",N,42,,,\r\n"})
        EXPECT_NE(card.find(odds), std::string::npos) << odds << "\n" << card;

    // Y answers the question as before: one copy, exactly the report of the three dogs.
    tmux().sendKeys({"y"});
    ASSERT_TRUE(Shows("Make sure printer is ready and strike any key", 25));
    tmux().sendKeys({"Space"});
    ASSERT_TRUE(Shows("Another Copy? (Y/N)", 25));
    tmux().sendKeys({"n"});
    ASSERT_TRUE(Shows("Strike any key to return to Main Menu.", 25));
    tmux().sendKeys({"Enter"});
    ASSERT_TRUE(AtHandicapperMenu());
    EXPECT_EQ(printout(), Golden("terminal/golden/race_three_dogs.txt"));
}

}  // namespace
}  // namespace terminal_testing
