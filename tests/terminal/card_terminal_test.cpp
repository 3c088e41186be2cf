// A race card in a real terminal: a race of three dogs typed as a user types it, the terminal
// closed while the third dog's form is on the screen; the card holds the race and the two
// finished dogs, whole, and the next run takes it up with the first dog's form filled in.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "tests/terminal/program_test.h"

namespace terminal_testing {
namespace {

struct Dog {
    std::string name, rest;  // the name, then every other field in one go
    int rating;
};

const Dog kDogs[] = {
    // 35.20, class 4 to 2, box 5, one rail remark, first turns 2 3 4 6, a beaten favourite,
    // last raced 11/18/26.
    {"3 COMEBACK",
     "3520"
     "42"
     "5"
     "10"
     "2346"
     "YN"
     "111826"
     "N",
     77},
    // 44.00, class 2 to 3, box 1, two rail remarks, 1 2 3 5, a top kennel, 12/14/26, a shipper.
    {"2 SLOWPOKE",
     "4400"
     "23"
     "1"
     "20"
     "1235"
     "NY"
     "121426"
     "Y",
     114},
};
const std::string kCard = "races/2026-12-24 SARATOGA.csv";

class CardTerminalTest : public ProgramTest {
protected:
    // DOGRUN2 started, the race 12/24/26 at SARATOGA typed and confirmed, up to the question
    // whether to begin it.
    void toBeginQuestion() {
        start("DOGRUN2");
        ASSERT_TRUE(AtHandicapperMenu());
        tmux().sendKeys({"1"});
        ASSERT_TRUE(ShowsAt(11, 21, "10/01/87"));
        tmux().sendText("SARATOGA");
        tmux().sendKeys({"Enter"});
        tmux().sendText("122426");
        tmux().sendKeys({"Escape"});
        ASSERT_TRUE(Shows("Is this information correct? (Y/N)", 25));
        tmux().sendKeys({"y"});
        ASSERT_TRUE(Shows("Begin handicapping this race? (Y/N)", 25));
    }
};

TEST_F(CardTerminalTest, ATerminalClosedMidRaceLeavesTheCardWholeAndItIsTakenUpAgain) {
    dir.write("cap.cfg", "C\r\n");
    start("DOGRUN2");
    ASSERT_NO_FATAL_FAILURE(beginRace("saratoga", "122426", "fifth race 5/16 mile"));
    for (const Dog& dog : kDogs) {
        SCOPED_TRACE(dog.name);
        ASSERT_TRUE(ShowsAt(4, 37, "30.00")) << "the form of a new dog";
        ASSERT_TRUE(CursorAt(2, 50));
        tmux().sendText(dog.name);
        tmux().sendKeys({"Enter"});
        tmux().sendText(dog.rest);
        ASSERT_TRUE(ShowsAt(16, 77, dog.rest.substr(dog.rest.size() - 1))) << "all filled";
        tmux().sendKeys({"Escape"});
        ASSERT_TRUE(Shows("Are you finished handicapping this dog? (Y/N)", 25));
        tmux().sendKeys({"y"});
        ASSERT_TRUE(Shows("Is this information correct? (Y/N)", 19));
        tmux().sendKeys({"y"});
        ASSERT_TRUE(Shows("The rating of this dog is " + std::to_string(dog.rating), 19));
        tmux().sendKeys({"y"});
        ASSERT_TRUE(Shows("Do you want to handicap another dog? (Y/N)", 21));
        tmux().sendKeys({"y"});
    }
    // The third dog, half typed, when the terminal goes.
    ASSERT_TRUE(ShowsAt(4, 37, "30.00"));
    tmux().sendText("1 FLA");
    ASSERT_TRUE(ShowsAt(2, 50, "1 FLA"));
    const int pid = tmux().pid();
    tmux().killSession();
    ASSERT_TRUE(EndsSoon(pid)) << "the program is still running";

    const std::string race = "SARATOGA,2026-12-24,FIFTH RACE 5/16 MILE,";
    EXPECT_EQ(dir.read(kCard),
              "track,date,description,dog,last_time,last_class,class_tonight,box,rail,wide,"
              "turn1,turn2,turn3,turn4,beaten_favorite,top_kennel,last_raced,first_at_track,"
              "listed,rating,fin,paid\r\n" +
                  race + "3 COMEBACK,35.20,4,2,5,1,0,2,3,4,6,Y,N,2026-11-18,N,Y,77,,\r\n" + race +
                  "2 SLOWPOKE,44.00,2,3,1,2,0,1,2,3,5,N,Y,2026-12-14,Y,Y,114,,\r\n");
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(dir / "races"))
        files.push_back(e.path().filename().string());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{".lock", "2026-12-24 SARATOGA.csv"}))
        << "no temporary file";

    // The next run: the race typed again, its card chosen in the window.
    start("DOGRUN2");
    ASSERT_NO_FATAL_FAILURE(beginRace("saratoga", "122426", "", "Enter"));
    // The window showed the card, and the first dog comes on its form from it.
    ASSERT_TRUE(ShowsAt(2, 50, "3 COMEBACK"));
    const struct {
        int row, col;
        std::string text;
    } fields[] = {
        {4, 37, "35.20"}, {6, 52, "4"},  {8, 23, "2"},         {8, 65, "5"},  {10, 69, "1"},
        {12, 69, "0"},    {14, 31, "2"}, {14, 45, "3"},        {14, 59, "4"}, {14, 73, "6"},
        {16, 18, "Y"},    {16, 39, "N"}, {16, 52, "11/18/26"}, {16, 77, "N"},
    };
    for (const auto& f : fields) EXPECT_TRUE(ShowsAt(f.row, f.col, f.text));
}

