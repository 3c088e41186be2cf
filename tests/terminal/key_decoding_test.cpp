// Keys typed into tmux as the PC delivers them, shown by the key echo: one "KEY" line a key
// with the bytes of its key text.
#include <sstream>
#include <string>
#include <vector>

#include "tests/terminal/terminal_test.h"

namespace terminal_testing {
namespace {

class KeyDecodingTest : public TerminalTest {
protected:
    void SetUp() override {
        TerminalTest::SetUp();
        if (IsSkipped()) return;
        tmux.start(dir.path(), {Built("key_echo")});
        ASSERT_TRUE(tmux.waitFor("KEY ECHO")) << tmux.screen();
    }
    // The keys shown on a screen, the oldest first.
    static std::vector<std::string> Keys(const std::string& screen) {
        std::vector<std::string> keys;
        std::istringstream in(screen);
        for (std::string line; std::getline(in, line);)
            if (line.starts_with("KEY ") && line.find("ECHO") == std::string::npos)
                keys.push_back(line.substr(4));
        return keys;
    }
    // The keys shown once there are `count` of them (or the time is up).
    std::vector<std::string> shown(std::size_t count) const {
        tmux.waitUntil([&](const std::string& s) { return Keys(s).size() >= count; });
        return Keys(tmux.screen());
    }

    TmuxSession tmux;
};

TEST_F(KeyDecodingTest, EditingAndFunctionKeys) {
    tmux.sendKeys({"Up", "Down", "Left", "Right", "Home", "End", "IC", "DC", "PPage", "NPage", "F1",
                   "F10", "BSpace", "Enter", "Tab"});
    EXPECT_EQ(shown(15), (std::vector<std::string>{"00 48", "00 50", "00 4B", "00 4D", "00 47",
                                                   "00 4F", "00 52", "00 53", "00 49", "00 51",
                                                   "00 3B", "00 44", "08", "0D", "09"}))
        << tmux.screen();
}

TEST_F(KeyDecodingTest, HomeAndEndInTheirOtherForms) {
    // ESC [1~ and ESC [4~ (tmux, the Linux console, PuTTY), ESC [H and ESC [F, ESC OH and ESC OF,
    // rxvt's ESC [7~ and ESC [8~, F1 as ESC OP and as the Linux console's ESC [[A, Backspace as ^H.
    for (const char* bytes : {"\x1b[1~", "\x1b[4~", "\x1b[H", "\x1b[F", "\x1bOH", "\x1bOF",
                              "\x1b[7~", "\x1b[8~", "\x1bOP", "\x1b[[A", "\b"})
        tmux.sendBytes(bytes);
    EXPECT_EQ(shown(11),
              (std::vector<std::string>{"00 47", "00 4F", "00 47", "00 4F", "00 47", "00 4F",
                                        "00 47", "00 4F", "00 3B", "00 3B", "08"}))
        << tmux.screen();
}

TEST_F(KeyDecodingTest, KeysWithShiftCtrlAndAlt) {
    tmux.sendKeys({"S-F1", "C-F10", "M-F12", "S-Left", "S-Up", "C-Left", "C-PPage", "C-Home",
                   "M-Down", "M-DC"});
    EXPECT_EQ(shown(10), (std::vector<std::string>{"00 54", "00 67", "00 8C", "00 4B", "00 48",
                                                   "00 73", "00 84", "00 77", "00 A0", "00 A3"}))
        << tmux.screen();
}

TEST_F(KeyDecodingTest, TheKeypadSendsItsDigits) {
    tmux.sendKeys({"KP1", "KP7", "KP0", "KP5", "KP.", "KP+", "KP-", "KP*", "KP/", "KPEnter"});
    EXPECT_EQ(shown(10), (std::vector<std::string>{"31", "37", "30", "35", "2E", "2B", "2D", "2A",
                                                   "2F", "0D"}))
        << tmux.screen();
}

TEST_F(KeyDecodingTest, EscOnItsOwnAPasteAndTypedCharacters) {
    tmux.sendKeys({"Escape"});
    ASSERT_TRUE(tmux.waitFor("KEY 1B")) << tmux.screen();
    // A paste arrives in one read and still gives one key each; é and ½ come back to code
    // page 437, the euro sign (not in it) is dropped.
    tmux.sendText("ab é½€z");
    EXPECT_EQ(shown(7), (std::vector<std::string>{"1B", "61", "62", "20", "82", "AB", "7A"}))
        << tmux.screen();
}

}  // namespace
}  // namespace terminal_testing
