// The race card of a race typed at the screen: written when the race is begun and after every
// dog, taken up again from its window and corrected, two races of a track and day kept apart,
// and a card that cannot be written told while the race goes on.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "handicapper/cards/card_command.h"
#include "handicapper/handicapper.h"
#include "tests/cards/card_lines.h"
#include "tests/headless/headless_pc.h"
#include "tests/support/golden.h"
#include "tests/support/temp_dir.h"

namespace {

const std::string kEsc = "\x1b", kEnter = "\r";
const std::string kCard = "races/2026-12-24 SARATOGA.csv";
using cards_testing::Lines;
const std::string& kHeader = cards_testing::kCardHeader;
const std::string kRace = "SARATOGA,2026-12-24,FIFTH RACE,";

// From the menu through the race form, 12/24/26 at SARATOGA with `description`, and the
// answers to "Is this information correct?" and "Begin handicapping this race?".
void TypeRace(pc::headless::HeadlessPc& pc, const std::string& description,
              const std::string& answers = "YY") {
    pc.type("1SARATOGA");
    pc.key(kEnter);
    pc.type("122426" + description);
    pc.key(kEsc);
    pc.type(answers);
}

struct CardRaceTest : ::testing::Test {
    testing_support::TempDir dir;
    pc::headless::HeadlessPc pc{dir.path()};
    handicapper::Handicapper program{pc};
    // The card as it stood, row 25, row 21 and the screen, each time the program waited for
    // a key.
    struct Seen {
        std::string card, row25, row21;
        std::vector<std::string> screen;
    };
    std::vector<Seen> seen;

    CardRaceTest() {
        dir.write("cap.cfg", "C\r\n");
        pc.onKeyWait([&] {
            seen.push_back({dir.read(kCard), pc.row(25), pc.row(21), {}});
            for (int r = 1; r <= 25; ++r) seen.back().screen.push_back(pc.row(r));
        });
    }

    // From the menu through the race form, 12/24/26 at SARATOGA, to the race begun.
    void beginRace(const std::string& description = "FIFTH RACE") { TypeRace(pc, description); }
    // A dog typed into a fresh form: time 31.50, classes 2 and 3, box 1, two rail remarks,
    // first turns 1 2 3 5, a top kennel, last raced 12/14/26: the worked example, 121.
    void typedDog(const std::string& name, char add,
                  const std::string& facts = "3150231201235NY121426N") {
        pc.type(name);
        pc.key(kEnter);
        pc.type(facts);
        pc.key(kEsc);
        pc.type(std::string("YY") + add);
    }
    pc::Ending run() {
        return pc.run([&](pc::Pc&) { program.run(); });
    }
    bool waitedWith(const std::string& row25Text) const {
        for (const Seen& s : seen)
            if (s.row25.find(row25Text) != std::string::npos) return true;
        return false;
    }
};

TEST_F(CardRaceTest, ATypedRaceIsKeptWhenBegunAndAfterEveryDog) {
    beginRace();
    typedDog("1 FLASH", 'Y');
    pc.type("Y");
    typedDog("2 ALSO RAN", 'N');
    pc.type("N");  // no other dog: the report
    EXPECT_EQ(run().kind, pc::Ending::Kind::scriptEnd);

    const std::string race = Lines({kHeader, kRace + std::string(18, ',')});
    const std::string flash = kRace + "1 FLASH,31.50,2,3,1,2,0,1,2,3,5,N,Y,2026-12-14,N,Y,121,,";
    const std::string alsoRan =
        kRace + "2 ALSO RAN,31.50,2,3,1,2,0,1,2,3,5,N,Y,2026-12-14,N,N,121,,";
    // Waits: the first dog's form shows with the race alone kept; after the first dog's
    // question the card holds it; the declined dog is kept as declined.
    const Seen* firstForm = nullptr;
    for (const Seen& s : seen)
        if (!firstForm && s.screen[3].substr(36, 5) == "30.00") firstForm = &s;
    ASSERT_TRUE(firstForm);
    EXPECT_EQ(firstForm->card, race) << "at the first key of the first dog's form";
    bool one = false;
    for (const Seen& s : seen) one |= s.card == Lines({kHeader, flash});
    EXPECT_TRUE(one);
    EXPECT_EQ(dir.read(kCard), Lines({kHeader, flash, alsoRan}));
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(dir / "races"))
        left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{".lock", "2026-12-24 SARATOGA.csv"}))
        << "no temporary file is left";
}

