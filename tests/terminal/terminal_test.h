#pragma once
// The fixture of the real-terminal tests: the built programs, a directory to run them in, and
// a failure that says so when tmux is not there.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "tests/support/temp_dir.h"
#include "tests/terminal/tmux_session.h"

namespace terminal_testing {

// What each program's menu shows once it is drawn whole, its last item without its number, and
// the key that chooses the calculator's RETURN TO HANDICAPPER, which keeps its number 7 with
// items after it: a new item of a menu changes no test of the screens before it.
inline constexpr std::string_view kHandicapperMenuDrawn = "QUIT THE PROGRAM";
inline constexpr std::string_view kCalculatorMenuDrawn = "DUTCHING AND KELLY STAKES";
inline const std::vector<std::string> kReturnToHandicapper = {"7"};

// Whether process `pid` has ended: gone, or dead and not yet reaped by whoever inherited it.
inline bool Ended(int pid) {
    // Read with the system's calls: the process may end between the open and the read, and
    // the read then fails (ESRCH), which a stream would throw for.
    const int fd = ::open(("/proc/" + std::to_string(pid) + "/stat").c_str(), O_RDONLY);
    if (fd < 0) return true;
    char buf[512];
    const ssize_t n = ::read(fd, buf, sizeof buf);
    ::close(fd);
    if (n <= 0) return true;
    const std::string stat(buf, static_cast<std::size_t>(n));
    const auto name = stat.rfind(')');
    return name == std::string::npos || stat.compare(name + 2, 1, "Z") == 0;
}

inline bool EndsSoon(int pid) {
    const auto until = std::chrono::steady_clock::now() + 10s;
    while (!Ended(pid)) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

// The terminal is as the shell wants it once the program has ended: line editing, echo,
// signals from the keyboard, the line ends mapped, the normal screen, a cursor.
inline void ExpectRestored(const TmuxSession& tmux) {
    const std::string stty = tmux.sttyAfter();
    EXPECT_NE(stty.find(" icanon"), std::string::npos) << stty;
    EXPECT_NE(stty.find(" echo "), std::string::npos) << stty;
    EXPECT_NE(stty.find(" icrnl"), std::string::npos) << stty;
    EXPECT_NE(stty.find(" onlcr"), std::string::npos) << stty;
    EXPECT_EQ(stty.find("-isig"), std::string::npos) << stty;
    EXPECT_EQ(tmux.format("#{alternate_on}"), "0");
    EXPECT_EQ(tmux.format("#{cursor_flag}"), "1");
}

// From the handicapper's race form to the first dog's form: Esc, the date left as it is, and
// yes to both questions.
inline void FinishRaceFormWithItsDate(TmuxSession& tmux) {
    tmux.sendKeys({"Escape"});
    ASSERT_TRUE(tmux.waitFor("Do it now?")) << tmux.screen();
    tmux.sendText("n");
    ASSERT_TRUE(tmux.waitFor("Is this information correct?")) << tmux.screen();
    tmux.sendText("y");
    ASSERT_TRUE(tmux.waitFor("Begin handicapping this race?")) << tmux.screen();
    tmux.sendText("y");
    ASSERT_TRUE(tmux.waitFor("DOG DATA")) << tmux.screen();
}

class TerminalTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (TmuxSession::TmuxPath().empty())
            GTEST_FAIL() << "tmux is not installed; `make test` installs it";
    }
    static std::string Built(const std::string& name) {
        return std::string(DOGRUN_BIN_DIR) + "/" + name;
    }
    testing_support::TempDir dir;
};

}  // namespace terminal_testing
