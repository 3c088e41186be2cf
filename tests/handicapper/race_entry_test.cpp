// Whole races through the real keys: the race form and its questions, dog after dog with the
// rating, and the report on screen and paper.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "handicapper/handicapper.h"
#include "tests/headless/headless_pc.h"
#include "tests/support/temp_dir.h"

namespace {

using pc::ExtendedKey;

const std::string kEsc = "\x1b", kEnter = "\r";

// The keys that fill a dog form from its first field, leaving it with Esc.
struct DogKeys {
    std::string name = "1 FLASH";
    std::string time = "3150";   // 31.50
    std::string classes = "23";  // last race, tonight
    std::string box = "1";
    std::string remarks = "20";  // rail, wide
    std::string firstTurns = "1235";
    std::string favoriteKennelShip[3] = {"N", "Y", "N"};
    std::string lastRace = "111087";  // 11/10/87
};

struct RaceTest : ::testing::Test {
    testing_support::TempDir dir;
    pc::headless::HeadlessPc pc{dir.path()};
    handicapper::Handicapper program{pc};
    // Row 25, the help rows and the report's first row whenever the program waits for a key.
    struct Seen {
        std::string row25, row19, row21;
    };
    std::vector<Seen> seen;

    RaceTest() {
        dir.write("cap.cfg", "C\r\n");
        pc.onKeyWait([&] { seen.push_back({pc.row(25), pc.row(19), pc.row(21)}); });
    }