TEST_F(CardRaceTest, NoToBeginKeepsNoCard) {
    TypeRace(pc, "", "YN");
    EXPECT_EQ(run().kind, pc::Ending::Kind::scriptEnd);
    EXPECT_EQ(pc.text(8, 28, 22), " THE HANDICAPPER MENU ");
    EXPECT_FALSE(std::filesystem::exists(dir / "races"));
}

TEST_F(CardRaceTest, ACardTakenUpIsCorrectedAndRewrittenDogByDog) {
    std::filesystem::create_directory(dir / "races");
    // The card of a race run: FLASH won, a column of the user's own; two dogs declined.
    const std::string header = kHeader + ",notes";
    dir.write(
        kCard,
        Lines({header, kRace + "1 FLASH,31.50,2,3,1,2,0,1,2,3,5,N,Y,2026-12-14,N,Y,121,1,4.20,fast",
               kRace + "2 SLOWPOKE,44.00,4,2,5,1,0,2,3,4,6,Y,N,,Y,N,72,,,",
               kRace + "3 RAILER,59.99,1,3,4,0,2,4,4,4,4,N,N,,N,N,70,2,,late"}));
    dir.write("races/2026-12-24 SARATOGA 2.csv",
              Lines({kHeader, "saratoga ,2026-12-24,,,,,,,,,,,,,,,,,,,,"}));
    dir.write("races/2026-12-25 SARATOGA.csv",
              Lines({kHeader, "SARATOGA,2026-12-25,,,,,,,,,,,,,,,,,,,,"}));
    TypeRace(pc, "");  // no description: the card's stands

    pc.key(kEnter);  // the first card
    // FLASH from box 8: the running style of box 1 (+26) is gone, box 8's bonus the same: 95.
    for (int i = 0; i < 4; ++i) pc.key(kEnter);
    pc.type("8");
    pc.key(kEsc);
    pc.type("YYY");  // finished, correct, listed
    // SLOWPOKE, declined on the card: no last-race date, rated, and declined again.
    pc.key(kEsc);
    pc.type("NYYN");
    // RAILER, declined on the card, listed this time; the card's last dog.
    pc.key(kEsc);
    pc.type("NYYY");
    pc.type("N");  // no other dog
    EXPECT_EQ(run().kind, pc::Ending::Kind::scriptEnd);

    // The window of the cards of this track and day, as it waited for the choice: framed,
    // its title on row 8, its items from row 11.
    std::vector<std::string> window;
    for (const Seen& s : seen)
        if (window.empty() && s.screen[7].find("WHICH RACE") != std::string::npos)
            window = s.screen;
    ASSERT_FALSE(window.empty());
    EXPECT_EQ(window[6].substr(18, 44), "\xC9" + std::string(42, '\xCD') + "\xBB");
    EXPECT_EQ(window[7].substr(18, 44), "\xBA          WHICH RACE IS THIS?             \xBA");
    EXPECT_EQ(window[8].substr(18, 44), "\xBA Use <ARROWS> to select <ENTER> to Choose \xBA");
    EXPECT_EQ(window[10].substr(18, 44), "\xBA     1  FIFTH RACE  3 DOGS                \xBA");
    EXPECT_EQ(window[11].substr(18, 44), "\xBA     2  (NO DESCRIPTION)  0 DOGS          \xBA");
    EXPECT_EQ(window[12].substr(18, 44), "\xBA     3  A NEW RACE                        \xBA");
    EXPECT_EQ(window[13].substr(18, 44), "\xBA" + std::string(42, ' ') + "\xBA")
        << "the card of the 25th is not listed";
    EXPECT_EQ(window[14].substr(18, 44), "\xC8" + std::string(42, '\xCD') + "\xBC");

    EXPECT_EQ(program.raceInfo.raceDescription.substr(0, 11), "FIFTH RACE ");
    EXPECT_EQ(pc.text(4, 3, 7), "1 FLASH");
    EXPECT_EQ(pc.text(4, 34, 4), "  95");
    EXPECT_EQ(pc.text(5, 3, 8), "3 RAILER");
    EXPECT_EQ(pc.text(6, 3, 10), std::string(10, ' '));
    EXPECT_EQ(
        dir.read(kCard),
        Lines({header, kRace + "1 FLASH,31.50,2,3,8,2,0,1,2,3,5,N,Y,2026-12-14,N,Y,95,1,4.20,fast",
               kRace + "2 SLOWPOKE,44.00,4,2,5,1,0,2,3,4,6,Y,N,,Y,N,72,,,",
               kRace + "3 RAILER,59.99,1,3,4,0,2,4,4,4,4,N,N,,N,Y,70,2,,late"}));
    // Between the card's dogs no question about another dog; after its last one, the question.
    int another = 0;
    for (const Seen& s : seen)
        another += s.row21.find("Do you want to handicap another dog?") != std::string::npos;
    EXPECT_EQ(another, 1);
}

