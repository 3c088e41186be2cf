// Two programs on one card, and a card changed in an editor while it is taken up: nothing
// either wrote is lost. Two headless programs share one folder; the second runs while the first
// waits for a key, as a second terminal would, or in a thread of its own to begin a race at the
// same moment.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "handicapper/handicapper.h"
#include "tests/cards/card_lines.h"
#include "tests/headless/headless_pc.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

const std::string kEsc = "\x1b", kEnter = "\r";
const std::string kCard = "races/2026-12-24 SARATOGA.csv";
using cards_testing::Lines;
const std::string& kHeader = cards_testing::kCardHeader;
const std::string kRace = "SARATOGA,2026-12-24,FIFTH RACE,";

// The worked example from box 1 (121), or from box 8 (95: the running style of box 1 gone).
std::string Dog(const std::string& name, int box = 1, const std::string& results = ",") {
    return kRace + name + ",31.50,2,3," + std::to_string(box) + ",2,0,1,2,3,5,N,Y,2026-12-14,N,Y," +
           (box == 1 ? "121," : "95,") + results;
}

// One program of the two, in the shared folder.
struct Program {
    explicit Program(const fs::path& dir) : pc(dir) {}
    pc::headless::HeadlessPc pc;
    handicapper::Handicapper program{pc};

    pc::Ending run() {
        return pc.run([&](pc::Pc&) { program.run(); });
    }
    // From the menu to the race begun: 12/24/26 at SARATOGA.
    void beginRace() {
        pc.type("1SARATOGA");
        pc.key(kEnter);
        pc.type("122426");
        pc.key(kEsc);
        pc.type("YY");
    }
    // A dog of the card confirmed as it is, and listed.
    void confirmCardDog() {
        pc.key(kEsc);
        pc.type("YYY");
    }
    // A new dog typed: the worked example, finished and confirmed, up to "Add this dog?".
    void typeDog(const std::string& name) {
        pc.type(name);
        pc.key(kEnter);
        pc.type("3150231201235NY121426N");
        pc.key(kEsc);
        pc.type("YY");
    }
    bool asksToAdd(const std::string& name) const {
        return pc.row(21).find("Add this dog to the list?") != std::string::npos &&
               pc.text(2, 50, static_cast<int>(name.size())) == name;
    }
};

struct SharedCardTest : ::testing::Test {
    testing_support::TempDir dir;
    Program first{dir.path()}, second{dir.path()};
    SharedCardTest() {
        dir.write("cap.cfg", "C\r\n");
        fs::create_directory(dir / "races");
    }
    std::vector<std::string> cards() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir / "races"))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

// Both begin a new race of one track and day at the same moment: each gets a card of its own,
// whether both look for the race's cards before either is made or one finds the other's.
TEST_F(SharedCardTest, TwoNewRacesBegunAtOnceGetACardEach) {
    for (int round = 0; round < 20; ++round) {
        testing_support::TempDir shared;
        shared.write("cap.cfg", "C\r\n");
        Program a(shared.path()), b(shared.path());
        // Both hold at the question until both are there, then answer it together.
        std::mutex m;
        std::condition_variable bothThere;
        int there = 0;
        auto meet = [&] {
            std::unique_lock<std::mutex> lock(m);
            ++there;
            bothThere.notify_all();
            // A program that never came leaves the other to fail, not to wait for good.
            bothThere.wait_for(lock, std::chrono::seconds(60), [&] { return there == 2; });
        };
        for (Program* p : {&a, &b}) {
            p->pc.type("1SARATOGA");
            p->pc.key(kEnter);
            p->pc.type("122426");
            p->pc.key(kEsc);
            p->pc.type("YY");  // correct, begin: the race's card is made
            bool held = false, chose = false;
            p->pc.onKeyWait([p, &meet, held, chose]() mutable {
                // The other's card made before this one looked: it is offered, and this is
                // a new race of its own.
                for (int r = 1; !chose && r <= 24; ++r)
                    if (p->pc.row(r).find(" WHICH RACE IS THIS? ") != std::string::npos) {
                        chose = true;
                        p->pc.type("2");
                    }
                if (held || p->pc.row(25).find("Begin handicapping") == std::string::npos) return;
                held = true;
                meet();
            });
        }
        std::thread other([&] { b.run(); });
        a.run();
        other.join();
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(shared / "races"))
            if (e.path().extension() == ".csv") names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        ASSERT_EQ(names, (std::vector<std::string>{"2026-12-24 SARATOGA 2.csv",
                                                   "2026-12-24 SARATOGA.csv"}))
            << "round " << round;
        EXPECT_NE(a.program.raceCard.name, b.program.raceCard.name);
    }
}

