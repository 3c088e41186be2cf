// Keys through curses from a pipe in place of the terminal: the sequences of the keys, a paste
// of several keys in one read, Esc on its own, typed UTF-8, and the end of the input.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "pc/keyboard.h"
#include "pc/terminal/terminal_pc.h"
#include "pc/terminal/terminal_session.h"
#include "tests/support/temp_dir.h"

namespace {

using pc::ExtendedKey;

class TerminalKeyboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The screen goes nowhere; its size comes from here, as a pipe has none.
        ::setenv("LINES", "25", 1);
        ::setenv("COLUMNS", "80", 1);
        std::setlocale(LC_CTYPE, utf8_ ? "C.UTF-8" : "C");
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        input_ = ::fdopen(fds[0], "r");
        writeEnd_ = fds[1];
        output_ = std::fopen("/dev/null", "w");
        std::string why;
        session_ = pc::terminal::TerminalSession::Open("xterm-256color", output_, input_, why);
        ASSERT_TRUE(session_) << why;
        pc_ = std::make_unique<pc::terminal::TerminalPc>(*session_, dir_.path());
    }
    void TearDown() override {
        pc_.reset();
        session_.reset();
        if (writeEnd_ >= 0) ::close(writeEnd_);
        if (input_) std::fclose(input_);
        if (output_) std::fclose(output_);
        std::setlocale(LC_CTYPE, "C");
    }
    void send(std::string_view bytes) {
        ASSERT_EQ(::write(writeEnd_, bytes.data(), bytes.size()),
                  static_cast<ssize_t>(bytes.size()));
    }
    void hangUp() {
        ::close(writeEnd_);
        writeEnd_ = -1;
    }
    // Every key up to the end of the input, and how the run ended.
    std::vector<std::string> keysUntilHangUp(pc::Ending& ending) {
        std::vector<std::string> keys;
        ending = pc_->run([&](pc::Pc& p) {
            for (;;) keys.push_back(p.keyboard().waitKey());
        });
        return keys;
    }

    bool utf8_ = true;
    testing_support::TempDir dir_;
    std::FILE* input_ = nullptr;
    std::FILE* output_ = nullptr;
    int writeEnd_ = -1;
    std::unique_ptr<pc::terminal::TerminalSession> session_;
    std::unique_ptr<pc::terminal::TerminalPc> pc_;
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