// A card may hold more dogs than a race lists, when some were declined. Listing one of those
// fills the list before the card's end: the dogs after it are not listed, and the card
// rewritten stays a card of at most 16 listed dogs.
TEST_F(CardRaceTest, AListFullBeforeTheCardsEndLeavesItsLastDogsUnlisted) {
    std::filesystem::create_directory(dir / "races");
    auto dog = [](int n, char listed) {
        return kRace + std::to_string(n) + " DOG,31.50,2,3,1,2,0,1,2,3,5,N,Y,2026-12-14,N," +
               listed + ",,,";
    };
    std::string text = kHeader + "\r\n" + dog(1, 'N') + "\r\n";
    for (int n = 2; n <= 17; ++n) text += dog(n, 'Y') + "\r\n";
    dir.write(kCard, text);
    beginRace();
    pc.key(kEnter);  // the card
    for (int n = 1; n <= 16; ++n) {
        pc.key(kEsc);
        pc.type("YYY");  // finished, correct, listed
    }
    pc.type("x");  // 16 dogs entered
    EXPECT_EQ(run().kind, pc::Ending::Kind::scriptEnd);
    EXPECT_EQ(program.dogs.dogCount, 16);
    EXPECT_EQ(pc.text(19, 3, 6), "16 DOG");
    std::string expected = kHeader + "\r\n";
    for (int n = 1; n <= 16; ++n)
        expected += dog(n, 'Y').replace(dog(n, 'Y').rfind("Y,,,"), 4, "Y,121,,") + "\r\n";
    expected += dog(17, 'N').replace(dog(17, 'N').rfind("N,,,"), 4, "N,121,,") + "\r\n";
    EXPECT_EQ(dir.read(kCard), expected);
}

TEST_F(CardRaceTest, TwoRacesAtOneTrackAndDayAreKeptApart) {
    beginRace("FIRST RACE");
    typedDog("1 FLASH", 'Y');
    pc.type("N");   // the report
    pc.type("Nx");  // no copy, back to the menu
    beginRace("SECOND RACE");
    pc.type("2");  // A NEW RACE
    typedDog("7 OTHER", 'Y');
    pc.type("N");
    EXPECT_EQ(run().kind, pc::Ending::Kind::scriptEnd);

    const std::string first = dir.read(kCard), second = dir.read("races/2026-12-24 SARATOGA 2.csv");
    EXPECT_NE(first.find("FIRST RACE,1 FLASH"), std::string::npos) << first;
    EXPECT_EQ(first.find("OTHER"), std::string::npos) << first;
    EXPECT_NE(second.find("SECOND RACE,7 OTHER"), std::string::npos) << second;
    EXPECT_EQ(second.find("FLASH"), std::string::npos) << second;
}

TEST_F(CardRaceTest, ACardOfTheRaceThatDoesNotReadIsNamedAndANewOneMade) {
    const std::string boxOf10 =
        Lines({kHeader, kRace + "1 FLASH,31.50,2,3,10,2,0,1,2,3,5,N,Y,,N,Y,,,"});
    std::filesystem::create_directory(dir / "races");
    dir.write(kCard, boxOf10);
    // One of another track, and one whose race cannot be read: neither is this race's.
    std::string other = boxOf10;
    dir.write("races/2026-12-24 OTHER.csv", other.replace(other.find("SARATOGA"), 8, "OTHER"));
    dir.write("races/2026-12-24 SARATOGA 2.csv", "track\r\n");
    std::vector<std::string> notices;
    pc.onWait([&](pc::Duration) {
        const std::string row = pc.row(25);
        if (row.find("not read") != std::string::npos && (notices.empty() || notices.back() != row))
            notices.push_back(row);
    });
    beginRace();
    typedDog("1 FLASH", 'Y');
    pc.type("N");
    EXPECT_EQ(run().kind, pc::Ending::Kind::scriptEnd);
    ASSERT_FALSE(notices.empty());
    EXPECT_NE(notices.front().find(" Race card not read: 2026-12-24 SARATOGA.csv "),
              std::string::npos)
        << notices.front();
    EXPECT_EQ(notices.size(), 1u) << notices.back();
    EXPECT_EQ(dir.read(kCard), boxOf10) << "left as it was";
    EXPECT_NE(dir.read("races/2026-12-24 SARATOGA 3.csv").find("FIFTH RACE,1 FLASH"),
              std::string::npos);
}