    void raceForm(const std::string& track, const std::string& date) {
        pc.type(track);
        pc.key(kEnter);
        pc.type(date);
        pc.key(kEsc);
    }
    void dogForm(const DogKeys& d) {
        pc.type(d.name);
        pc.key(kEnter);
        pc.type(d.time + d.classes + d.box + d.remarks + d.firstTurns + d.favoriteKennelShip[0] +
                d.favoriteKennelShip[1]);
        pc.type(d.lastRace + d.favoriteKennelShip[2]);
        pc.key(kEsc);
    }
    // The race 11/20/87 at SARATOGA, accepted and begun.
    void beginRace() {
        pc.type("1");
        raceForm("SARATOGA", "112087");
        pc.type("YY");
    }
    // A dog filled in, finished, confirmed and added (or declined).
    void dog(const DogKeys& d, char add) {
        dogForm(d);
        pc.type("YY");
        pc.type(std::string(1, add));
    }
    pc::Ending run() {
        return pc.run([&](pc::Pc&) { program.run(); });
    }
    bool waitedWith(const std::string& row25Text) const {
        for (const Seen& s : seen)
            if (s.row25.find(row25Text) != std::string::npos) return true;
        return false;
    }
    std::string reportRow(int i) const { return pc.row(3 + i).substr(2, 58); }
};

TEST_F(RaceTest, OneDogRatedListedAndShown) {
    beginRace();
    dog(DogKeys{}, 'Y');
    pc.type("N");                                        // no other dog
    EXPECT_EQ(run().kind, pc::Ending::Kind::scriptEnd);  // waiting at the print question

    EXPECT_EQ(program.raceInfo.trackName, "SARATOGA" + std::string(26, ' '));
    EXPECT_EQ(program.raceInfo.raceDate, "11/20/87");
    EXPECT_EQ(program.raceDayNumber, 2881);
    ASSERT_EQ(program.dogs.dogCount, 1);
    const handicapper::DogEntry& e = program.dogs.entries[0];
    EXPECT_EQ(e.rating, 121);
    EXPECT_EQ(e.layoffDays, 10);
    EXPECT_EQ(e.classChange, 'D');
    EXPECT_EQ(e.shipperMark, 0);
    EXPECT_EQ(e.name, "1 FLASH" + std::string(22, ' '));

    // The questions after the form, in order, each with its help line.
    bool rating = false, another = false;
    for (const Seen& s : seen) {
        rating |= s.row19.substr(14, 29) == "The rating of this dog is 121" &&
                  s.row21.substr(13, 31) == "Add this dog to the list? (Y/N)";
        another |= s.row21.substr(8, 42) == "Do you want to handicap another dog? (Y/N)";
    }
    EXPECT_TRUE(rating);
    EXPECT_TRUE(another);
    EXPECT_TRUE(waitedWith(" Are you finished handicapping this dog? (Y/N) "));
    EXPECT_FALSE(waitedWith("You haven't entered"));

    // The report screen: the dog's row.
    EXPECT_EQ(pc.text(4, 3, 7), "1 FLASH");
    EXPECT_EQ(pc.text(4, 34, 4), " 121");
    EXPECT_EQ(pc.text(4, 43, 5), "   10");
    EXPECT_EQ(pc.text(4, 53, 1), "D");
    EXPECT_EQ(pc.text(4, 59, 1), " ");
}

TEST_F(RaceTest, TonesOfTheRaceQuestions) {
    beginRace();
    EXPECT_EQ(run().kind, pc::Ending::Kind::scriptEnd);
    std::vector<double> hz;
    for (const auto& t : pc.tones())
        if (!t.beep) hz.push_back(t.hz);
    // 600 Hz before "Is this information correct?", 800 Hz before "Begin handicapping?".
    ASSERT_GE(hz.size(), 2u);
    EXPECT_EQ(hz[hz.size() - 2], 600);
    EXPECT_EQ(hz.back(), 800);
}

TEST_F(RaceTest, AnEarlyRaceDateIsQuestionedAndCanBeMended) {
    pc.type("1");
    raceForm("SARATOGA", "050187");  // accepted by the form, but not after 10/01/87
    pc.type("Y");                    // do it now
    pc.key(kEnter);                  // back on the track name: on to the date
    pc.type("112087");
    pc.key(kEsc);
    pc.type("YY");
    EXPECT_EQ(run().kind, pc::Ending::Kind::scriptEnd);
    EXPECT_TRUE(waitedWith(" You haven't entered a race date. Do it now? (Y/N) "));
    EXPECT_EQ(program.raceInfo.raceDate, "11/20/87");
    EXPECT_EQ(program.raceInfo.trackName.substr(0, 8), "SARATOGA");
    EXPECT_EQ(program.raceDayNumber, 2881);
}

// The race's date left at 10/01/87 goes on, but gives no day to count layoffs from: a dog last
// raced 12/01/26 would show -14,306 days. Its layoff is blank on the screen and on paper, and
// not counted.
TEST_F(RaceTest, AnEarlyRaceDateLeftAsItIsGoesOnWithoutLayoffs) {
    pc.type("1");
    raceForm("SARATOGA", "100187");
    pc.type("NYY");  // not now; correct; begin
    DogKeys d;
    d.lastRace = "120126";
    dog(d, 'Y');
    pc.type("N");   // no other dog
    pc.type("Yx");  // a copy, the printer ready
    pc.type("N");   // no other copy
    EXPECT_EQ(run().kind, pc::Ending::Kind::scriptEnd);
    EXPECT_EQ(program.raceDayNumber, std::nullopt);
    ASSERT_EQ(program.dogs.dogCount, 1);
    EXPECT_EQ(program.dogs.entries[0].layoffDays, std::nullopt);
    EXPECT_EQ(pc.text(4, 43, 7), std::string(7, ' ')) << pc.dump();
    ASSERT_EQ(pc.printJobs().size(), 1u);
    const std::string& copy = pc.printJobs()[0];
    EXPECT_NE(copy.find("     1 FLASH                         121              D \r\n"),
              std::string::npos)
        << copy;
    EXPECT_EQ(copy.find("layoff"), std::string::npos) << copy;
}

TEST_F(RaceTest, NoToIsThisCorrectShowsTheRaceAgainWithItsEntries) {
    pc.type("1");
    raceForm("SARATOGA", "112087");
    pc.type("N");
    pc.key(kEsc);  // the form again, unchanged
    pc.type("Y");
    pc.type("N");  // do not begin: back to the menu
    EXPECT_EQ(run().kind, pc::Ending::Kind::scriptEnd);
    int asked = 0;
    for (const Seen& s : seen)
        asked += s.row25.find(" Is this information correct? (Y/N) ") != std::string::npos;
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(program.raceInfo.trackName.substr(0, 8), "SARATOGA");
    EXPECT_EQ(pc.text(8, 28, 22), " THE HANDICAPPER MENU ");
    EXPECT_EQ(program.dogs.dogCount, 0);
}

TEST_F(RaceTest, NoToADogsQuestionsShowsItsFormAgainWithTheEntries) {
    beginRace();
    DogKeys d;
    d.lastRace = "090187";  // not after 10/01/87: questioned
    dogForm(d);
    pc.type("Y");                        // do it now
    pc.key(ExtendedKey(pc::scan::kUp));  // from field 1 to the last field, then back one
    pc.key(ExtendedKey(pc::scan::kUp));
    pc.type("111087");
    pc.key(kEsc);
    pc.type("N");  // not finished
    pc.key(kEsc);
    pc.type("Y");  // finished
    pc.type("N");  // not correct
    pc.key(kEsc);
    pc.type("YY");  // finished, correct
    pc.type("Y");   // listed
    EXPECT_EQ(run().kind, pc::Ending::Kind::scriptEnd);
    EXPECT_TRUE(waitedWith("You haven't entered date of last race. Do it now? (Y/N) "));
    ASSERT_EQ(program.dogs.dogCount, 1);
    EXPECT_EQ(program.dogs.entries[0].rating, 121);
    EXPECT_EQ(program.dogs.entries[0].layoffDays, 10);
    EXPECT_EQ(program.dogForm.lastRaceDate, "11/10/87");
}

TEST_F(RaceTest, ADeclinedDogIsNotCountedAndAnEmptyListGivesAnEmptyReport) {
    beginRace();
    dog(DogKeys{}, 'N');
    pc.type("N");
    pc.type("N");  // no copy
    pc.type("x");  // strike any key: the menu
    EXPECT_EQ(run().kind, pc::Ending::Kind::scriptEnd);
    EXPECT_TRUE(waitedWith(" Strike any key to return to menu. "));
    EXPECT_EQ(pc.text(8, 28, 22), " THE HANDICAPPER MENU ");
    EXPECT_EQ(program.dogs.dogCount, 0);
}

TEST_F(RaceTest, SixteenDogsEndTheEntryAtOnce) {
    beginRace();
    for (int i = 1; i <= 16; ++i) {
        DogKeys d;
        d.name = std::to_string(i) + " DOG";
        dog(d, 'Y');
        if (i < 16) pc.type("Y");  // another dog
    }
    pc.type("x");  // strike any key
    EXPECT_EQ(run().kind, pc::Ending::Kind::scriptEnd);
    EXPECT_EQ(program.dogs.dogCount, 16);
    bool sixteen = false;
    for (const Seen& s : seen)
        sixteen |= s.row21.substr(13, 32) == "16 dogs entered. Strike any key.";
    EXPECT_TRUE(sixteen);
    // All rate the same: the report keeps them in the order they were added, rows 4 to 19.
    for (int i = 1; i <= 16; ++i)
        EXPECT_EQ(pc.text(3 + i, 3, 6), (std::to_string(i) + " DOG  ").substr(0, 6)) << i;
}

TEST_F(RaceTest, RankedOnScreenAndPrinted) {
    beginRace();
    DogKeys slow;
    slow.name = "2 SLOWPOKE";
    slow.time = "4400";
    slow.favoriteKennelShip[2] = "Y";
    dog(slow, 'Y');
    pc.type("Y");
    dog(DogKeys{}, 'Y');
    pc.type("N");
    pc.type("Y");  // print a copy
    pc.type("x");  // the printer is ready
    pc.type("N");  // no other copy
    pc.type("x");  // back to the menu
    EXPECT_EQ(run().kind, pc::Ending::Kind::scriptEnd);
    ASSERT_EQ(pc.printJobs().size(), 1u);
    std::ifstream golden(DOGRUN_SOURCE_DIR "/tests/handicapper/golden/race_two_dogs.txt",
                         std::ios::binary);
    const std::string expected{std::istreambuf_iterator<char>(golden),
                               std::istreambuf_iterator<char>()};
    EXPECT_EQ(pc.printJobs()[0], expected);
    EXPECT_EQ(pc.text(8, 28, 22), " THE HANDICAPPER MENU ");
}

// A race of today: two-digit years of this century, a layoff counted over month ends, and a dog
// whose last race was left without a date, which has no layoff to show or count.
TEST_F(RaceTest, ARaceOfTodayWithALayoffAndAnUndatedLastRace) {
    pc.type("1");
    raceForm("SHORELINE PARK", "122426");
    pc.type("YY");
    DogKeys today;
    today.name = "1 TODAY";
    today.lastRace = "113026";
    dog(today, 'Y');
    pc.type("Y");  // another dog
    DogKeys undated;
    undated.name = "2 NO DATE";
    undated.lastRace = "      ";  // blanks over the form's 10/01/87
    dogForm(undated);
    pc.type("N");    // not now
    pc.type("YYY");  // finished, correct, listed
    pc.type("N");    // no other dog
    pc.type("Yx");   // a copy, the printer ready
    pc.type("N");    // no other copy
    EXPECT_EQ(run().kind, pc::Ending::Kind::scriptEnd);  // at "Strike any key"

    EXPECT_TRUE(waitedWith("You haven't entered date of last race. Do it now? (Y/N) "));
    EXPECT_EQ(program.raceDayNumber, 17160);
    ASSERT_EQ(program.dogs.dogCount, 2);
    EXPECT_EQ(program.dogs.entries[0].layoffDays, 24);
    EXPECT_EQ(program.dogs.entries[1].layoffDays, std::nullopt);
    // The rating screen, equal ratings in the order entered, and the printed rows: the name,
    // the rating, the layoff (blank for the undated dog) and the class change.
    auto screenRow = [](std::string name, const std::string& layoff) {
        name.resize(31, ' ');
        return name + " 121     " + layoff + "     D       ";
    };
    EXPECT_EQ(reportRow(1), screenRow("1 TODAY", "   24"));
    EXPECT_EQ(reportRow(2), screenRow("2 NO DATE", "     "));
    auto printedRow = [](std::string name, const std::string& layoff) {
        name.resize(31, ' ');
        return "     " + name + " 121     " + layoff + "    D \r\n";
    };
    ASSERT_EQ(pc.printJobs().size(), 1u);
    const std::string& copy = pc.printJobs()[0];
    EXPECT_NE(copy.find("TRACK: SHORELINE PARK   DATE: 12/24/26\r\n"), std::string::npos);
    EXPECT_NE(copy.find(printedRow("1 TODAY", "   24")), std::string::npos) << copy;
    EXPECT_NE(copy.find(printedRow("2 NO DATE", "     ")), std::string::npos) << copy;
    EXPECT_NE(copy.find("    Total number of dogs with 21-day or more layoff:  1 \r\n"),
              std::string::npos);
}

TEST_F(RaceTest, ALayoffOverTheTurnOfTheCentury) {
    pc.type("1");
    raceForm("SHORELINE PARK", "010500");
    pc.type("YY");
    DogKeys d;
    d.lastRace = "122099";
    dog(d, 'Y');
    pc.type("N");
    EXPECT_EQ(run().kind, pc::Ending::Kind::scriptEnd);  // at the print question
    ASSERT_EQ(program.dogs.dogCount, 1);
    EXPECT_EQ(program.dogs.entries[0].layoffDays, 16);
    EXPECT_EQ(pc.text(4, 43, 5), "   16");
}

}  // namespace
