// Keys from a pipe in place of the terminal, looked up in curses' table of xterm's keys: the
// sequences of the keys, a paste of several keys in one read, Esc on its own, typed UTF-8,
// sequences the table does not have, and the end of the input.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "pc/keyboard.h"
#include "pc/type_ahead.h"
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

TEST_F(TerminalKeyboardTest, KeysBeyondAFullBufferAreLostAndRingTheBellOnce) {
    send(std::string(pc::TypeAhead::kCapacity + 44, 'x'));
    std::size_t kept = 0;
    std::string before;
    pc_->run([&](pc::Pc& p) {
        before = terminalOutput();
        while (!p.keyboard().inkey().empty()) ++kept;
    });
    const std::string rung = terminalOutput().substr(before.size());
    EXPECT_EQ(kept, pc::TypeAhead::kCapacity);
    EXPECT_EQ(std::count(rung.begin(), rung.end(), '\a'), 1) << "the bell, once for the run lost";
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

// The sequences that terminals send beyond what their descriptions list, through the real
// decoder of the terminal's own keys (xterm's here): each known one is its key, every other one
// nothing at all, whether it comes in one read or a byte a millisecond. A "z" after each shows
// that nothing of it was typed.
TEST_F(TerminalKeyboardTest, EverySequenceIsItsKeyOrNothingInOneReadOrSplit) {
    std::string sixteen = "\x1b[";
    for (int i = 1; i <= 16; ++i) sixteen += std::to_string(i) + (i < 16 ? ";" : "Y");
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> keys;  // before the "z"
    } cases[] = {
        {"CSI 25~", "\x1b[25~", {}},
        {"keypad 5 without Num Lock (xterm)", "\x1b[E", {}},
        {"keypad 5 without Num Lock (Linux console)", "\x1b[G", {}},
        {"Alt-x", "\x1bx", {ExtendedKey(45)}},
        {"SS3 1;3P", "\x1bO1;3P", {}},
        {"focus in and out", "\x1b[I\x1b[O", {}},
        {"bracketed paste", "\x1b[200~ab\x1b[201~", {"a", "b"}},
        {"mouse report", "\x1b[M !!", {}},
        {"mouse report, SGR", "\x1b[<0;12;7M\x1b[<0;12;7m", {}},
        {"an unknown CSI with 16 parameters", sixteen, {}},
        {"OSC up to BEL", "\x1b]11;rgb:0000/0000/0000\x07", {}},
        {"DCS, APC, PM up to ST", "\x1bP1$r0m\x1b\\\x1b_x\x1b\\\x1b^y\x1b\\", {}},
        {"Shift-F1, Ctrl-Left as xterm has them",
         "\x1b[1;2P\x1b[1;5D",
         {ExtendedKey(84), ExtendedKey(115)}},
    };
    std::string stream;
    std::size_t expected = 0;
    for (const Case& c : cases) {
        stream += c.bytes + "z";
        expected += c.keys.size() + 1;
    }
    for (const bool split : {false, true}) {
        SCOPED_TRACE(split ? "a byte a millisecond" : "in one read");
        pc::Ending ending;
        std::vector<std::string> keys;
        std::thread typist([&] {
            for (std::size_t i = 0; i < stream.size(); i += split ? 1 : stream.size()) {
                const std::string_view part =
                    std::string_view(stream).substr(i, split ? 1 : std::string_view::npos);
                [[maybe_unused]] const ssize_t n = ::write(writeEnd_, part.data(), part.size());
                if (split) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
        pc_->run([&](pc::Pc& p) {
            while (keys.size() < expected) keys.push_back(p.keyboard().waitKey());
            p.quit();
        });
        typist.join();
        auto key = keys.begin();
        for (const Case& c : cases) {
            std::vector<std::string> got;
            while (key != keys.end() && *key != "z") got.push_back(*key++);
            if (key != keys.end()) ++key;
            EXPECT_EQ(got, c.keys) << c.what;
        }
        EXPECT_EQ(key, keys.end());
    }
}

}  // namespace