// Twenty races of a track and day: every card is in the window, the first of them on top, the
// others and A NEW RACE a scroll away.
TEST(CardWindowTest, EveryCardOfTwentyIsReached) {
    const std::string up = pc::ExtendedKey(pc::scan::kUp), pgDn = pc::ExtendedKey(pc::scan::kPgDn);
    auto cardName = [](int n) {
        return "races/2026-12-24 SARATOGA" + (n == 1 ? std::string() : " " + std::to_string(n)) +
               ".csv";
    };
    const struct {
        std::vector<std::string> keys;
        int card;  // the card taken up, 21 for a new one
    } cases[] = {
        {{kEnter}, 1},
        {{"9"}, 9},
        {{pgDn, pgDn, up, kEnter}, 20},
        {{up, kEnter}, 21},
    };
    for (const auto& c : cases) {
        testing_support::TempDir dir;
        dir.write("cap.cfg", "C\r\n");
        std::filesystem::create_directory(dir / "races");
        for (int n = 1; n <= 20; ++n)
            dir.write(cardName(n), Lines({kHeader, "SARATOGA,2026-12-24,RACE " + std::to_string(n) +
                                                       std::string(19, ',')}));
        pc::headless::HeadlessPc pc{dir.path()};
        handicapper::Handicapper program{pc};
        std::vector<std::string> window;
        pc.onKeyWait([&] {
            if (window.empty() && pc.row(2).find("WHICH RACE") != std::string::npos)
                for (int r = 1; r <= 25; ++r) window.push_back(pc.row(r));
        });
        TypeRace(pc, "");
        for (const auto& k : c.keys) pc.key(k);
        EXPECT_EQ(pc.run([&](pc::Pc&) { program.run(); }).kind, pc::Ending::Kind::scriptEnd);
        const std::string keys = ::testing::PrintToString(c.keys);
        EXPECT_EQ(program.raceCard.name, cardName(c.card)) << keys;
        EXPECT_EQ(program.raceInfo.raceDescription.substr(0, 8),
                  c.card == 21 ? std::string(8, ' ')
                               : ("RACE " + std::to_string(c.card) + "   ").substr(0, 8))
            << keys;
        EXPECT_EQ(pc.text(2, 50, 10), std::string(10, ' ')) << "at the first dog's form";
        // The window as it came, columns 19 to 62: cards 1 to 17, and a count of the four
        // items below them.
        auto inside = [](int column, const std::string& text) {
            std::string row(42, ' ');
            row.replace(static_cast<std::size_t>(column - 20), text.size(), text);
            return "\xBA" + row + "\xBA";
        };
        ASSERT_EQ(window.size(), 25u) << keys;
        EXPECT_EQ(window[0].substr(18, 44), "\xC9" + std::string(42, '\xCD') + "\xBB");
        EXPECT_EQ(window[4].substr(18, 44), inside(29, " 1  RACE 1  0 DOGS"));
        EXPECT_EQ(window[20].substr(18, 44), inside(29, "17  RACE 17  0 DOGS"));
        EXPECT_EQ(window[21].substr(18, 44), inside(33, "\x19 4 MORE: PgDn"));
        EXPECT_EQ(window[22].substr(18, 44), "\xC8" + std::string(42, '\xCD') + "\xBC");
    }
}