// The window in the colours of the first title window, red, the bar in the reverse colours;
// the arrows move the bar, Enter chooses.
TEST_F(CardTerminalTest, TheWindowOfTheRacesCardsChoosesWithTheBar) {
    dir.write("cap.cfg", "C\r\n");
    std::filesystem::create_directory(dir / "races");
    dir.write(kCard,
              "track,date,description,dog,last_time,last_class,class_tonight,box,rail,wide,turn1,"
              "turn2,turn3,turn4,beaten_favorite,top_kennel,last_raced,first_at_track,listed,"
              "rating,fin,paid\r\n"
              "SARATOGA,2026-12-24,FIFTH RACE 5/16 MILE,3 COMEBACK,35.20,4,2,5,1,0,2,3,4,6,Y,N,"
              "2026-11-18,N,Y,77,,\r\n");
    ASSERT_NO_FATAL_FAILURE(toBeginQuestion());
    tmux().sendKeys({"y"});

    // Two items, the longer 27 characters: rows 8 to 15, columns 19 to 62.
    ASSERT_TRUE(ShowsAt(13, 23, " 2  A NEW RACE"));
    auto cells = tmux().cells();
    EXPECT_EQ(CellText(cells, 8, 19, 44), "\u2554" + Repeat("\u2550", 42) + "\u2557");
    EXPECT_EQ(CellText(cells, 9, 29, 21), " WHICH RACE IS THIS? ");
    EXPECT_EQ(CellText(cells, 12, 23, 32), " 1  FIFTH RACE 5/16 MILE  1 DOG ");
    EXPECT_EQ(At(cells, 12, 27).fore, kRed) << "the bar";
    EXPECT_EQ(At(cells, 12, 27).back, kLightGrey);
    EXPECT_EQ(At(cells, 13, 27).fore, kLightGrey) << "an item";
    EXPECT_EQ(At(cells, 13, 27).back, kRed);
    EXPECT_EQ(CellText(cells, 15, 19, 44), "\u255a" + Repeat("\u2550", 42) + "\u255d");

    tmux().sendKeys({"Down"});
    ASSERT_TRUE(Holds([](const StyledCells& c) { return At(c, 13, 27).back == kLightGrey; },
                      "the bar on A NEW RACE"));
    tmux().sendKeys({"Enter"});
    ASSERT_TRUE(ShowsAt(4, 37, "30.00")) << "a new race: a fresh form";
    ASSERT_TRUE(ShowsAt(2, 50, std::string(29, ' ')));
}

// The bytes a process has read so far (/proc/PID/io), 0 once it is gone.
long long BytesRead(int pid) {
    std::ifstream io("/proc/" + std::to_string(pid) + "/io");
    std::string key;
    long long value = 0;
    while (io >> key >> value)
        if (key == "rchar:") return value;
    return 0;
}

// 200 cards of 1 MB of another track on the race's day: read whole at "Begin handicapping this
// race?", they held the dog form back 9 seconds, and SIGTERM with it. Cards named for another
// track are not read now, and a signal ends the scan of those named for this one between two
// cards. The signal comes once the program has read two cards' worth, or shows the dog form.
TEST_F(CardTerminalTest, ASignalEndsTheScanOfTheDaysCardsAtOnce) {
    dir.write("cap.cfg", "C\r\n");
    std::string card =
        "track,date,description,dog,last_time,last_class,class_tonight,box,rail,wide,turn1,"
        "turn2,turn3,turn4,beaten_favorite,top_kennel,last_raced,first_at_track,listed,rating,"
        "fin,paid\r\n";
    for (int n = 1; card.size() < 1'000'000; ++n)
        card += "SHORELINE PARK,2026-12-24,FIFTH RACE 5/16 MILE," + std::to_string(n) +
                " DOG,31.50,2,3,1,2,0,1,2,3,5,N,Y,2026-12-14,N,N,121,,\r\n";
    dir.write("big.csv", card);
    for (const std::string track : {"SHORELINE PARK", "SARATOGA"}) {
        SCOPED_TRACE("cards named for " + track);
        std::filesystem::remove_all(dir / "races");
        std::filesystem::create_directory(dir / "races");
        for (int n = 1; n <= 200; ++n)
            std::filesystem::create_hard_link(
                dir / "big.csv", dir / ("races/2026-12-24 " + track +
                                        (n == 1 ? "" : " " + std::to_string(n)) + ".csv"));
        ASSERT_NO_FATAL_FAILURE(toBeginQuestion());
        const int pid = tmux().pid();
        const long long before = BytesRead(pid);
        tmux().sendKeys({"y"});
        ASSERT_TRUE(tmux().waitUntil(
            [&](const std::string& screen) {
                return BytesRead(pid) > before + 2'000'000 ||
                       screen.find("DOG'S NUMBER AND NAME") != std::string::npos;
            },
            kLimit))
            << tmux().screen();
        ASSERT_EQ(::kill(pid, SIGTERM), 0);
        // The scan of all 200 takes seconds more on any machine.
        const auto until = std::chrono::steady_clock::now() + 3s;
        while (!Ended(pid) && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(10ms);
        EXPECT_TRUE(Ended(pid)) << "still running 3 s after SIGTERM";
        ASSERT_TRUE(tmux().waitForExit()) << tmux().screen();
        EXPECT_EQ(tmux().endingSignal(), SIGTERM);
    }
}

}  // namespace
}  // namespace terminal_testing
