// The programs' sound through the real ALSA library, configured by each test alone: its own
// configuration file (ALSA_CONFIG_PATH) whose default device is ALSA's file plugin on top of
// the null device, writing the raw samples to a file in the test's directory. Each program that
// opens the device adds to the file, so a run across the switch is one recording. The programs
// run in tmux as a user runs them; the recording is read back once they have ended.
#include <sys/types.h>

#include <csignal>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/sound/recording.h"
#include "tests/support/processes.h"
#include "tests/terminal/program_test.h"

namespace terminal_testing {
namespace {

class SoundTest : public ProgramTest {
protected:
    // ALSA's configuration for the test: `config`, or the recording device.
    void configure(const std::string& config = "") {
        dir.write("asound.conf", !config.empty() ? config : RecordingConfig(dir / "sound.raw"));
    }
    void startWithSound(const std::string& program, const std::vector<std::string>& args = {},
                        std::vector<std::string> env = {}) {
        std::vector<std::string> command{Built(program)};
        command.insert(command.end(), args.begin(), args.end());
        env.push_back("ALSA_CONFIG_PATH=" + (dir / "asound.conf").string());
        start(command, env);
    }
    // Ends the program by a signal of its own, as a user's `kill` would; the recording is then
    // complete.
    void endProgram() {
        ::kill(tmux().pid(), SIGTERM);
        ASSERT_TRUE(tmux().waitForExit(kLimit)) << tmux().screen();
        EXPECT_EQ(tmux().endingSignal(), SIGTERM);
        ExpectRestored(tmux());
    }
    std::vector<std::int16_t> recording() const { return Samples(dir.read("sound.raw")); }
    // The program's one child, which plays its sound.
    pid_t soundChild() {
        const std::vector<pid_t> children = testing_support::ChildrenOf(tmux().pid());
        EXPECT_EQ(children.size(), 1u) << "one sound child";
        return children.empty() ? 0 : children.front();
    }
    bool bellRang() { return tmux().format("#{window_bell_flag}") == "1"; }
    ::testing::AssertionResult BellRings() {
        if (tmux().waitUntil([&](const std::string&) { return bellRang(); }, kLimit))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the bell did not ring";
    }
    // The calculator's menu has sounded its tone and takes keys: the bar leaves item 1 at Down,
    // as the menu reads keys only once its tone is over.
    ::testing::AssertionResult CalculatorMenuTakesKeys() {
        tmux().sendKeys({"Down"});
        return Holds([](const StyledCells& c) { return c.at(10).at(21).back != kLightGrey; },
                     "did the bar leave item 1");
    }
};

TEST_F(SoundTest, TheTitleTuneRefusedKeysAndTheCalculatorsToneAreHeard) {
    configure();
    startWithSound("DOGRUN2");
    ASSERT_TRUE(AtHandicapperMenu());
    tmux().sendKeys({"5"});  // no such item: the standard beep
    // A letter in the race date: refused, with the low tone.
    tmux().sendKeys({"1"});
    ASSERT_TRUE(ShowsAt(11, 21, "10/01/87"));
    tmux().sendKeys({"Enter", "x"});
    ASSERT_TRUE(Shows("Only numeric values or blanks can be entered here.", 25));
    // The race form's questions, each with its own tone, and back to the menu.
    tmux().sendKeys({"Escape"});
    ASSERT_TRUE(Shows("Do it now? (Y/N)", 25));
    tmux().sendKeys({"n"});
    ASSERT_TRUE(Shows("Is this information correct? (Y/N)", 25));
    tmux().sendKeys({"y"});
    ASSERT_TRUE(Shows("Begin handicapping this race? (Y/N)", 25));
    tmux().sendKeys({"n"});
    // The calculator, its menu entered at its start and again on the return from a screen.
    ASSERT_TRUE(AtHandicapperMenu());
    tmux().sendKeys({"3"});
    ASSERT_TRUE(Shows("Run the Stakewise? (Y/N)", 10));
    tmux().sendKeys({"y"});
    ASSERT_TRUE(AtCalculatorMenu());
    tmux().sendKeys({"1"});
    ASSERT_TRUE(Shows("(M)enu"));
    tmux().sendKeys({"x"});
    ASSERT_TRUE(AtCalculatorMenu());
    ASSERT_TRUE(CalculatorMenuTakesKeys());
    ASSERT_NO_FATAL_FAILURE(endProgram());
    EXPECT_FALSE(bellRang()) << "the beep is heard as a tone, not rung as the bell";

    const std::vector<Heard> heard = Tones(recording());
    ASSERT_EQ(heard.size(), 13u + 8u) << Describe(heard);
    ExpectTitleTune(heard);
    const struct {
        double hz, ms;
        const char* what;
    } tones[] = {
        {800, 250, "the standard beep"},
        {500, kTick, "the refused letter"},
        {800, 5 * kTick, "no race date"},
        {600, 5 * kTick, "is this information correct"},
        {800, 5 * kTick, "begin handicapping"},
        {1200, 5 * kTick, "run the Stakewise"},
        {1100, 5 * kTick, "the calculator's menu"},
        {1100, 5 * kTick, "the calculator's menu again"},
    };
    for (std::size_t i = 0; i < std::size(tones); ++i)
        ExpectTone(heard[13 + i], tones[i].hz, tones[i].ms, tones[i].what + Describe(heard));
}

TEST_F(SoundTest, QuietPlaysNothingAndRingsNoBellInEitherProgram) {
    configure();
    startWithSound("DOGRUN2", {"--quiet"});
    ASSERT_TRUE(AtHandicapperMenu());
    tmux().sendKeys({"5", "3"});  // the beep, then the calculator
    ASSERT_TRUE(Shows("Run the Stakewise? (Y/N)", 10));
    tmux().sendKeys({"y"});
    ASSERT_TRUE(AtCalculatorMenu());
    ASSERT_TRUE(CalculatorMenuTakesKeys());
    tmux().sendKeys({"x", "1"});  // the beep, then a screen
    ASSERT_TRUE(Shows("(M)enu"));
    ASSERT_NO_FATAL_FAILURE(endProgram());
    EXPECT_FALSE(bellRang());
    EXPECT_FALSE(std::filesystem::exists(dir / "sound.raw")) << "the device is never opened";
}

TEST_F(SoundTest, OverARemoteLoginOnlyTheBellRings) {
    configure();
    startWithSound("DOGRUN2", {}, {"SSH_CONNECTION=192.0.2.1 50022 192.0.2.2 22"});
    ASSERT_TRUE(AtHandicapperMenu());
    EXPECT_FALSE(bellRang()) << "the title tune is silent";
    tmux().sendKeys({"5"});
    EXPECT_TRUE(BellRings());
    ASSERT_NO_FATAL_FAILURE(endProgram());
    EXPECT_FALSE(std::filesystem::exists(dir / "sound.raw")) << "the device is never opened";
}

TEST_F(SoundTest, WithoutADeviceTheProgramRunsAsBeforeWithNoMessage) {
    const struct {
        const char* what;
        std::string config;
    } cases[] = {
        {"no default device", "pcm.other { type null }\n"},
        {"a device that fails once it plays",
         "pcm.!default { type file slave.pcm { type null } file \"/dev/full\" format raw }\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        configure(c.config);
        startWithSound("DOGRUN2");
        ASSERT_TRUE(AtHandicapperMenu());
        tmux().sendKeys({"5"});
        EXPECT_TRUE(BellRings()) << "the beep rings the bell, as without sound";
        EXPECT_EQ(tmux().screen().find("ALSA"), std::string::npos) << tmux().screen();
        ASSERT_NO_FATAL_FAILURE(endProgram());
        EXPECT_EQ(tmux().errorOutput(), "") << "nothing written over the screen";
    }
}

// ALSA's library and its configuration are loaded by the sound's child alone: the program
// keeps its memory. The child of each program goes with it, at the switch (the device
// let go for the next one) and when the program is killed outright.
TEST_F(SoundTest, OnlyTheSoundsChildLoadsAlsaAndItNeverOutlivesItsProgram) {
    configure();
    startWithSound("DOGRUN2");
    ASSERT_TRUE(AtHandicapperMenu());
    const pid_t program = tmux().pid();
    const pid_t first = soundChild();
    const auto expectAlsaInTheChildAlone = [&](pid_t child) {
        const std::string own = testing_support::MapsOf(program);
        // The maths library is the program's own as well now (its win chances), so only
        // ALSA's library tells the child's part from the program's.
        EXPECT_EQ(own.find("libasound"), std::string::npos) << own;
        EXPECT_NE(testing_support::MapsOf(child).find("libasound"), std::string::npos);
    };
    expectAlsaInTheChildAlone(first);

    tmux().sendKeys({"3"});
    ASSERT_TRUE(Shows("Run the Stakewise? (Y/N)", 10));
    tmux().sendKeys({"y"});
    ASSERT_TRUE(AtCalculatorMenu());
    ASSERT_EQ(tmux().pid(), program) << "the calculator in the handicapper's place";
    EXPECT_EQ(testing_support::StatOf(first).state, 0) << "the first child ended and reaped";
    const pid_t second = soundChild();
    ASSERT_NE(second, first);
    EXPECT_NE(testing_support::StatOf(second).state, 'Z');
    expectAlsaInTheChildAlone(second);

    ::kill(program, SIGKILL);
    ASSERT_TRUE(tmux().waitForExit(kLimit));
    const auto until = std::chrono::steady_clock::now() + kLimit;
    while (!testing_support::NoLongerRuns(second) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(testing_support::NoLongerRuns(second)) << "the child ended with its program";
}

// A device that takes the first of the tune and then nothing more (a sound server that hangs)
// holds the sound's child, never the program: it runs on to the menu in its own time and ends
// when asked, its child ended for it.
TEST_F(SoundTest, ADeviceThatHangsHoldsNeitherTheProgramNorItsEnd) {
    const auto stalled = dir / "stalled.pid";
    configure("pcm.!default { type file slave.pcm { type null } format raw file \"| sh -c 'echo "
              "$$ > " + stalled.string() + "; exec sleep 60'\" }\n");
    startWithSound("DOGRUN2");
    ASSERT_TRUE(AtHandicapperMenu());
    const pid_t child = soundChild();
    tmux().sendKeys({"5"});  // the beep, sent to the stalled child
    tmux().sendKeys({"4"});
    EXPECT_TRUE(tmux().waitForExit(kLimit)) << tmux().screen();
    EXPECT_EQ(tmux().exitStatus(), 0);
    EXPECT_TRUE(testing_support::NoLongerRuns(child));
    // The stalled reader is the test's own to end.
    if (const int reader = std::atoi(dir.read("stalled.pid").c_str()); reader > 0)
        ::kill(reader, SIGKILL);
}

TEST_F(SoundTest, UnderMemcheckTheTitleWithSoundHasNoErrorAndNoLeak) {
#ifndef DOGRUN_VALGRIND
    GTEST_SKIP() << "a sanitizer build, which cannot run under valgrind";
#else
    const std::string valgrind = DOGRUN_VALGRIND;
    if (valgrind.ends_with("-NOTFOUND"))
        GTEST_FAIL() << "valgrind is missing: make test installs it (tools/deps.sh test); then "
                        "configure this tree again";
    configure();
    // Leaks definitely, indirectly or possibly lost are errors. ALSA's configuration, which it
    // would keep for the next device to be opened, is let go with the device, so nothing needs
    // to be suppressed. What stays reachable (curses' terminal description) is not a leak.
    start({valgrind, "--quiet", "--error-exitcode=99", "--leak-check=full",
           "--errors-for-leak-kinds=definite,indirect,possible",
           "--log-file=" + (dir / "memcheck.log").string(), Built("DOGRUN2")},
          {"ALSA_CONFIG_PATH=" + (dir / "asound.conf").string()});
    ASSERT_TRUE(tmux().waitFor(kHandicapperMenuDrawn, 60s)) << tmux().screen();
    tmux().sendKeys({"4"});
    ASSERT_TRUE(tmux().waitForExit(60s)) << tmux().screen();
    EXPECT_EQ(tmux().exitStatus(), 0) << dir.read("memcheck.log");
    EXPECT_EQ(Tones(recording()).size(), 13u) << "the title tune played";
#endif
}

}  // namespace
}  // namespace terminal_testing
