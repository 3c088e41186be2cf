// The race's card written as the race goes: a new card under a name no file has, a card over
// its file only while the file holds what the program last saw there, a file changed
// meanwhile put together with the card or left as it is beside it, and never while another
// program writes.
#include "handicapper/cards/kept_card.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "handicapper/cards/card_folder.h"
#include "tests/cards/card_lines.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using handicapper::Kept;
using handicapper::KeptCard;

using cards_testing::Lines;
const std::string& kHeader = cards_testing::kCardHeader;
const std::string kRace = "SARATOGA,2026-12-24,FIFTH RACE,";
const std::string kCard = "races/2026-12-24 SARATOGA.csv";

// The worked example, 121 from box 1; 95 from box 8, where the running style of box 1 is gone.
std::string Flash(int box, const std::string& results = ",") {
    return kRace + "1 FLASH,31.50,2,3," + std::to_string(box) + ",2,0,1,2,3,5,N,Y,2026-12-14,N,Y," +
           (box == 1 ? "121," : "95,") + results;
}

struct KeptCardTest : ::testing::Test {
    testing_support::TempDir dir;
    pc::Files files{dir.path()};
    KeptCard kept;
    std::string why;

    KeptCardTest() { fs::create_directory(dir / "races"); }
    // The card of FLASH from box 1 as the program read it from its file.
    void readCard() {
        kept.name = kCard;
        kept.text = Lines({kHeader, Flash(1)});
        dir.write(kCard, kept.text);
        handicapper::CardFault fault;
        ASSERT_TRUE(handicapper::ReadCard(kept.text, kept.card, fault)) << fault.what;
    }
    Kept keep() { return handicapper::KeepCard(files, kept, 70, why); }
};

TEST_F(KeptCardTest, ACardWhoseFileHoldsWhatItHeldIsWrittenOverIt) {
    readCard();
    kept.card.dogs[0].form.boxNumber = 8;
    ASSERT_EQ(keep(), Kept::written) << why;
    EXPECT_EQ(dir.read(kCard), Lines({kHeader, Flash(8)}));
    EXPECT_EQ(kept.text, dir.read(kCard));
    kept.card.dogs[0].form.boxNumber = 1;
    ASSERT_EQ(keep(), Kept::written) << why << ": the card as last written";
    EXPECT_EQ(dir.read(kCard), Lines({kHeader, Flash(1)}));
}

// Results typed into the file in an editor meanwhile stay, with the program's change.
TEST_F(KeptCardTest, AFileChangedMeanwhileIsPutTogetherWithTheCard) {
    readCard();
    dir.write(kCard, Lines({kHeader, Flash(1, "1,4.20")}));
    kept.card.dogs[0].form.boxNumber = 8;
    ASSERT_EQ(keep(), Kept::merged) << why;
    EXPECT_EQ(dir.read(kCard), Lines({kHeader, Flash(8, "1,4.20")}));
    EXPECT_EQ(kept.text, dir.read(kCard));
    EXPECT_EQ(kept.card.dogs[0].fin, "1") << "the card is the one written";
}

// The file's box and the program's, each another: the file stays as the user left it, and the
// card is written as a new card of the race, which it goes on as.
TEST_F(KeptCardTest, AFileChangedPastMergingIsLeftAndTheCardWrittenBesideIt) {
    readCard();
    dir.write("races/2026-12-24 SARATOGA 2.csv", "another race\r\n");
    const std::string users =
        Lines({kHeader, Flash(1).replace(Flash(1).find(",1,2,0,"), 7, ",5,2,0,")});
    dir.write(kCard, users);
    kept.card.dogs[0].form.boxNumber = 8;
    ASSERT_EQ(keep(), Kept::beside) << why;
    EXPECT_EQ(dir.read(kCard), users);
    EXPECT_EQ(kept.name, "races/2026-12-24 SARATOGA 3.csv");
    EXPECT_EQ(dir.read(kept.name), Lines({kHeader, Flash(8)}));
    EXPECT_EQ(dir.read("races/2026-12-24 SARATOGA 2.csv"), "another race\r\n");
    ASSERT_EQ(keep(), Kept::written) << why;
    EXPECT_EQ(dir.read(kCard), users);
}

TEST_F(KeptCardTest, AFileGoneIsWrittenAgainUnderItsName) {
    readCard();
    fs::remove(dir / kCard);
    ASSERT_EQ(keep(), Kept::written) << why;
    EXPECT_EQ(dir.read(kCard), Lines({kHeader, Flash(1)}));
}

// A new card takes the first of its race's names that nothing has: not a folder's, not a
// file's of another race.
TEST_F(KeptCardTest, ANewCardTakesAFreeName) {
    fs::create_directory(dir / kCard);
    dir.write("races/2026-12-24 SARATOGA 2.csv", "another race\r\n");
    kept.card.race = {"SARATOGA", "12/24/26", "FIFTH RACE"};
    ASSERT_EQ(keep(), Kept::written) << why;
    EXPECT_EQ(kept.name, "races/2026-12-24 SARATOGA 3.csv");
    EXPECT_EQ(dir.read(kept.name), Lines({kHeader, kRace + std::string(18, ',')}));
    EXPECT_EQ(dir.read("races/2026-12-24 SARATOGA 2.csv"), "another race\r\n");
}

#ifndef _WIN32
// While another program holds the lock of the cards, the card waits to be written.
TEST_F(KeptCardTest, NothingIsWrittenWhileAnotherProgramHoldsTheLock) {
    readCard();
    kept.card.dogs[0].form.boxNumber = 8;
    const int held = ::open((dir / handicapper::kCardLock).c_str(), O_RDWR | O_CREAT, 0666);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    const std::string before = kept.text;
    std::atomic<bool> writtenMeanwhile = false;
    std::thread other([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        writtenMeanwhile = dir.read(kCard) != before;
        ::close(held);
    });
    const Kept outcome = keep();
    other.join();
    EXPECT_EQ(outcome, Kept::written) << why;
    EXPECT_FALSE(writtenMeanwhile);
    EXPECT_EQ(dir.read(kCard), Lines({kHeader, Flash(8)}));
}
#endif

}  // namespace