// The same card taken up in two terminals, each adding a dog: the card ends with both.
TEST_F(SharedCardTest, TwoProgramsAddingADogEachKeepBoth) {
    dir.write(kCard, Lines({kHeader, Dog("1 FLASH")}));
    for (Program* p : {&first, &second}) {
        p->beginRace();
        p->pc.key(kEnter);  // the card
        p->confirmCardDog();
        p->pc.type("Y");  // another dog
    }
    first.typeDog("2 ALPHA");
    first.pc.type("YN");  // listed; no other dog
    second.typeDog("3 BETA");
    second.pc.type("YN");
    // The second terminal's race, from taking the card up to its report, while the first asks
    // whether to add its dog.
    bool ran = false;
    first.pc.onKeyWait([&] {
        if (ran || !first.asksToAdd("2 ALPHA")) return;
        ran = true;
        EXPECT_EQ(second.run().kind, pc::Ending::Kind::scriptEnd);
    });
    std::vector<std::string> notices;
    first.pc.onWait([&](pc::Duration) { notices.push_back(first.pc.row(25)); });
    EXPECT_EQ(first.run().kind, pc::Ending::Kind::scriptEnd);
    ASSERT_TRUE(ran);
    // The first program's dog keeps its place in its card; the second's comes after it.
    EXPECT_EQ(dir.read(kCard), Lines({kHeader, Dog("1 FLASH"), Dog("2 ALPHA"), Dog("3 BETA")}));
    EXPECT_EQ(cards(), (std::vector<std::string>{".lock", "2026-12-24 SARATOGA.csv"}));
    EXPECT_NE(std::find_if(notices.begin(), notices.end(),
                           [](const std::string& row) {
                               return row.find(
                                          " Race card changed meanwhile: its changes are "
                                          "kept ") != std::string::npos;
                           }),
              notices.end());
    // Each ranks its own race.
    EXPECT_EQ(first.pc.text(5, 3, 7), "2 ALPHA");
    EXPECT_EQ(first.pc.text(6, 3, 6), std::string(6, ' '));
}

// The odds typed on the rating screen go to this program's dogs in the card, after another
// program added a dog between them and results were typed into the card in an editor.
TEST_F(SharedCardTest, OddsOnTheRatingScreenGoToThisProgramsDogs) {
    dir.write(kCard, Lines({kHeader, Dog("1 FLASH")}));
    first.beginRace();
    first.pc.key(kEnter);  // the card
    first.pc.key(kEsc);    // FLASH as it is
    first.pc.type("YY");
    first.pc.type("YY");  // listed; another dog
    first.typeDog("2 ALPHA");
    first.pc.type("YN");  // listed; no other dog: the rating screen
    first.pc.type("O5-2\r3-1\x1bN");
    second.beginRace();
    second.pc.key(kEnter);
    second.confirmCardDog();
    second.pc.type("Y");
    second.typeDog("3 BETA");
    second.pc.type("YN");
    bool ran = false, typed = false;
    first.pc.onKeyWait([&] {
        if (!ran && first.asksToAdd("1 FLASH")) {
            ran = true;
            EXPECT_EQ(second.run().kind, pc::Ending::Kind::scriptEnd);
        }
        if (!typed && first.pc.text(5, 3, 7) == "2 ALPHA") {
            typed = true;
            dir.write(kCard,
                      Lines({kHeader, Dog("1 FLASH"), Dog("3 BETA", 1, "1,9.80"), Dog("2 ALPHA")}));
        }
    });
    EXPECT_EQ(first.run().kind, pc::Ending::Kind::scriptEnd);
    ASSERT_TRUE(ran && typed);
    EXPECT_EQ(dir.read(kCard), Lines({kHeader + ",odds", Dog("1 FLASH") + ",5-2",
                                      Dog("3 BETA", 1, "1,9.80") + ",", Dog("2 ALPHA") + ",3-1"}));
}

