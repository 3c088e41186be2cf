#include "screen_manager/screen_manager.h"

#include <gtest/gtest.h>

#include "common/screen_command.h"
#include "tests/headless/headless_pc.h"
#include "tests/support/temp_dir.h"

namespace {

struct ScreenManagerTest : ::testing::Test {
    testing_support::TempDir dir;
    pc::headless::HeadlessPc pc{dir.path()};
    bool showsTestScreen() const { return pc.row(3).find("TEST SCREEN") != std::string::npos; }
};

TEST_F(ScreenManagerTest, LoadsALibraryAndPaintsAScreenInAnyCase) {
    common::SendScreenCommand(pc, "~X:L=DogRun2/");
    EXPECT_EQ(pc.screenManager().loadedLibrary(), "dogrun2");
    common::SendScreenCommand(pc, "~x:S=test/");
    EXPECT_TRUE(showsTestScreen());
    EXPECT_EQ(pc.video().at(1, 1).ch, 201);
    EXPECT_EQ(pc.attr(1, 1), 0x1E);
}

TEST_F(ScreenManagerTest, ACommandMayArriveInPieces) {
    for (const char* piece : {"~x:", "l=dog", "run2", "/", "~x:s", "=TEST", "/"})
        common::SendScreenCommand(pc, piece);
    EXPECT_TRUE(showsTestScreen());
}

TEST_F(ScreenManagerTest, UnknownNamesAndCommandsChangeNothing) {
    pc.console().color(7, 0);
    pc.console().cls();
    common::SendScreenCommand(pc, "~x:s=test/");  // no library loaded yet
    EXPECT_FALSE(showsTestScreen());
    common::SendScreenCommand(pc, "~x:l=dogrun2/");
    common::SendScreenCommand(pc, "~x:l=nosuch/");  // the loaded library stays
    EXPECT_EQ(pc.screenManager().loadedLibrary(), "dogrun2");
    common::SendScreenCommand(pc, "~x:s=nosuch/");
    common::SendScreenCommand(pc, "~x:q=test/");
    common::SendScreenCommand(pc, "x:s=test/");  // no "~"
    EXPECT_FALSE(showsTestScreen());
    EXPECT_EQ(pc.row(3), std::string(80, ' '));
    common::SendScreenCommand(pc, "~~x:s=test/");  // a second "~" starts afresh
    EXPECT_TRUE(showsTestScreen());
}

TEST_F(ScreenManagerTest, AnOverlongCommandIsGivenUp) {
    common::SendScreenCommand(pc, "~x:l=dogrun2/");
    common::SendScreenCommand(pc, "~x:s=" + std::string(100, 'a') + "test/");
    EXPECT_FALSE(showsTestScreen());
}

}  // namespace
