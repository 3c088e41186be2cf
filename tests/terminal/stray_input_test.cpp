// What terminals send besides typed keys, into the running handicapper: sequences that the
// terminal's description does not list, each of which leaves the race form open and types
// nothing, and a paste far larger than the type-ahead buffer, which costs the program no more
// memory than a key does.
#include <fstream>
#include <string>
#include <thread>

#include "tests/terminal/program_test.h"

namespace terminal_testing {
namespace {

// A figure of /proc/<pid>/<file>, such as "VmHWM:" of status (in kB) or "rchar:" of io;
// -1 when the process is gone.
long ProcFigure(int pid, const std::string& file, const std::string& name) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/" + file);
    for (std::string line; std::getline(in, line);)
        if (line.starts_with(name)) return std::stol(line.substr(name.size()));
    return -1;
}

class StrayInputTest : public ProgramTest {};

TEST_F(StrayInputTest, TheRaceFormStaysOpenAfterEverySequenceAndNothingOfItIsTyped) {
    std::string sixteen = "\x1b[";
    for (int i = 1; i <= 16; ++i) sixteen += std::to_string(i) + (i < 16 ? ";" : "q");
    // Each is followed by a letter, which must be the next one in the track's name.
    const std::string sequences[] = {
        "\x1b[25~",  "\x1b[E",       "\x1b[G",    "\x1bx",
        "\x1bO1;3P", "\x1b[I\x1b[O", "\x1b[M !!", "\x1b[<0;12;7M\x1b[<0;12;7m",
        sixteen,
    };
    dir.write("cap.cfg", "M\r\n");
    start("DOGRUN2");
    ASSERT_TRUE(AtHandicapperMenu());
    tmux().sendKeys({"1"});
    ASSERT_TRUE(ShowsAt(11, 21, "10/01/87"));
    std::string track;
    for (const std::string& s : sequences) {
        SCOPED_TRACE(::testing::PrintToString(s));
        tmux().sendBytes(s);
        const char letter = static_cast<char>('A' + track.size());
        tmux().sendText(std::string(1, letter));
        track += letter;
        ASSERT_TRUE(ShowsAt(9, 21, track));
    }
    // The paste markers are dropped and what is between them typed.
    tmux().sendBytes("\x1b[200~j\x1b[201~");
    ASSERT_TRUE(ShowsAt(9, 21, track + "J"));
    EXPECT_TRUE(Shows("RACE INFORMATION"));
    EXPECT_EQ(tmux().screen().find("(Y/N)"), std::string::npos) << tmux().screen();
    EXPECT_EQ(CellText(tmux().cells(), 11, 21, 8), "10/01/87");
}

TEST_F(StrayInputTest, AFourMegabytePasteAtTheMenuStaysWithinEightMegabytes) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizers' own memory is not the program's";
#endif
    constexpr long kPaste = 4L << 20;
    dir.write("cap.cfg", "M\r\n");
    dir.write("paste", std::string(kPaste, 'x'));
    start("DOGRUN2");
    ASSERT_TRUE(AtHandicapperMenu());
    const int pid = tmux().pid();
    tmux().pasteFile(dir / "paste");
    // Every byte of the paste has been read once the program has read that much.
    const auto until = std::chrono::steady_clock::now() + kLimit * 4;
    while (ProcFigure(pid, "io", "rchar:") < kPaste && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(50ms);
    ASSERT_GE(ProcFigure(pid, "io", "rchar:"), kPaste) << "the paste was not read in time";
    const long peakKb = ProcFigure(pid, "status", "VmHWM:");
    EXPECT_GT(peakKb, 0);
    EXPECT_LT(peakKb, 8 * 1024) << "peak resident memory in kB";
    // The menu still takes its keys once it has worked through those that were kept; a key
    // typed while the buffer is still full is lost, and typed again.
    bool ended = false;
    for (int tries = 0; tries < 10 && !ended; ++tries) {
        tmux().sendKeys({"4"});
        ended = tmux().waitForExit(1s);
    }
    ASSERT_TRUE(ended) << tmux().screen();
    EXPECT_EQ(tmux().exitStatus(), 0);
    ExpectRestored(tmux());
}

}  // namespace
}  // namespace terminal_testing
