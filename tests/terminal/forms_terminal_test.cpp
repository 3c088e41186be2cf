// The dog form of the handicapper filled in with the keys of a real keyboard: the editing keys
// as the terminal sends them, the values and the cursor read back from the pane, a refused key
// with its message, and the rating that the values give.
#include <thread>

#include "tests/terminal/program_test.h"

namespace terminal_testing {
namespace {

class FormsTerminalTest : public ProgramTest {
protected:
    // DOGRUN2 at the form of the first dog of a race, monochrome (DOGRUN3), the cursor in the
    // name.
    void SetUp() override {
        ProgramTest::SetUp();
        if (HasFatalFailure()) return;
        dir.write("cap.cfg", "M\r\n");
        start("DOGRUN2");
        ASSERT_NO_FATAL_FAILURE(beginRace("SARATOGA", "112087", ""));
        ASSERT_TRUE(CursorAt(2, 50));
    }

    // The name 3 FLASH and the time 42.51: the cursor goes on to the last class.
    void typeNameAndTime() {
        tmux().sendText("3 flash");
        tmux().sendKeys({"Enter"});
        ASSERT_TRUE(CursorAt(4, 38));
        tmux().sendText("4251");
        ASSERT_TRUE(CursorAt(6, 52));
    }

    // Then class 2 last time and 3 tonight, box 1, remarks 2 and 0, first turns 1, 2, 3 and
    // 5, not a beaten favourite, a top kennel (the yes/no fields take small letters): the
    // cursor goes on to the date of the last race.
    void typeUpToTheLastRace() {
        ASSERT_NO_FATAL_FAILURE(typeNameAndTime());
        tmux().sendText("231201235ny");
        ASSERT_TRUE(CursorAt(16, 53));
    }