// Esc at the window goes back to the race form as it was, and its questions; a race not begun
// then leaves every card as it was.
TEST_F(CardRaceTest, EscAtTheWindowGoesBackToTheRaceFormAndChangesNoCard) {
    std::filesystem::create_directory(dir / "races");
    std::map<std::string, std::string> before;
    for (int n = 1; n <= 20; ++n) {
        const std::string name = "races/2026-12-24 SARATOGA" +
                                 (n == 1 ? std::string() : " " + std::to_string(n)) + ".csv";
        dir.write(name, Lines({kHeader,
                               kRace + "1 FLASH,31.50,2,3,1,2,0,1,2,3,5,N,Y,2026-12-14,N,Y,121," +
                                   std::to_string(n % 9 + 1) + ",4.20"}));
        before[name] = dir.read(name);
    }
    beginRace("SIXTH RACE");
    pc.key(kEsc);   // at the window
    pc.key(kEsc);   // the race form as it was, finished
    pc.type("YN");  // correct; not begun
    EXPECT_EQ(run().kind, pc::Ending::Kind::scriptEnd);
    // The race form came back with its entries, the window gone.
    const Seen* form = nullptr;
    for (const Seen& s : seen)
        if (!form && s.screen[8].find("SARATOGA") != std::string::npos &&
            s.screen[12].find("SIXTH RACE") != std::string::npos &&
            s.screen[24].find("correct") == std::string::npos &&
            std::none_of(s.screen.begin(), s.screen.end(), [](const std::string& row) {
                return row.find("WHICH RACE") != std::string::npos;
            }))
            form = &s;
    ASSERT_TRUE(form);
    EXPECT_TRUE(waitedWith(" Is this information correct? (Y/N) "));
    EXPECT_EQ(pc.text(8, 28, 22), " THE HANDICAPPER MENU ");
    std::map<std::string, std::string> after;
    for (const auto& e : std::filesystem::directory_iterator(dir / "races")) {
        const std::string name = "races/" + e.path().filename().string();
        if (!name.ends_with("/.lock")) after[name] = dir.read(name);
    }
    EXPECT_EQ(after, before);
}

// A card chosen is written again only when its first dog is confirmed, with the description
// typed for it.
TEST_F(CardRaceTest, ACardChosenIsWrittenWhenADogIsConfirmed) {
    std::filesystem::create_directory(dir / "races");
    const std::string flash = "1 FLASH,31.50,2,3,1,2,0,1,2,3,5,N,Y,2026-12-14,N,Y,121,,";
    const std::string card = Lines({kHeader, kRace + flash});
    dir.write(kCard, card);
    beginRace("SIXTH RACE");
    pc.key(kEnter);  // the card
    pc.key(kEsc);    // FLASH as it is
    pc.type("YY");   // finished, correct
    pc.type("Y");    // listed
    EXPECT_EQ(run().kind, pc::Ending::Kind::scriptEnd);
    const Seen* added = nullptr;
    for (const Seen& s : seen)
        if (!added && s.row21.find("Add this dog to the list?") != std::string::npos) added = &s;
    ASSERT_TRUE(added);
    EXPECT_EQ(added->card, card) << "as it was until the dog was confirmed";
    EXPECT_EQ(dir.read(kCard), Lines({kHeader, "SARATOGA,2026-12-24,SIXTH RACE," + flash}));
}

// Notices of the race's cards that do not read, each for a moment; a key cuts them short to one
// that says how many.
TEST(CardNoticesTest, AKeyShortensTheNoticesOfUnreadCardsToOne) {
    for (const bool key : {false, true}) {
        testing_support::TempDir dir;
        dir.write("cap.cfg", "C\r\n");
        std::filesystem::create_directory(dir / "races");
        for (int n = 1; n <= 20; ++n)
            dir.write("races/2026-12-24 SARATOGA" +
                          (n == 1 ? std::string() : " " + std::to_string(n)) + ".csv",
                      Lines({kHeader, kRace + "1 FLASH,31.50,2,3,10,2,0,1,2,3,5,N,Y,,N,Y,,,"}));
        pc::headless::HeadlessPc pc{dir.path()};
        handicapper::Handicapper program{pc};
        std::vector<std::string> notices;
        pc.onWait([&](pc::Duration) {
            std::string row = pc.row(25);
            if (row.find("not read") == std::string::npos) return;
            row = row.substr(row.find_first_not_of(' '));
            row.erase(row.find_last_not_of(' ') + 1);
            if (notices.empty() || notices.back() != row) notices.push_back(row);
        });
        TypeRace(pc, "", "Y");  // correct
        // Begin, and a key struck at once.
        if (key)
            pc.typeAhead({"Y", "x"});
        else
            pc.type("Y");
        EXPECT_EQ(pc.run([&](pc::Pc&) { program.run(); }).kind, pc::Ending::Kind::scriptEnd);
        // The key waiting cuts the first notice short at once.
        if (key) {
            EXPECT_EQ(notices,
                      std::vector<std::string>{
                          "20 race cards of this race not read; DOGRUN2 --rate tells why"});
        } else {
            ASSERT_EQ(notices.size(), 20u);
            EXPECT_EQ(notices.front(), "Race card not read: 2026-12-24 SARATOGA.csv");
            EXPECT_EQ(notices.back(), "Race card not read: 2026-12-24 SARATOGA 20.csv");
        }
    }
}

