// Keys through curses from a pipe in place of the terminal: the sequences of the keys, a paste
// of several keys in one read, Esc on its own, typed UTF-8, and the end of the input.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "pc/keyboard.h"
#include "tests/terminal_unit/terminal_pc_fixture.h"

namespace {

using pc::ExtendedKey;

class TerminalKeyboardTest : public terminal_unit_testing::TerminalPcTest {
protected:
    // Every key up to the end of the input, and how the run ended.
    std::vector<std::string> keysUntilHangUp(pc::Ending& ending) {
        std::vector<std::string> keys;
        ending = pc_->run([&](pc::Pc& p) {
            for (;;) keys.push_back(p.keyboard().waitKey());
        });
        return keys;
    }
};

TEST_F(TerminalKeyboardTest, SequencesAndAPasteArriveKeyByKey) {
    // All in one write: arrows in both modes, Home and End in three forms each, F1 in three,
    // Del, Backspace as DEL, Enter, UTF-8, and a character code page 437 lacks.
    send(
        "\x1b[A\x1bOB\x1b[1~\x1b[H\x1bOH\x1b[4~\x1b[F\x1bOF\x1bOP\x1b[11~\x1b[[A\x1b[3~"
        "ab\x7f\r\xc3\xa9\xe2\x82\xac\xe2\x95\x90z");
    hangUp();
    pc::Ending ending;
    const std::vector<std::string> keys = keysUntilHangUp(ending);
    const std::vector<std::string> want = {ExtendedKey(72),
                                           ExtendedKey(80),
                                           ExtendedKey(71),
                                           ExtendedKey(71),
                                           ExtendedKey(71),
                                           ExtendedKey(79),
                                           ExtendedKey(79),
                                           ExtendedKey(79),
                                           ExtendedKey(59),
                                           ExtendedKey(59),
                                           ExtendedKey(59),
                                           ExtendedKey(83),
                                           "a",
                                           "b",
                                           "\b",
                                           "\r",
                                           "\x82",
                                           "\xcd",
                                           "z"};
    EXPECT_EQ(keys, want);
    EXPECT_EQ(ending.kind, pc::Ending::Kind::signal);
    EXPECT_EQ(ending.signal, SIGHUP);
}

TEST_F(TerminalKeyboardTest, EscOnItsOwnIsAKey) {
    send("\x1b");
    pc::Ending ending;
    std::string first;
    ending = pc_->run([&](pc::Pc& p) {
        first = p.keyboard().waitKey();
        send("x");
        p.keyboard().waitKey();
        p.quit();
    });
    EXPECT_EQ(first, "\x1b");
    EXPECT_EQ(ending.kind, pc::Ending::Kind::quit);
}

TEST_F(TerminalKeyboardTest, TypeAheadWaitsForTheProgramAndInkeyNeverWaits) {
    send("12");
    std::vector<std::string> got;
    pc_->run([&](pc::Pc& p) {
        p.clock().wait(std::chrono::milliseconds(1));
        got.push_back(p.keyboard().inkey());
        got.push_back(p.keyboard().inkey());
        got.push_back(p.keyboard().inkey());
    });
    EXPECT_EQ(got, (std::vector<std::string>{"1", "2", ""}));
}

struct AsciiTerminalKeyboardTest : TerminalKeyboardTest {
    AsciiTerminalKeyboardTest() { utf8_ = false; }
};

TEST_F(AsciiTerminalKeyboardTest, CharactersOutsideAsciiAreDroppedAndTheRestKept) {
    send("a\xc3\xa9z\x1b[B");
    hangUp();
    pc::Ending ending;
    EXPECT_EQ(keysUntilHangUp(ending), (std::vector<std::string>{"a", "z", ExtendedKey(80)}));
}

}  // namespace
