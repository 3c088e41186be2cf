// The handicapper's forms in a terminal that changes size under them and takes pasted text: a
// resize redraws whatever is on the screen, a terminal too small holds the keys until it is
// large enough again, and a paste is typed into the fields key by key.
#include "tests/terminal/terminal_test.h"

namespace terminal_testing {
namespace {

class PasteResizeTest : public TerminalTest {
protected:
    void SetUp() override {
        TerminalTest::SetUp();
        if (IsSkipped()) return;
        dir.write("cap.cfg", "C\r\n");
    }
    // The handicapper started and through its title to the main menu.
    void toMenu() {
        tmux.start(dir.path(), {Built("DOGRUN2")});
        ASSERT_TRUE(tmux.waitFor("QUIT THE PROGRAM", 20s)) << tmux.screen();
    }
    // From the menu through the race form to the first dog's form.
    void toDogForm() {
        tmux.sendKeys({"Enter"});
        ASSERT_TRUE(tmux.waitFor("RACE INFORMATION")) << tmux.screen();
        ASSERT_NO_FATAL_FAILURE(FinishRaceFormWithItsDate(tmux));
    }
    // The characters of the pane from a 1-based row and column on.
    std::string text(int row, int col, int length) const {
        const auto cells = tmux.cells();
        std::string s;
        for (int c = col; c < col + length; ++c) s += At(cells, row, c).glyph;
        return s;
    }
    std::string cursor() const { return tmux.format("#{cursor_flag} #{cursor_x},#{cursor_y}"); }

    TmuxSession tmux;
};

TEST_F(PasteResizeTest, AResizeInTheMiddleOfAFormRedrawsItAndKeepsWhatWasTyped) {
    toMenu();
    tmux.sendKeys({"Enter"});
    ASSERT_TRUE(tmux.waitFor("RACE INFORMATION")) << tmux.screen();
    tmux.sendText("sun");
    ASSERT_TRUE(tmux.waitFor("TRACK ·········· SUN")) << tmux.screen();

    // Too small: a notice, and what is typed meanwhile waits.
    tmux.resize(70, 20);
    ASSERT_TRUE(tmux.waitFor("It is 70 by 20 now.")) << tmux.screen();
    EXPECT_EQ(tmux.screen().find("RACE INFORMATION"), std::string::npos) << tmux.screen();
    tmux.sendText("coast");

    // Larger than the screen: the form comes back in the middle, the keys typed into it.
    tmux.resize(90, 30);
    ASSERT_TRUE(tmux.waitFor("SUNCOAST")) << tmux.screen();
    EXPECT_EQ(tmux.screen().find("make the terminal"), std::string::npos) << tmux.screen();
    const auto cells = tmux.cells();
    EXPECT_EQ(At(cells, 3, 6).glyph, "╔") << tmux.screen();
    EXPECT_EQ(At(cells, 26, 85).glyph, "╝") << tmux.screen();
    EXPECT_EQ(text(7, 38, 16), "RACE INFORMATION") << tmux.screen();
    EXPECT_EQ(text(11, 26, 10), "SUNCOAST  ") << tmux.screen();
    EXPECT_EQ(At(cells, 11, 26).back, 248) << "the field keeps its colours";
    EXPECT_EQ(At(cells, 1, 1).back, 19) << "the blue border around the screen";
    EXPECT_EQ(cursor(), "1 33,10") << "the cursor after the typed name";

    // Back to the screen's own size, and the form goes on where it was.
    tmux.resize(80, 25);
    ASSERT_TRUE(tmux.waitUntil([&](const std::string&) { return text(9, 21, 8) == "SUNCOAST"; }))
        << tmux.screen();
    EXPECT_EQ(text(1, 1, 3), "╔══") << tmux.screen();
    tmux.sendKeys({"Enter"});
    tmux.sendText("1");
    EXPECT_TRUE(tmux.waitUntil([&](const std::string&) { return cursor() == "1 21,10"; }))
        << "the date field takes its first digit: " << cursor();
}

TEST_F(PasteResizeTest, AResizeDuringTheTitleRedrawsTheTitleWindows) {
    tmux.start(dir.path(), {Built("DOGRUN2")});
    ASSERT_TRUE(tmux.waitFor("Quarrystone")) << tmux.screen();
    // Within the title's own waits, the windows are drawn anew in the middle.
    tmux.resize(90, 29);
    ASSERT_TRUE(tmux.waitUntil([&](const std::string&) {
        return text(6, 5 + 6, 40).find("Quarrystone") != std::string::npos;
    })) << tmux.screen();
    EXPECT_EQ(text(5, 11, 1), "╔") << tmux.screen();
    EXPECT_TRUE(tmux.waitFor("QUIT THE PROGRAM", 20s)) << "the title goes on to the menu";
}

TEST_F(PasteResizeTest, APasteIsTypedIntoTheFieldsKeyByKey) {
    toMenu();
    toDogForm();
    // A whole name at once, upper case as the field has it, and its new line as Enter.
    tmux.paste("3 flashy fellow\n");
    ASSERT_TRUE(tmux.waitFor("3 FLASHY FELLOW")) << tmux.screen();
    EXPECT_EQ(text(2, 50, 29), "3 FLASHY FELLOW" + std::string(14, ' ')) << tmux.screen();
    ASSERT_TRUE(tmux.waitUntil([&](const std::string&) { return cursor() == "1 37,3"; }))
        << "on the speed field: " << cursor();
    // A speed, digit after digit as on a pocket calculator; the last digit leaves the field.
    tmux.paste("3150");
    ASSERT_TRUE(tmux.waitUntil([&](const std::string&) { return text(4, 37, 5) == "31.50"; }))
        << tmux.screen();
    EXPECT_TRUE(tmux.waitUntil([&](const std::string&) { return cursor() == "1 51,5"; }))
        << "on the class of the last race: " << cursor();
    EXPECT_EQ(text(2, 50, 15), "3 FLASHY FELLOW") << "the name stays";
}

}  // namespace
}  // namespace terminal_testing