    // Then the last race on 11/10/87 and not first at the track: the cursor goes round to the
    // name.
    void typeTheWholeDog() {
        ASSERT_NO_FATAL_FAILURE(typeUpToTheLastRace());
        tmux().sendText("1110");
        tmux().sendKeys({"Enter"});
        ASSERT_TRUE(CursorAt(16, 78));
        tmux().sendText("n");
        ASSERT_TRUE(CursorAt(2, 50));
    }
};

TEST_F(FormsTerminalTest, TheNameWithInsDelHomeEndAndBackspace) {
    EXPECT_EQ(tmux().format("#{cursor_flag}"), "1");
    // The name, 29 places from column 50, in capitals whatever is typed.
    tmux().sendText("1 flsh");
    ASSERT_TRUE(ShowsAt(2, 50, "1 FLSH "));
    ASSERT_TRUE(CursorAt(2, 56));
    tmux().sendKeys({"Left", "Left", "IC"});  // Ins opens a place at the cursor
    ASSERT_TRUE(ShowsAt(2, 50, "1 FL SH "));
    ASSERT_TRUE(CursorAt(2, 54));
    tmux().sendText("a");
    ASSERT_TRUE(ShowsAt(2, 50, "1 FLASH "));
    // Dog 3 rather than 1: a place opened at the start, the 3, and Del closes up over the 1.
    tmux().sendKeys({"Home", "IC"});
    ASSERT_TRUE(ShowsAt(2, 50, " 1 FLASH "));
    ASSERT_TRUE(CursorAt(2, 50));
    tmux().sendText("3");
    tmux().sendKeys({"DC"});
    ASSERT_TRUE(ShowsAt(2, 50, "3 FLASH "));
    ASSERT_TRUE(CursorAt(2, 51));
    tmux().sendKeys({"End", "BSpace"});  // Backspace moves left and deletes nothing
    ASSERT_TRUE(CursorAt(2, 77));
    EXPECT_EQ(CellText(tmux().cells(), 2, 50, 29), "3 FLASH" + std::string(22, ' '));
}

TEST_F(FormsTerminalTest, TheTimeFillsLikeAPocketCalculatorAndGoesOnByItself) {
    // The time like a pocket calculator: 30.00, then 4, 2, 5 and 1 give 42.51, and the last
    // digit goes on to the next field by itself. The help of the field is below the form.
    tmux().sendText("3 flash");
    tmux().sendKeys({"Enter"});
    ASSERT_TRUE(CursorAt(4, 38));
    ASSERT_TRUE(ShowsAt(19, 9, "Type dog's speed in his last race at this"));
    EXPECT_EQ(CellText(tmux().cells(), 20, 9, 37), "distance. Use seconds and hundredths.");
    tmux().sendText("4");
    ASSERT_TRUE(ShowsAt(4, 37, " 4.00"));
    ASSERT_TRUE(CursorAt(4, 38));
    tmux().sendText("2");
    ASSERT_TRUE(ShowsAt(4, 37, "42.00"));
    ASSERT_TRUE(CursorAt(4, 40)) << "over the point once the whole seconds are full";
    tmux().sendText("5");
    ASSERT_TRUE(ShowsAt(4, 37, "42.50"));
    ASSERT_TRUE(CursorAt(4, 41));
    tmux().sendText("1");
    ASSERT_TRUE(CursorAt(6, 52));
    EXPECT_EQ(CellText(tmux().cells(), 4, 37, 5), "42.51");
}

TEST_F(FormsTerminalTest, ALetterInANumberIsRefusedUntilTheNextKey) {
    ASSERT_NO_FATAL_FAILURE(typeNameAndTime());
    // A letter in a number is refused: the message stands on row 25 in black on light grey
    // until the next key, and the value stays.
    tmux().sendText("x");
    const std::string refusal = " Only numeric values can be entered here. Please re-enter. ";
    ASSERT_TRUE(ShowsAt(25, 11, refusal));
    auto cells = tmux().cells();
    for (const int col : {12, 40, 68}) {  // letters: a blank shows only its background
        EXPECT_EQ(At(cells, 25, col).fore, kBlack) << col;
        EXPECT_EQ(At(cells, 25, col).back, kLightGrey) << col;
    }
    EXPECT_EQ(At(cells, 25, 10).back, kBlack);
    EXPECT_EQ(At(cells, 25, 70).back, kBlack);
    EXPECT_EQ(CellText(cells, 6, 52, 1), "1");
    ASSERT_TRUE(CursorAt(6, 52));
    tmux().sendText("2");
    ASSERT_TRUE(CursorAt(8, 23));
    ASSERT_TRUE(ShowsAt(25, 1, std::string(80, ' '))) << "the message is gone";
}

TEST_F(FormsTerminalTest, TheDateSkipsItsSlashesAndDelClosesUpTheDayAlone) {
    ASSERT_NO_FATAL_FAILURE(typeUpToTheLastRace());
    ASSERT_TRUE(ShowsAt(19, 11, "Enter the date of the dog's last race."));
    // The date: the cursor skips the "/", Del closes up only the day, End goes to the last
    // place, Enter to the next field.
    tmux().sendText("11");
    ASSERT_TRUE(ShowsAt(16, 53, "11/01/87"));
    ASSERT_TRUE(CursorAt(16, 56));
    tmux().sendKeys({"DC"});
    ASSERT_TRUE(ShowsAt(16, 53, "11/1 /87"));
    tmux().sendText("10");
    ASSERT_TRUE(ShowsAt(16, 53, "11/10/87"));
    ASSERT_TRUE(CursorAt(16, 59));
    tmux().sendKeys({"End"});
    ASSERT_TRUE(CursorAt(16, 60));
    tmux().sendKeys({"Enter"});
    ASSERT_TRUE(CursorAt(16, 78));
}

TEST_F(FormsTerminalTest, FromTheLastFieldRoundToTheFirstAndUpBack) {
    // From the last field round to the first, whose help now shows, and Up back to the last.
    ASSERT_NO_FATAL_FAILURE(typeTheWholeDog());
    ASSERT_TRUE(ShowsAt(19, 4, "Enter dog's number, followed by a space and his name"));
    tmux().sendKeys({"Up"});
    ASSERT_TRUE(CursorAt(16, 78));
}

TEST_F(FormsTerminalTest, EveryValueShowsInTheFieldColoursAndRatesTheDog) {
    ASSERT_NO_FATAL_FAILURE(typeTheWholeDog());
    // Every value where the form shows it, black on light grey.
    const auto cells = tmux().cells();
    const struct {
        int row, col;
        std::string value;
    } fields[] = {
        {2, 50, "3 FLASH" + std::string(22, ' ')},
        {4, 37, "42.51"},
        {6, 52, "2"},
        {8, 23, "3"},
        {8, 65, "1"},
        {10, 69, "2"},
        {12, 69, "0"},
        {14, 31, "1"},
        {14, 45, "2"},
        {14, 59, "3"},
        {14, 73, "5"},
        {16, 18, "N"},
        {16, 39, "Y"},
        {16, 53, "11/10/87"},
        {16, 78, "N"},
    };
    for (const auto& f : fields) {
        EXPECT_EQ(CellText(cells, f.row, f.col, static_cast<int>(f.value.size())), f.value)
            << "row " << f.row << ", column " << f.col;
        EXPECT_EQ(At(cells, f.row, f.col).fore, kBlack) << "row " << f.row << ", column " << f.col;
        EXPECT_EQ(At(cells, f.row, f.col).back, kLightGrey)
            << "row " << f.row << ", column " << f.col;
    }

    // Esc ends the form; the values are the dog's: 42.51 rates as 42 whole seconds.
    tmux().sendKeys({"Escape"});
    ASSERT_TRUE(Shows("Are you finished handicapping this dog? (Y/N)", 25));
    tmux().sendKeys({"y"});
    ASSERT_TRUE(ShowsAt(19, 13, "Is this information correct? (Y/N)"));
    tmux().sendKeys({"y"});
    ASSERT_TRUE(ShowsAt(21, 14, "Add this dog to the list? (Y/N)"));
    EXPECT_EQ(CellText(tmux().cells(), 19, 15, 29), "The rating of this dog is 115");
}

// ESC [ alone, then a long pause before an A: the pause settles ESC [ as Alt-[ (no key of the
// PC's, so nothing), and the A is a keystroke of its own, typed into the track.
TEST_F(FormsTerminalTest, AKeyLongAfterEscAndABracketIsTypedIntoTheField) {
    start("DOGRUN2");
    ASSERT_TRUE(AtHandicapperMenu());
    tmux().sendKeys({"1"});
    ASSERT_TRUE(ShowsAt(11, 21, "10/01/87"));
    ASSERT_TRUE(CursorAt(9, 21));
    tmux().sendText("S");
    ASSERT_TRUE(CursorAt(9, 22));
    tmux().sendBytes("\x1b[");
    // Late: twice the half second the rest of a sequence is waited for.
    std::this_thread::sleep_for(1s);
    tmux().sendText("A");
    ASSERT_TRUE(ShowsAt(9, 21, "SA "));
    ASSERT_TRUE(CursorAt(9, 23));
}

}  // namespace
}  // namespace terminal_testing
