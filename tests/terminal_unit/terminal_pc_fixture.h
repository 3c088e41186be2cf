#pragma once
// A TerminalPc on a pipe in place of the terminal's input, its screen written to a file that a
// test can read back: what the terminal has been sent so far.
#include <gtest/gtest.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "pc/terminal/terminal_pc.h"
#include "pc/terminal/terminal_session.h"
#include "tests/support/temp_dir.h"

namespace terminal_unit_testing {

class TerminalPcTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Its size comes from here, as neither a pipe nor a file has one.
        ::setenv("LINES", "25", 1);
        ::setenv("COLUMNS", "80", 1);
        std::setlocale(LC_CTYPE, utf8_ ? "C.UTF-8" : "C");
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        input_ = ::fdopen(fds[0], "r");
        writeEnd_ = fds[1];
        output_ = std::fopen((screenDir_ / "terminal").c_str(), "w");
        ASSERT_NE(output_, nullptr);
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
    // Everything the terminal has been sent.
    std::string terminalOutput() {
        std::fflush(output_);
        return screenDir_.read("terminal");
    }

    bool utf8_ = true;
    testing_support::TempDir dir_;  // the program's files
    testing_support::TempDir screenDir_;
    std::FILE* input_ = nullptr;
    std::FILE* output_ = nullptr;
    int writeEnd_ = -1;
    std::unique_ptr<pc::terminal::TerminalSession> session_;
    std::unique_ptr<pc::terminal::TerminalPc> pc_;
};

}  // namespace terminal_unit_testing
