/*
 * Tries the line editor, the number prompt and the wait for a letter directly, without the
 * calculator's menu. EntryRun queues the keys, runs a small function on a simulated PC and
 * requires that it quits with all keys used. Each function therefore ends with quit, and the
 * returned value, the text and the cursor are checked afterwards.
 */
#include "calculator/text_entry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/headless/headless_pc.h"
#include "tests/support/temp_dir.h"

namespace {

using pc::ExtendedKey;

struct EntryRun {
    // Declared before pc because members are built in this order, and pc needs the path of an
    // existing directory.
    testing_support::TempDir dir;
    pc::headless::HeadlessPc pc{dir.path()};

    // Each string is one key press, which lets extended keys stand in the list beside plain
    // characters.
    explicit EntryRun(const std::vector<std::string>& keys) {
        for (const auto& k : keys) pc.key(k);
    }
    void run(const std::function<void(pc::Pc&)>& f) {
        const pc::Ending e = pc.run(f);
        // A function still asking for input when the keys run out does not end with quit, so the
        // screen is added to the message to show where it stopped.
        ASSERT_EQ(e.kind, pc::Ending::Kind::quit) << "waited for more keys\n" << pc.dump();
        EXPECT_EQ(pc.keysLeft(), 0u);
    }
};

std::vector<std::string> Keys(std::string_view typed) {
    std::vector<std::string> keys;
    for (const char c : typed) keys.emplace_back(1, c);
    return keys;
}

TEST(LineEditor, TypingTakingBackAndEnter) {
    const std::string left = ExtendedKey(pc::scan::kLeft);
    struct Case {
        std::string name;
        // Some literals are split after \x1b and \x9C, because a digit directly behind them would
        // be read as part of the hexadecimal code.
        std::vector<std::string> keys;
        std::string line;
        // Five cells are compared, more than the line needs, so characters taken back must also be
        // gone from the screen.
        std::string shown;  // row 5 from column 10
    } cases[] = {
        {"plain", Keys("12\r"), "12", "12   "},
        {"backspace", Keys("123\b\b4\r"), "14", "14   "},
        {"left arrow", {"9", "8", left, "\r"}, "9", "9    "},
        {"esc takes back everything",
         Keys("abc\x1b"
              "7\r"),
         "7", "7    "},
        {"nothing to take back", {"\b", left, "\x1b", "5", "\r"}, "5", "5    "},
        {"other extended keys and control keys are no text",
         {ExtendedKey(pc::scan::kRight), ExtendedKey(pc::scan::kF1), "\t", "\x01", "4", "\r"},
         "4",
         "4    "},
        {"code page characters are text",
         {"\x9C", "5", "\r"},
         "\x9C"
         "5",
         "\x9C"
         "5   "},
    };
    for (const Case& c : cases) {
        EntryRun e(c.keys);
        std::string line;
        e.run([&](pc::Pc& p) {
            p.console().locate(5, 10);
            line = calculator::EditLine(p);
            p.quit();
        });
        EXPECT_EQ(line, c.line) << c.name;
        EXPECT_EQ(e.pc.text(5, 10, 5), c.shown) << c.name;
        // Enter leaves the cursor right behind the text; moving to the next row is left to the
        // caller.
        EXPECT_EQ(e.pc.video().cursor().col, 10 + static_cast<int>(c.line.size())) << c.name;
    }
}

TEST(LineEditor, KeepsAtMost255CharactersAndTakesBackAcrossTheRowEnd) {
    // Of the 300 characters the last 45 are dropped. Backspace therefore removes the 255th, not
    // one that was never taken, and 254 remain.
    EntryRun e(Keys(std::string(300, '7') + "\b\r"));
    std::string line;
    e.run([&](pc::Pc& p) {
        p.console().locate(3, 71);
        line = calculator::EditLine(p);
        p.quit();
    });
    EXPECT_EQ(line, std::string(254, '7'));
    // 10 characters on row 3, rows 4 to 6 full, 5 on row 7; Backspace took the 255th back.
    EXPECT_EQ(e.pc.text(3, 71, 10), std::string(10, '7'));
    EXPECT_EQ(e.pc.row(6), std::string(80, '7'));
    EXPECT_EQ(e.pc.text(7, 1, 6), "7777  ");
    EXPECT_EQ(e.pc.video().cursor().row, 7);
    EXPECT_EQ(e.pc.video().cursor().col, 5);

    // The 1 fills column 80 and the 2 goes to the start of row 4. The two Backspaces must return
    // to row 3, where the 3 then stands alone.
    EntryRun wrap({"1", "2", "\b", "\b", "3", "\r"});
    wrap.run([&](pc::Pc& p) {
        p.console().locate(3, 80);
        line = calculator::EditLine(p);
        p.quit();
    });
    EXPECT_EQ(line, "3");
    EXPECT_EQ(wrap.pc.text(3, 80, 1), "3");
    EXPECT_EQ(wrap.pc.text(4, 1, 1), " ");
}

TEST(LineEditor, CursorShowsOnlyWhileTyping) {
    EntryRun e(Keys("1\r"));
    std::vector<bool> visible;
    e.pc.onKeyWait([&] { visible.push_back(e.pc.video().cursor().visible); });
    e.run([&](pc::Pc& p) {
        calculator::EditLine(p);
        visible.push_back(p.video().cursor().visible);
        p.quit();
    });
    // Two keys make two waits with the cursor on; the last value is read after the editor has
    // returned.
    EXPECT_EQ(visible, (std::vector<bool>{true, true, false}));
}

// Text without a leading number gives 0, and reading stops at the first character that does not
// fit, so "12ab3" is 12. 1e39 is beyond single precision and becomes infinity with its sign.
TEST(NumberEntry, PromptWithQuestionMarkThenTheNumberTheLineStartsWith) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        std::string typed;
        float value;
    } cases[] = {
        {"5", 5},      {"  2.5 dollars", 2.5f}, {"-3", -3},    {"", 0},         {"abc", 0},
        {"1.5e1", 15}, {"12ab3", 12},           {"1e39", inf}, {"-1e39", -inf}, {".5", 0.5f},
    };
    for (const Case& c : cases) {
        EntryRun e(Keys(c.typed + "\r"));
        // Starts at a value no case expects, so a result of 0 must really have come from the call.
        float value = -99;
        e.run([&](pc::Pc& p) {
            p.console().locate(6, 40);
            value = calculator::NumberEntry(p, " HOW:");
            p.quit();
        });
        EXPECT_EQ(value, c.value) << c.typed;
        // The 7 is the length of " HOW:? ", the prompt with the question mark and blank added to
        // it.
        EXPECT_EQ(e.pc.text(6, 40, 7 + static_cast<int>(c.typed.size())), " HOW:? " + c.typed);
        EXPECT_EQ(e.pc.video().cursor().row, 7) << c.typed;
        EXPECT_EQ(e.pc.video().cursor().col, 1) << c.typed;
    }
}

// 77 and 80 are also the character codes of M and P, so the extended keys with these numbers must
// not be taken for the letters. The result is a capital even when a small letter was typed.
TEST(KeyWait, TakesTheLettersInEitherCaseAndNothingElse) {
    struct Case {
        std::vector<std::string> keys;
        char got;
    } cases[] = {
        {{"m"}, 'M'},
        {{"P"}, 'P'},
        {{"x", ExtendedKey(77), ExtendedKey(80), "\r", " ", "p"}, 'P'},
    };
    for (const Case& c : cases) {
        EntryRun e(c.keys);
        char got = 0;
        e.run([&](pc::Pc& p) {
            got = calculator::WaitForKey(p, "MP");
            p.quit();
        });
        EXPECT_EQ(got, c.got) << ::testing::PrintToString(c.keys);
        EXPECT_EQ(e.pc.row(1), std::string(80, ' '));  // nothing typed is shown
    }
}

}  // namespace
