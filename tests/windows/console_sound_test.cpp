// The programs' sound on Windows' wave output under Wine, which plays it on ALSA: each test
// gives ALSA a configuration of its own, whose default device writes the samples to a file in
// the test's folder, as the sound tests of the terminal do.
#include <filesystem>

#include "tests/sound/recording.h"
#include "tests/windows/console_test.h"

namespace terminal_testing {
namespace {

class WindowsSoundTest : public WindowsConsoleTest {
protected:
    void SetUp() override {
        WindowsConsoleTest::SetUp();
        dir.write("cap.cfg", "C\r\n");
        dir.write("asound.conf", RecordingConfig(dir / "sound.raw"));
    }
    std::vector<std::string> sound() const {
        return {"ALSA_CONFIG_PATH=" + (dir / "asound.conf").string()};
    }
    std::vector<std::int16_t> recording() const { return Samples(dir.read("sound.raw")); }
};

TEST_F(WindowsSoundTest, TheTitleTuneAndTheBeepAreHeardInTime) {
    ASSERT_TRUE(startExe("DOGRUN2", {}, sound()));
    ASSERT_TRUE(AtHandicapperMenu());
    tmux().sendKeys({"5"});  // no such item: the standard beep
    tmux().sendKeys({"3"});
    ASSERT_TRUE(Shows("Run the Stakewise? (Y/N)"));
    tmux().sendKeys({"n"});
    ASSERT_TRUE(AtHandicapperMenu());
    tmux().sendKeys({"4"});
    ASSERT_TRUE(tmux().waitForExit(kLimit)) << tmux().screen();
    const std::vector<Heard> heard = Tones(recording());
    ASSERT_NO_FATAL_FAILURE(ExpectTitleTune(heard));
    ASSERT_GE(heard.size(), 15u) << Describe(heard);
    ExpectTone(heard[13], 800, 250, "the standard beep\n" + Describe(heard));
    ExpectTone(heard[14], 1200, 5 * kTick, "run the Stakewise\n" + Describe(heard));
}

TEST_F(WindowsSoundTest, QuietOpensNoDeviceInEitherProgram) {
    ASSERT_TRUE(startExe("DOGRUN2", {"--quiet"}, sound()));
    ASSERT_TRUE(AtHandicapperMenu());
    tmux().sendKeys({"3"});
    ASSERT_TRUE(Shows("Run the Stakewise? (Y/N)"));
    tmux().sendKeys({"y"});
    ASSERT_TRUE(AtCalculatorMenu());
    tmux().sendKeys({"C-c"});
    ASSERT_TRUE(tmux().waitForExit(kLimit)) << tmux().screen();
    EXPECT_FALSE(std::filesystem::exists(dir / "sound.raw")) << "the device is never opened";
}

TEST_F(WindowsSoundTest, WithoutADeviceTheProgramRunsInSilence) {
    dir.write("asound.conf", "pcm.other { type null }\n");
    ASSERT_TRUE(startExe("DOGRUN2", {}, sound()));
    ASSERT_TRUE(AtHandicapperMenu());
    tmux().sendKeys({"4"});
    ASSERT_TRUE(tmux().waitForExit(kLimit)) << tmux().screen();
    EXPECT_EQ(tmux().exitStatus(), 0);
    // Nothing of ours: what ALSA says of the missing device is Wine's sound driver talking.
    EXPECT_EQ(tmux().errorOutput().find("DOGRUN2"), std::string::npos) << tmux().errorOutput();
    EXPECT_FALSE(std::filesystem::exists(dir / "sound.raw"));
}

}  // namespace
}  // namespace terminal_testing