// Only the files whose names can be the race's are read, in any case: a card of the race under
// another name is no card of it.
TEST(CardNoticesTest, OnlyFilesNamedForTheRaceAreRead) {
    const struct {
        const char* file;
        bool read;
    } cases[] = {
        {"2026-12-24 SARATOGA.csv", true},      {"2026-12-24 saratoga 3.CSV", true},
        {"2026-12-24 SARATOGA 12.csv", true},   {"2026-12-24 SARATOGA SPRINGS.csv", false},
        {"2026-12-24 SARATOGA 2b.csv", false},  {"2026-12-24 SARATOGA2.csv", false},
        {"2026-12-24 SARATOGA .csv", false},    {"2026-12-25 SARATOGA.csv", false},
        {"2026-12-24 SARATOGA.csv.txt", false},
    };
    for (const auto& c : cases) {
        testing_support::TempDir dir;
        dir.write("cap.cfg", "C\r\n");
        std::filesystem::create_directory(dir / "races");
        // The race's card, its box of 10 at fault: named when it is read.
        dir.write(std::string("races/") + c.file,
                  Lines({kHeader, kRace + "1 FLASH,31.50,2,3,10,2,0,1,2,3,5,N,Y,,N,Y,,,"}));
        pc::headless::HeadlessPc pc{dir.path()};
        handicapper::Handicapper program{pc};
        bool named = false;
        pc.onWait([&](pc::Duration) {
            named |=
                pc.row(25).find(std::string("Race card not read: ") + c.file) != std::string::npos;
        });
        TypeRace(pc, "");
        EXPECT_EQ(pc.run([&](pc::Pc&) { program.run(); }).kind, pc::Ending::Kind::scriptEnd);
        EXPECT_EQ(named, c.read) << c.file;
    }
}

TEST_F(CardRaceTest, ACardThatCannotBeWrittenIsToldAndTheRaceGoesOn) {
    dir.write("races", "not a folder");
    beginRace();
    pc.type("x");  // strike any key
    typedDog("1 FLASH", 'Y');
    pc.type("x");
    pc.type("N");
    EXPECT_EQ(run().kind, pc::Ending::Kind::scriptEnd);
    // The folder named with its directory, which is cut from the left to fit the row.
    const std::string folder = (dir / "races").string();
    ASSERT_GT(folder.size(), 12u);
    EXPECT_TRUE(waitedWith(" Race card not written: ..." + folder.substr(folder.size() - 12) +
                           "/: it is not a folder. Strike any key. "));
    EXPECT_EQ(program.dogs.dogCount, 1);
    EXPECT_EQ(pc.text(4, 3, 7), "1 FLASH") << "the report";
    EXPECT_EQ(dir.read("races"), "not a folder");
}

#ifndef _WIN32  // Windows allows no control character in a file's name
// The bottom row names a file as ls names it: the escape of its name shown, not its PC glyph.
// No card of the race has one in its name (the name is made from the track, which the form
// holds to the PC's characters), but the folder it is written in may: its name's end shows.
TEST(CardNameTest, AFolderNamedWithAnEscapeIsNamedAsLsNamesIt) {
    testing_support::TempDir top;
    const std::filesystem::path dir = top / "\x1b";
    std::filesystem::create_directory(dir);
    top.write("\x1b/cap.cfg", "C\r\n");
    top.write("\x1b/races", "not a folder");
    pc::headless::HeadlessPc pc{dir};
    handicapper::Handicapper program{pc};
    std::string message;
    pc.onKeyWait([&] {
        if (pc.row(25).find("not written") != std::string::npos) message = pc.row(25);
    });
    TypeRace(pc, "");
    EXPECT_EQ(pc.run([&](pc::Pc&) { program.run(); }).kind, pc::Ending::Kind::scriptEnd);
    EXPECT_NE(message.find(" Race card not written: ...033''/races'/: it is not a folder. "),
              std::string::npos)
        << message;
    EXPECT_EQ(message.find('\x1b'), std::string::npos) << "no escape on the screen";
}
#endif

