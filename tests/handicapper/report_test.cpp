#include "handicapper/report.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/screen_command.h"
#include "handicapper/race/day_number.h"
#include "handicapper/race/number_picture.h"
#include "screen_manager/library.h"
#include "tests/headless/headless_pc.h"
#include "tests/support/temp_dir.h"

namespace {

using common::MonitorKind;
using handicapper::DogList;

// A minus sign takes one of the digit places, and a comma shows only once there are thousands:
// -999 fits #,### with a blank before it, while -4747 needs six characters and is written in full.
// The leading blank of " ###" is kept even when the number overflows, so 1000 comes out five wide.
TEST(ReportFormatTest, Fields) {
    const struct {
        const char* picture;
        int value;
        const char* text;
    } cases[] = {
        {" ###", 121, " 121"},
        {" ###", 12, "  12"},
        {" ###", 0, "   0"},
        {" ###", -5, "  -5"},
        {"#,###", 25, "   25"},
        {"#,###", 999, "  999"},
        {"#,###", 1234, "1,234"},
        {"#,###", 0, "    0"},
        {"#,###", -5, "   -5"},
        {"#,###", -999, " -999"},
        // Too wide for the field: written in full.
        {"#,###", 36525, "36,525"},
        {"#,###", -4747, "-4,747"},
        {" ###", 1000, " 1000"},
        {"##", 3, " 3"},
        {"##", 16, "16"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(handicapper::FormatUsing(c.picture, c.value), c.text)
            << c.picture << " " << c.value;
}

// A dog as the entry flow lists it.
struct TestDog {
    std::string name;
    // Given outright, so the report's tests do not depend on how a rating is computed.
    int rating;
    int lastClass, todayClass;
    const char* shipper;
    const char* lastRaceDate;
};

// The rating screen of a race whose dogs have no odds yet, at the default beta, with the
// form engine the odds are typed with; `kept` counts the keepings of the card.
struct Board {
    std::vector<std::string> odds;
    handicapper::BoardOdds board;
    int kept = 0;

    explicit Board(const DogList& dogs) : odds(static_cast<std::size_t>(dogs.dogCount)) {
        board.beta = .035;
        board.betaText = "beta 0.035, default";
        for (std::string& o : odds) board.odds.push_back(&o);
        board.keep = [this] { ++kept; };
    }
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    void show(pc::Pc& p, MonitorKind kind, DogList& dogs, forms::RaceInfo& race) {
        forms::DogForm dog;
        forms::FormEngine engine(p, common::ColorSetFor(kind), race, dog);
        handicapper::ShowRatingReport(p, common::ColorSetFor(kind), kind, dogs, race, engine,
                                      board);
    }
};

// Also cuts a text longer than length, as resize does.
std::string Padded(std::string_view text, std::size_t length) {
    std::string s(text);
    s.resize(length, ' ');
    return s;
}

// Builds the list through AddDog in the order given. The race day is converted once and passed
// along with each dog, whose layoff is the distance from its last race: 12/24/26 less 12/03/26 is
// 21 days.
DogList ListOf(const std::vector<TestDog>& dogs, const char* raceDate) {
    DogList list;
    const std::optional<std::int32_t> raceDay = handicapper::DayOf(raceDate);
    for (const TestDog& d : dogs) {
        forms::DogForm f;
        f.dogName = Padded(d.name, 29);
        f.lastClass = static_cast<std::int16_t>(d.lastClass);
        f.todayClass = static_cast<std::int16_t>(d.todayClass);
        f.shipper = d.shipper;
        f.lastRaceDate = d.lastRaceDate;
        handicapper::AddDog(list, f, static_cast<std::int16_t>(d.rating), raceDay);
    }
    return list;
}

// The fifth race at Big Springs on 12/24/26, in the order the dogs were entered. Ranked, the
// shippers stand third and fourth; the layoffs are 20, 21, -5 and 1234 days among others, and
// the last dog's last race was left without a date, so it has no layoff.
const std::vector<TestDog> kBigSprings = {
    {"1 LUCKY STAR", 98, 3, 3, "Y", "12/04/26"},
    {"2 DESERT WIND", 121, 2, 3, "N", "12/03/26"},
    {"3 MIDNIGHT EXPRESS", 87, 4, 2, "N", "12/29/26"},
    {"4 SILVER ARROW", 104, 3, 3, "N", "12/17/26"},
    {"5 RED RUM RUNNER", 104, 5, 3, "Y", "08/18/26"},
    {"6 KING OF HEARTS", 62, 4, 5, "N", "08/08/23"},
    {"7 NO DATE", 50, 4, 4, "N", "  /  /  "},
};

// The blanks before FIFTH RACE and behind both texts give the trimming, checked after two copies,
// something to remove.
forms::RaceInfo BigSpringsRace() {
    return {Padded("BIG SPRINGS", 34), "12/24/26",
            Padded("  FIFTH RACE   5/16 MILE   GRADE C", 56)};
}

// Reads in binary so that line ends are compared byte for byte. A file that cannot be opened fails
// the test here but still yields an empty text, so a mismatch may follow.
std::string Golden(const char* name) {
    std::ifstream in(std::string(DOGRUN_SOURCE_DIR) + "/tests/handicapper/golden/" + name,
                     std::ios::binary);
    EXPECT_TRUE(in) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Row 25 at a key wait: its text without the blanks around it, the column where that starts
// (0 for a blank row) and its colours.
struct Prompt {
    std::string text;
    int column;
    std::uint8_t attr;
    friend bool operator==(const Prompt&, const Prompt&) = default;
    // Lets GoogleTest print a prompt in a failed comparison; the colour byte goes through int, as
    // a stream would write it as a character.
    friend void PrintTo(const Prompt& p, std::ostream* os) {
        *os << "\"" << p.text << "\" at " << p.column << " attr " << int(p.attr);
    }
};

struct ReportTest : ::testing::Test {
    // Must stay above pc, which is built from its path; members are built in this order and
    // destroyed in the reverse, so the directory outlives the PC.
    testing_support::TempDir dir;
    pc::headless::HeadlessPc pc{dir.path()};
    std::vector<Prompt> prompts;
    std::vector<std::pair<std::size_t, std::size_t>> soundedAndPrinted;  // at each key wait

    ReportTest() {
        common::SendScreenCommand(pc, "~x:l=dogrun2/");
        // Runs at each key wait until a test sets a hook of its own, which takes its place.
        pc.onKeyWait([this] {
            const std::string row = pc.row(25);
            const auto first = row.find_first_not_of(' ');
            if (first == std::string::npos) {
                prompts.push_back({"", 0, pc.attr(25, 1)});
            } else {
                // find_first_not_of counts from 0 and columns from 1. The colours are taken at the
                // first letter, so a notice's leading blank is left out of both column and text:
                // one that begins in column 16 is recorded at 17.
                const int column = static_cast<int>(first) + 1;
                prompts.push_back({row.substr(first, row.find_last_not_of(' ') - first + 1), column,
                                   pc.attr(25, column)});
            }
            // Comparing these counts from one wait to the next shows whether the tone and the
            // print job came before or after a prompt.
            soundedAndPrinted.emplace_back(pc.tones().size(), pc.printJobs().size());
        });
    }

    pc::Ending run(MonitorKind kind, DogList& dogs, forms::RaceInfo& race) {
        Board board(dogs);
        return pc.run([&](pc::Pc& p) { board.show(p, kind, dogs, race); });
    }
};

std::uint8_t Normal(MonitorKind kind) {
    const common::ColorSet c = common::ColorSetFor(kind);
    return pc::ClippedAttribute(c.textFore, c.textBack);
}
std::uint8_t Reverse(MonitorKind kind) {
    const common::ColorSet c = common::ColorSetFor(kind);
    return pc::ClippedAttribute(c.textBack, c.textFore);
}

TEST_F(ReportTest, RankedRowsThenBackToTheMenu) {
    DogList dogs = ListOf(kBigSprings, "12/24/26");
    forms::RaceInfo race = BigSpringsRace();
    // N declines the print and x answers the closing notice, so there are two waits.
    pc.type("Nx");
    int keyWaits = 0;
    pc.onKeyWait([&] {
        if (keyWaits++ != 0) return;
        // Asking whether to print: the rows are on the rating screen.
        const struct {
            // The two dogs at 104 keep their order of entry. D, S and U follow the class numbers:
            // 2 to 3 is down, 3 to 3 the same, 5 to 3 up. A layoff without a date is five blanks,
            // the width of its field.
            const char* name;
            const char* rating;
            const char* layoff;
            char classChange;
            char ship;
        } rows[] = {
            {"2 DESERT WIND", " 121", "   21", 'D', ' '},
            {"4 SILVER ARROW", " 104", "    7", 'S', ' '},
            {"5 RED RUM RUNNER", " 104", "  128", 'U', 'Y'},
            {"1 LUCKY STAR", "  98", "   20", 'S', 'Y'},
            {"3 MIDNIGHT EXPRESS", "  87", "   -5", 'U', ' '},
            {"6 KING OF HEARTS", "  62", "1,234", 'D', ' '},
            {"7 NO DATE", "  50", "     ", 'S', ' '},
        };
        for (int i = 0; i < 7; ++i) {
            const int r = 4 + i;
            EXPECT_EQ(pc.text(r, 3, 29), Padded(rows[i].name, 29)) << r;
            EXPECT_EQ(pc.text(r, 34, 4), rows[i].rating) << r;
            EXPECT_EQ(pc.text(r, 43, 5), rows[i].layoff) << r;
            EXPECT_EQ(pc.text(r, 53, 1), std::string(1, rows[i].classChange)) << r;
            EXPECT_EQ(pc.text(r, 59, 1), std::string(1, rows[i].ship)) << r;
            EXPECT_EQ(pc.attr(r, 3), Normal(MonitorKind::colour));
            EXPECT_EQ(pc.attr(r, 37), Normal(MonitorKind::colour));
        }
        EXPECT_EQ(pc.row(25).substr(0, 78), std::string(78, ' '));
        EXPECT_EQ(pc.attr(25, 1), Normal(MonitorKind::colour));
        EXPECT_FALSE(pc.video().cursor().visible);
    });
    EXPECT_EQ(run(MonitorKind::colour, dogs, race).kind, pc::Ending::Kind::quit)
        << "the report waited for more keys";
    EXPECT_EQ(keyWaits, 2);

    // One tone though nothing was printed: it comes with the closing notice.
    ASSERT_EQ(pc.tones().size(), 1u);
    EXPECT_EQ(pc.tones()[0].hz, 800);
    EXPECT_EQ(pc.tones()[0].length, pc::ToDuration(pc::Ticks(5)));
    EXPECT_TRUE(pc.printJobs().empty());
    // Back for the menu: a clear screen in the normal colours, the cursor home and hidden.
    for (int r = 1; r <= 25; ++r) {
        EXPECT_EQ(pc.row(r), std::string(80, ' ')) << r;
        EXPECT_EQ(pc.attr(r, 40), Normal(MonitorKind::colour)) << r;
    }
    EXPECT_EQ(pc.video().border(), 1);
    EXPECT_EQ(pc.video().cursor().row, 1);
    EXPECT_EQ(pc.video().cursor().col, 1);
    EXPECT_FALSE(pc.video().cursor().visible);
}

TEST_F(ReportTest, TheStrikeAnyKeyNoticeComesWithTheTone) {
    DogList dogs;
    forms::RaceInfo race = BigSpringsRace();
    pc.type("n ");  // a small n answers too
    std::vector<std::size_t> tonesAtWait;
    // This takes the place of the fixture's hook, so prompts holds just these two entries. A fixed
    // window of 35 characters, columns 22 to 56, is read instead of the trimmed row, which keeps
    // the blanks at both ends under test.
    pc.onKeyWait([&] {
        tonesAtWait.push_back(pc.tones().size());
        prompts.push_back({pc.text(25, 22, 35), 22, pc.attr(25, 22)});
    });
    EXPECT_EQ(run(MonitorKind::monochrome, dogs, race).kind, pc::Ending::Kind::quit);
    EXPECT_EQ(tonesAtWait, (std::vector<std::size_t>{0, 1}));
    ASSERT_EQ(prompts.size(), 2u);
    EXPECT_EQ(prompts[1].text, " Strike any key to return to menu. ");  // 35 long, column 22
    EXPECT_EQ(prompts[1].attr, Reverse(MonitorKind::monochrome));
}

// Every cell that no dog row writes is the rating screen's own, whatever the number of dogs.
TEST_F(ReportTest, NoneSomeOrSixteenRowsOnTheScreenOfTheMonitor) {
    const struct {
        MonitorKind kind;
        int count;
        const char* screen;
    } cases[] = {
        {MonitorKind::monochrome, 0, "HDIS1"},  {MonitorKind::colour, 0, "HDIS2"},
        {MonitorKind::monochrome, 3, "HDIS1"},  {MonitorKind::colour, 16, "HDIS2"},
        {MonitorKind::monochrome, 16, "HDIS1"},
    };
    const auto library = screen_manager::BuiltInLibrary("dogrun2");
    ASSERT_TRUE(library);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " with " + std::to_string(c.count) + " dogs");
        const screen_manager::Screen* screen = library->find(c.screen);
        ASSERT_NE(screen, nullptr);
        testing_support::TempDir d;
        pc::headless::HeadlessPc p(d.path());
        common::SendScreenCommand(p, "~x:l=dogrun2/");
        p.console().color(7, 0);
        p.console().cls();
        p.console().print("LEFT OVER FROM THE DOG FORM");
        // Entered from the lowest rating up: dog k rates 40 + k, so the rows run 16 down to 1.
        std::vector<TestDog> entered;
        std::vector<std::string> names;
        for (int k = 1; k <= c.count; ++k) {
            names.push_back(std::to_string(k) + " RUNNER");
            entered.push_back({names.back(), 40 + k, 1, 1, "N", "10/01/87"});
        }
        DogList dogs = ListOf(entered, "10/21/87");
        forms::RaceInfo race = BigSpringsRace();
        bool asked = false;
        p.onKeyWait([&] {
            if (asked) return;
            asked = true;
            for (int r = 1; r <= 24; ++r) {
                const bool dogRow = r >= 4 && r < 4 + c.count;
                for (int col = 1; col <= 80; ++col) {
                    const bool written =
                        (dogRow && ((col >= 3 && col <= 31) || (col >= 34 && col <= 37) ||
                                    (col >= 43 && col <= 47) || col == 53 || col >= 63)) ||
                        (r == 22 && col >= 57 && col <= 78);
                    if (written) continue;
                    ASSERT_EQ(p.video().at(r, col),
                              screen->cells[static_cast<std::size_t>((r - 1) * 80 + col - 1)])
                        << "row " << r << " column " << col << "\n"
                        << p.dump();
                }
                if (dogRow) {
                    const int k = c.count - (r - 4);
                    EXPECT_EQ(p.text(r, 3, 29), Padded(names[static_cast<std::size_t>(k - 1)], 29));
                    EXPECT_EQ(p.text(r, 34, 4), "  " + std::to_string(40 + k));
                }
            }
            EXPECT_EQ(p.row(25).substr(0, 78), std::string(78, ' '));
            EXPECT_EQ(p.attr(25, 1), Normal(c.kind));
        });
        p.type("N ");
        Board board(dogs);
        p.run([&](pc::Pc& x) { board.show(x, c.kind, dogs, race); });
        EXPECT_TRUE(asked);
    }
}

TEST_F(ReportTest, PrintedCopies) {
    const struct {
        const char* golden;
        std::vector<TestDog> dogs;
        forms::RaceInfo race;
    } cases[] = {
        // Shipper total 2 and the caution for the shipper in third place; the layoff of 20
        // does not count, 21 does; -5 prints as three blanks and -5; a dog without the date of
        // its last race has a blank layoff and is not counted.
        {"shippers_third_and_fourth.txt", kBigSprings, BigSpringsRace()},
        // A shipper in fourth place is counted without a caution; the empty description
        // leaves a line of blanks; no layoff over 20 days.
        {"shipper_fourth_no_description.txt",
         {{"1 ALPHA", 90, 4, 4, "N", "11/04/87"},
          {"2 BRAVO", 80, 4, 4, "N", "11/03/87"},
          {"3 CHARLIE", 70, 4, 4, "N", "11/02/87"},
          {"4 DELTA", 60, 4, 4, "Y", "11/01/87"}},
         {Padded("DERBY LANE", 34), "11/05/87", std::string(56, ' ')}},
        // Headings and rules only.
        {"no_dogs.txt", {}, {Padded("WONDERLAND PARK", 34), "12/31/87", Padded("NIGHT CARD", 56)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        testing_support::TempDir d;
        pc::headless::HeadlessPc p(d.path());
        common::SendScreenCommand(p, "~x:l=dogrun2/");
        DogList dogs = ListOf(c.dogs, c.race.raceDate.c_str());
        forms::RaceInfo race = c.race;
        p.type("Y N ");
        Board board(dogs);
        const pc::Ending e =
            p.run([&](pc::Pc& x) { board.show(x, MonitorKind::colour, dogs, race); });
        EXPECT_EQ(e.kind, pc::Ending::Kind::quit);
        ASSERT_EQ(p.printJobs().size(), 1u);
        EXPECT_EQ(p.printJobs()[0], Golden(c.golden));
    }
}

TEST_F(ReportTest, TwoCopiesWithTheTrimmedTexts) {
    DogList dogs = ListOf(kBigSprings, "12/24/26");
    forms::RaceInfo race = BigSpringsRace();
    // Six keys for the six waits: print, ready, another, ready, no more, back. Small letters
    // answer the questions as well as capitals.
    pc.type("yxYxNx");
    EXPECT_EQ(run(MonitorKind::monochrome, dogs, race).kind, pc::Ending::Kind::quit);

    const std::string golden = Golden("shippers_third_and_fourth.txt");
    ASSERT_EQ(pc.printJobs().size(), 2u);
    EXPECT_EQ(pc.printJobs()[0], golden);
    EXPECT_EQ(pc.printJobs()[1], golden);
    // Blanks are gone from both ends, while the runs inside the description stay.
    EXPECT_EQ(race.trackName, "BIG SPRINGS");
    EXPECT_EQ(race.raceDescription, "FIFTH RACE   5/16 MILE   GRADE C");
    EXPECT_EQ(race.raceDate, "12/24/26");

    const std::uint8_t rev = Reverse(MonitorKind::monochrome);
    // " Make sure printer is ready and strike any key " (47 long, from column 16) has a blank
    // at either end.
    const std::vector<Prompt> expected = {
        {"", 0, Normal(MonitorKind::monochrome)},
        {"Make sure printer is ready and strike any key", 17, rev},
        {"Another Copy? (Y/N)", 30, rev},
        {"Make sure printer is ready and strike any key", 17, rev},
        {"Another Copy? (Y/N)", 30, rev},
        {"Strike any key to return to Main Menu.", 21, rev},
    };
    // After a print the closing notice says Main Menu and its text starts in column 21; without
    // one it says menu.
    EXPECT_EQ(prompts, expected);
    // The tone sounds when a copy is printed, before "Another Copy?".
    const std::vector<std::pair<std::size_t, std::size_t>> order = {{0, 0}, {0, 0}, {1, 1},
                                                                    {1, 1}, {2, 2}, {2, 2}};
    EXPECT_EQ(soundedAndPrinted, order);
    for (const auto& t : pc.tones()) {
        EXPECT_EQ(t.hz, 800);
        EXPECT_EQ(t.length, pc::ToDuration(pc::Ticks(5)));
    }
}

TEST_F(ReportTest, APrinterFaultAsksToTryAgainAndTheReportGoesOn) {
    DogList dogs = ListOf(kBigSprings, "12/24/26");
    forms::RaceInfo race = BigSpringsRace();
    // The two failures are used up by the first try and its repeat, so the copy after that prints.
    pc.failPrinter("out of paper", 2);
    // Print: ready; the fault: try again, the fault again: go on; another copy: ready, printed;
    // no more; back to the menu.
    pc.type("YxynYxNx");
    EXPECT_EQ(run(MonitorKind::colour, dogs, race).kind, pc::Ending::Kind::quit);
    ASSERT_EQ(pc.printJobs().size(), 1u);
    EXPECT_EQ(pc.printJobs()[0], Golden("shippers_third_and_fourth.txt"));
    EXPECT_EQ(pc.printTitles()[0], "Handicapper Rating Report");
    std::vector<std::string> asked;
    // Texts alone are compared here. A repeat after y goes straight to the printer without the
    // ready notice, and n leads on to the question about another copy.
    for (const Prompt& p : prompts) asked.push_back(p.text);
    const std::vector<std::string> expected = {
        "",
        "Make sure printer is ready and strike any key",
        "Printer fault. Try again? (Y/N)",
        "Printer fault. Try again? (Y/N)",
        "Another Copy? (Y/N)",
        "Make sure printer is ready and strike any key",
        "Another Copy? (Y/N)",
        "Strike any key to return to Main Menu.",
    };
    EXPECT_EQ(asked, expected);
}

// The three dogs rated 121, 114 and 77: at beta .035 their chances are .5007, .3919 and
// .1073, their fair odds .997, 1.55 and 8.32 to 1, shown 4-5, 3-2 and 8-1. Board odds of
// 4-5, 3/2 and 12-1 give edges of -10%, -2% and +40%: the third is an overlay.
const std::vector<TestDog> kThreeDogs = {
    {"1 FLASH", 121, 2, 3, "N", "12/14/26"},
    {"2 SLOWPOKE", 114, 2, 3, "Y", "12/14/26"},
    {"3 COMEBACK", 77, 4, 2, "N", "11/18/26"},
};

// O on the rating screen: the odds typed dog after dog, Enter to the next, Esc to end; the
// columns show the chance, the fair odds, the board's odds and the overlay, in a colour of
// its own on a colour monitor and by the mark alone on a monochrome one. The question is
// asked again and answers N as before.
TEST_F(ReportTest, OddsTypedDogAfterDogShowTheOverlay) {
    for (const MonitorKind kind : {MonitorKind::colour, MonitorKind::monochrome}) {
        SCOPED_TRACE(kind == MonitorKind::colour ? "colour" : "monochrome");
        testing_support::TempDir d;
        pc::headless::HeadlessPc p(d.path());
        common::SendScreenCommand(p, "~x:l=dogrun2/");
        DogList dogs = ListOf(kThreeDogs, "12/24/26");
        forms::RaceInfo race = BigSpringsRace();
        Board board(dogs);
        // The columns as the question is first asked, and after the entry, as it is answered.
        std::vector<std::string> before, after;
        std::vector<std::uint8_t> attrs;
        p.onKeyWait([&] {
            if (before.empty()) before = {p.text(4, 63, 17), p.row(22)};
            if (p.row(25).find("Strike any key to return") == std::string::npos) return;
            after = {p.text(4, 63, 17), p.text(5, 63, 17), p.text(6, 63, 17)};
            attrs = {p.attr(6, 73), p.attr(6, 79), p.attr(5, 73)};
        });
        p.type("o4-5\r3/2\r12-1\x1bN ");
        EXPECT_EQ(p.run([&](pc::Pc& x) { board.show(x, kind, dogs, race); }).kind,
                  pc::Ending::Kind::quit);
        ASSERT_EQ(before.size(), 2U);
        EXPECT_EQ(before[0], "50.1  4-5        ");
        EXPECT_NE(before[1].find(" beta 0.035, default \xC4\xB6"), std::string::npos) << before[1];
        EXPECT_EQ(board.odds, (std::vector<std::string>{"4-5", "3/2", "12-1"}));
        EXPECT_EQ(board.kept, 3);
        EXPECT_EQ(after, (std::vector<std::string>{"50.1  4-5 4-5    ", "39.2  3-2 3/2    ",
                                                   "10.7  8-1 12-1  *"}));
        const std::uint8_t overlay =
            kind == MonitorKind::colour ? pc::ClippedAttribute(10, 1) : Normal(kind);
        EXPECT_EQ(attrs, (std::vector<std::uint8_t>{overlay, overlay, Normal(kind)}));
        EXPECT_TRUE(p.printJobs().empty());
    }
}

// Odds the reader refuses are told on row 25 and stay in the field to be put right; Up goes
// to the dog before, from the first to the last; a field made empty takes the odds away.
TEST_F(ReportTest, OddsRefusedAreToldAndPutRight) {
    DogList dogs = ListOf(kThreeDogs, "12/24/26");
    forms::RaceInfo race = BigSpringsRace();
    Board board(dogs);
    board.odds[1] = "8-1";
    std::string refusal, field, last;
    pc.onKeyWait([&] {
        if (refusal.empty() && pc.row(25).find("is not odds") != std::string::npos) {
            refusal = pc.row(25);
            field = pc.text(4, 73, 6);
        }
        if (pc.row(25).find("Strike any key") != std::string::npos) last = pc.text(5, 63, 17);
    });
    pc.type("O5-0\r5-2\r      \x1bO");
    pc.key(pc::ExtendedKey(pc::scan::kUp));
    pc.type("9-2\x1bN ");
    EXPECT_EQ(pc.run([&](pc::Pc& p) { board.show(p, MonitorKind::colour, dogs, race); }).kind,
              pc::Ending::Kind::quit);
    EXPECT_NE(refusal.find(" \"5-0\" is not odds: the second number is 0 "), std::string::npos)
        << refusal;
    EXPECT_EQ(field, "5-0   ");
    EXPECT_EQ(board.odds, (std::vector<std::string>{"5-2", "", "9-2"}));
    EXPECT_EQ(last, "39.2  3-2        ");
}

}  // namespace