// The results and a column of the user's own, typed into the card in an editor while it is
// taken up, stay when the next dog is written.
TEST_F(SharedCardTest, ResultsTypedInAnEditorMeanwhileStay) {
    dir.write(kCard, Lines({kHeader, Dog("1 FLASH"), Dog("2 ALPHA")}));
    first.beginRace();
    first.pc.key(kEnter);  // the card
    first.confirmCardDog();
    // ALPHA from box 8.
    for (int i = 0; i < 4; ++i) first.pc.key(kEnter);
    first.pc.type("8");
    first.pc.key(kEsc);
    first.pc.type("YY");
    first.pc.type("YN");  // listed; no other dog
    const std::string edited = Lines(
        {kHeader + ",notes", Dog("1 FLASH", 1, "1,4.20,fast"), Dog("2 ALPHA", 1, "2,") + ",late"});
    bool typed = false;
    first.pc.onKeyWait([&] {
        if (typed || !first.asksToAdd("2 ALPHA")) return;
        typed = true;
        dir.write(kCard, edited);
    });
    EXPECT_EQ(first.run().kind, pc::Ending::Kind::scriptEnd);
    ASSERT_TRUE(typed);
    EXPECT_EQ(dir.read(kCard), Lines({kHeader + ",notes", Dog("1 FLASH", 1, "1,4.20,fast"),
                                      Dog("2 ALPHA", 8, "2,") + ",late"}));
}

// The user changed in an editor the box of the dog on the form, and the program another way:
// the user's file stays as it is, and the race goes on in a new card beside it, as row 25 and
// the help area say.
TEST_F(SharedCardTest, ACardChangedPastMergingIsLeftAndTheRaceGoesOnBesideIt) {
    dir.write(kCard, Lines({kHeader, Dog("1 FLASH")}));
    first.beginRace();
    first.pc.key(kEnter);  // the card
    // FLASH from box 8.
    for (int i = 0; i < 4; ++i) first.pc.key(kEnter);
    first.pc.type("8");
    first.pc.key(kEsc);
    first.pc.type("YY");
    first.pc.type("Y");  // listed
    first.pc.type("x");  // strike any key
    first.pc.type("Y");  // another dog
    first.typeDog("2 ALPHA");
    first.pc.type("YN");
    std::string users = Lines({kHeader, Dog("1 FLASH")});
    users.replace(users.find(",3,1,2,0,"), 9, ",3,5,2,0,");
    std::string row25, row20;
    first.pc.onKeyWait([&] {
        if (first.asksToAdd("1 FLASH") && row25.empty()) dir.write(kCard, users);
        if (first.pc.row(25).find("changed meanwhile") != std::string::npos) {
            row25 = first.pc.row(25);
            row20 = first.pc.row(20);
        }
    });
    EXPECT_EQ(first.run().kind, pc::Ending::Kind::scriptEnd);
    EXPECT_EQ(dir.read(kCard), users) << "left as the user wrote it";
    EXPECT_EQ(first.program.raceCard.name, "races/2026-12-24 SARATOGA 2.csv");
    EXPECT_EQ(dir.read("races/2026-12-24 SARATOGA 2.csv"),
              Lines({kHeader, Dog("1 FLASH", 8), Dog("2 ALPHA")}));
    EXPECT_NE(row25.find(" Race card changed meanwhile: left as it is. Strike any key. "),
              std::string::npos)
        << row25;
    EXPECT_NE(row20.find("This race goes on in races/2026-12-24 SARATOGA 2.csv"), std::string::npos)
        << row20;
}

}  // namespace