// The board's odds typed on the rating screen are kept in the card, after the columns the
// program knows and before the user's own; the card taken up again shows them, and the beta
// of odds.cfg is the one in force.
TEST_F(CardRaceTest, BoardOddsAreKeptInTheCardAndShownWhenItIsTakenUp) {
    dir.write("odds.cfg", "beta=0.05\r\nraces=312\r\ndate=2027-01-02\r\n");
    beginRace();
    typedDog("1 FLASH", 'Y');
    pc.type("Y");
    typedDog("2 ALSO RAN", 'Y');
    pc.type("N");                  // the rating screen
    pc.type("O5-2\rEVENS\x1bN ");  // the odds, no copy, the menu
    TypeRace(pc, "");  // the race again, its card taken up
    pc.key(kEnter);
    for (int dog = 0; dog < 2; ++dog) {
        pc.key(kEsc);
        pc.type("YYY");
    }
    pc.type("N");
    EXPECT_EQ(run().kind, pc::Ending::Kind::scriptEnd);

    const std::string flash = kRace + "1 FLASH,31.50,2,3,1,2,0,1,2,3,5,N,Y,2026-12-14,N,Y,121,,";
    const std::string alsoRan =
        kRace + "2 ALSO RAN,31.50,2,3,1,2,0,1,2,3,5,N,Y,2026-12-14,N,Y,121,,";
    EXPECT_EQ(dir.read(kCard), Lines({kHeader + ",odds", flash + ",5-2", alsoRan + ",EVENS"}));
    // Two dogs alike: a half each, evens fair; at 5-2 the first has an edge of +75%.
    EXPECT_EQ(pc.text(4, 63, 17), "50.0  1-1 5-2   *") << pc.dump();
    EXPECT_EQ(pc.text(5, 63, 17), "50.0  1-1 EVENS  ");
    EXPECT_NE(pc.row(22).find(" beta 0.05, fitted on 312 races "), std::string::npos) << pc.row(22);
}

// An odds.cfg the program cannot use does not stop the screen: the default is in force, and
// the screen says the file was not read.
TEST_F(CardRaceTest, AnOddsCfgAtFaultLeavesTheDefaultOnTheScreen) {
    dir.write("odds.cfg", "beta=fast\r\n");
    beginRace();
    typedDog("1 FLASH", 'Y');
    pc.type("N");
    EXPECT_EQ(run().kind, pc::Ending::Kind::scriptEnd);
    EXPECT_EQ(pc.text(4, 63, 9), " 100  0-1") << "a dog alone is sure to win";
    EXPECT_NE(pc.row(22).find(" beta 0.035, default (odds.cfg not read) "), std::string::npos)
        << pc.row(22);
}

// The report of a race's card, from the command line, is the copy the rating screen printed of
// the race, byte for byte: FLASH (121, ten days off, down in class), RAILER (70, 357 days off)
// and WIDE BOY (64, a shipper third, thirty days off, up).
TEST_F(CardRaceTest, TheReportOfTheCardIsTheCopyTheRatingScreenPrinted) {
    beginRace("FIFTH RACE 5/16 MILE");
    typedDog("1 FLASH", 'Y');
    pc.type("Y");
    typedDog("2 WIDE BOY", 'Y', "4650328019991YN112426Y");
    pc.type("Y");
    typedDog("3 RAILER", 'Y', "5999134024444NN010126N");
    pc.type("N");     // no other dog: the rating screen
    pc.type("Y N ");  // one copy printed, no other, back to the menu
    EXPECT_EQ(run().kind, pc::Ending::Kind::scriptEnd);
    ASSERT_EQ(pc.printJobs().size(), 1u);
    EXPECT_EQ(pc.printJobs()[0], testing_support::Golden("handicapper/golden/report_of_card.txt"));

    std::string out, err;
    const handicapper::CommandOutput output{{[&](std::string_view text, std::string&) {
                                                 out += text;
                                                 return true;
                                             },
                                             [&](std::string_view text) { err += text; }}};
    const pc::CommandLine line =
        pc::ParseCommandLine({"--report", kCard}, handicapper::kCardOptions);
    EXPECT_EQ(handicapper::RunCardCommand(line, pc::Files(dir.path()), output),
              handicapper::kAllCardsRead)
        << err;
    EXPECT_EQ(out, pc.printJobs()[0]);
}

}  // namespace
