#include "handicapper/handicapper.h"

#include <gtest/gtest.h>

#include <chrono>

#include "tests/handicapper/main_menu_check.h"
#include "tests/headless/headless_pc.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace std::chrono_literals;
using common::MonitorKind;
using pc::Ending;

// The order of the members matters: pc needs the folder and program needs pc, and they are
// destroyed in reverse. The program is a member so that tests can set and read its dogs around a
// run.
struct HandicapperTest : ::testing::Test {
    testing_support::TempDir dir;
    pc::headless::HeadlessPc pc{dir.path()};
    handicapper::Handicapper program{pc};

    Ending run() {
        return pc.run([&](pc::Pc&) { program.run(); });
    }
};

// A title window: its double frame, its interior and its shadow to the left and below.
void ExpectTitleWindow(const pc::headless::HeadlessPc& pc, int top, int left, int height, int width,
                       std::uint8_t attr) {
    // Both edges are inclusive: top 3 with height 7 ends on row 9, and left 6 with width 40 ends
    // on column 45.
    const int bottom = top + height - 1, right = left + width - 1;
    auto cell = [&](int r, int c) { return pc.video().at(r, c); };
    EXPECT_EQ(cell(top, left), (pc::Cell{201, attr})) << pc.dump();
    EXPECT_EQ(cell(top, right), (pc::Cell{187, attr}));
    EXPECT_EQ(cell(bottom, left), (pc::Cell{200, attr}));
    EXPECT_EQ(cell(bottom, right), (pc::Cell{188, attr}));
    for (int c = left + 1; c < right; ++c) {
        EXPECT_EQ(cell(top, c), (pc::Cell{205, attr})) << "top edge, column " << c;
        EXPECT_EQ(cell(bottom, c), (pc::Cell{205, attr})) << "bottom edge, column " << c;
    }
    for (int r = top + 1; r < bottom; ++r) {
        EXPECT_EQ(cell(r, left), (pc::Cell{186, attr})) << "left edge, row " << r;
        EXPECT_EQ(cell(r, right), (pc::Cell{186, attr})) << "right edge, row " << r;
        // Only the colour of the interior is compared here, as each window holds its own text.
        for (int c = left + 1; c < right; ++c) EXPECT_EQ(cell(r, c).attr, attr);
    }
    const pc::Cell shadow{' ', 0};
    // The side shadow is two columns wide and starts one row below the top edge, so a window
    // passed here needs left to be at least 3.
    for (int r = top + 1; r <= bottom; ++r) {
        EXPECT_EQ(cell(r, left - 2), shadow) << "shadow, row " << r;
        EXPECT_EQ(cell(r, left - 1), shadow) << "shadow, row " << r;
    }
    for (int c = left - 2; c < left - 2 + width; ++c)
        EXPECT_EQ(cell(bottom + 1, c), shadow) << "shadow below, column " << c;
    // For left 6 and width 40 the lower shadow covers columns 4 to 43, and column 44 must already
    // be something else.
    EXPECT_NE(cell(bottom + 1, left - 2 + width), shadow) << "the shadow is one window wide";
}

TEST(HandicapperStartUp, TitleWindowsTuneAndWaitsThenTheMenu) {
    struct Case {
        const char* capCfg;  // nullptr: no file
        MonitorKind kind;
        std::uint8_t firstAttr, secondAttr;
    } cases[] = {
        {nullptr, MonitorKind::monochrome, 112, 112},
        {"M\r\n", MonitorKind::monochrome, 112, 112},
        {"C\r\n", MonitorKind::colour, 71, 116},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.capCfg ? c.capCfg : "no cap.cfg");
        testing_support::TempDir dir;
        if (c.capCfg) dir.write("cap.cfg", c.capCfg);
        pc::headless::HeadlessPc pc(dir.path());
        const int border = common::ColorSetFor(c.kind).borderColor;

        std::string firstScreen, secondScreen;
        pc::Duration secondWaitAt{};
        int titleWaits = 0;
        // The two title waits are told apart by their length alone; other waits pass unchecked. If
        // either length changes in the program, these branches are skipped and the count of
        // titleWaits fails.
        pc.onWait([&](pc::Duration d) {
            if (d == 2s) {
                ++titleWaits;
                EXPECT_EQ(pc.screenManager().loadedLibrary(), "dogrun2");
                EXPECT_EQ(pc.video().border(), border);
                ExpectTitleWindow(pc, 3, 6, 7, 40, c.firstAttr);
                EXPECT_EQ(pc.text(4, 21, 11), "Quarrystone");
                EXPECT_EQ(pc.text(6, 22, 8), "Software");
                EXPECT_EQ(pc.text(8, 17, 19), "Proudly Presents...");
                // The area of the second window must still be blank during the first wait.
                EXPECT_EQ(pc.text(12, 25, 40), std::string(40, ' ')) << "second window too soon";
            } else if (d == 3s) {
                ++titleWaits;
                secondWaitAt = pc.now();
                ExpectTitleWindow(pc, 12, 25, 9, 40, c.secondAttr);
                EXPECT_EQ(pc.text(13, 33, 25), "The Tallbrook Handicapper");
                EXPECT_EQ(pc.text(15, 38, 14), "For Greyhounds");
                // The authors' credit: two lines, each centred in the window.
                for (int row : {17, 19}) {
                    const std::string inside = pc.text(row, 26, 38);
                    const auto first = inside.find_first_not_of(' ');
                    // Without this stop the arithmetic below would run on npos.
                    ASSERT_NE(first, std::string::npos) << "credit line missing on row " << row;
                    const auto last = inside.find_last_not_of(' ');
                    const int length = static_cast<int>(last - first + 1);
                    // The start column is the window's middle less half the length, rounded down.
                    // The fixed texts above follow the same rule: 14 characters start at 45 - 7 =
                    // 38, and 25 characters at 45 - 12 = 33.
                    EXPECT_EQ(static_cast<int>(first) + 26, 25 + 20 - length / 2) << row;
                }
                EXPECT_EQ(pc.text(4, 21, 11), "Quarrystone") << "the first window stays";
            }
        });
        const Ending e = pc.run([](pc::Pc& p) { handicapper::Handicapper(p).run(); });
        EXPECT_EQ(e.kind, Ending::Kind::scriptEnd) << "the menu waits for a key";
        EXPECT_EQ(titleWaits, 2);

        // The tune, between the two waits, played to its end before the 3 second wait.
        const double kG2 = 196.00, kC3 = 261.63, kE3 = 329.63, kG3 = 392.00;
        // Runs parallel to seconds below: both have one value for each of the thirteen notes.
        const double hz[] = {kG2, kC3, kE3, kG3, kG3, kG3, kE3, kE3, kE3, kC3, kE3, kC3, kG2};
        // Eighths, a quarter and a half at tempo 200: 0.15, 0.3 and 0.6 seconds a note.
        const double seconds[] = {.15, .15, .15, .3, .15, .15, .15, .15, .15, .15, .15, .15, .6};
        const auto& tones = pc.tones();
        ASSERT_EQ(tones.size(), 13u);
        for (std::size_t i = 0; i < tones.size(); ++i) {
            EXPECT_NEAR(tones[i].hz, hz[i], 0.01) << "note " << i + 1;
            // A note lasts until the next one starts, and the last note until the 3 second wait. A
            // gap between notes would therefore show up as a note that is too long.
            const pc::Duration end = i + 1 < tones.size() ? tones[i + 1].at : secondWaitAt;
            EXPECT_NEAR(std::chrono::duration<double>(end - tones[i].at).count(), seconds[i], 1e-6)
                << "note " << i + 1;
        }
        // The sum of the table: eleven notes of 0.15, one of 0.3 and one of 0.6 seconds.
        EXPECT_NEAR(std::chrono::duration<double>(secondWaitAt - tones.front().at).count(), 2.55,
                    1e-6);
        ASSERT_GE(pc.waits().size(), 2u);
        // Only the first and the last wait are fixed, so the tune is free to wait in between.
        EXPECT_EQ(pc.waits().front(), 2s);
        EXPECT_EQ(pc.waits().back(), 3s);
        EXPECT_GT(tones.front().at, pc::Duration(2s));

        testing_support::ExpectMainMenu(pc, c.kind);
        // Without a file, the program has written the monochrome setting itself; an existing file
        // keeps its content.
        EXPECT_EQ(dir.read("cap.cfg"), c.capCfg ? c.capCfg : "M\r\n");
    }
}

TEST_F(HandicapperTest, DogCountIsEmptiedOnEveryMenuEntry) {
    // A count left from before the run, which the first menu entry must clear.
    program.dogs.dogCount = 9;
    std::vector<int> atMenu;
    pc.onKeyWait([&] {
        if (pc.text(8, 28, 22) == " THE HANDICAPPER MENU ")
            atMenu.push_back(program.dogs.dogCount);
        else
            program.dogs.dogCount = 5;  // a function that leaves dogs behind
    });
    // "2" asks for the monitor type and "m" answers; "3" asks about the Stakewise and "n"
    // declines. The menu thus waits three times, the last time with no key left, and the 5 set at
    // each question must be gone again.
    pc.type("2m3n");
    EXPECT_EQ(run().kind, Ending::Kind::scriptEnd);
    EXPECT_EQ(atMenu, (std::vector<int>{0, 0, 0}));
}

TEST_F(HandicapperTest, QuitLeavesTheGoodbyeWindow) {
    dir.write("cap.cfg", "C\r\n");
    pc.type("4");
    // The program ends itself here, instead of running out of keys at the menu.
    EXPECT_EQ(run().kind, Ending::Kind::quit);
    EXPECT_EQ(pc.keysLeft(), 0u);
    const std::uint8_t box = 112, plain = 7;
    // The window spans rows 10 to 13 and columns 8 to 71, 64 columns with its frame and 62 inside.
    EXPECT_EQ(pc.video().at(10, 8), (pc::Cell{218, box})) << pc.dump();
    EXPECT_EQ(pc.video().at(10, 71), (pc::Cell{191, box}));
    EXPECT_EQ(pc.video().at(13, 8), (pc::Cell{192, box}));
    EXPECT_EQ(pc.video().at(13, 71), (pc::Cell{217, box}));
    EXPECT_EQ(pc.text(10, 9, 62), std::string(62, '\xC4'));
    EXPECT_EQ(pc.text(11, 8, 64),
              "\xB3    Thank you for using the Tallbrook Greyhound Handicapper   \xB3");
    // '\xB3' a character: a string there makes GCC 12 at -O3 warn falsely (-Wrestrict).
    EXPECT_EQ(pc.text(12, 8, 64), '\xB3' + std::string(20, ' ') + "Good luck at the track!" +
                                      std::string(19, ' ') + "\xB3");
    EXPECT_EQ(pc.attr(11, 40), box);
    // No shadow; everything else is blank in light grey on black, with a black border.
    int notBlank = 0;
    // Wrong cells are counted and reported once with a dump, not as a failure for each cell.
    for (int r = 1; r <= pc::kRows; ++r)
        for (int c = 1; c <= pc::kCols; ++c)
            if ((r < 10 || r > 13 || c < 8 || c > 71) &&
                pc.video().at(r, c) != pc::Cell{' ', plain})
                ++notBlank;
    EXPECT_EQ(notBlank, 0) << pc.dump();
    EXPECT_EQ(pc.video().border(), 0);
}

TEST_F(HandicapperTest, TheStakewiseAsksThenSwitchesOrReturns) {
    struct Case {
        std::string keys;
        Ending::Kind ending;
    } cases[] = {
        {"3y", Ending::Kind::switchProgram},
        {"3xY", Ending::Kind::switchProgram},
        {"3n", Ending::Kind::scriptEnd},
        {"3N", Ending::Kind::scriptEnd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        testing_support::TempDir d;
        d.write("cap.cfg", "C\r\n");
        pc::headless::HeadlessPc p(d.path());
        int questionWaits = 0;
        p.onKeyWait([&] {
            if (p.text(10, 28, 24) != "Run the Stakewise? (Y/N)") return;
            ++questionWaits;
            EXPECT_EQ(p.attr(10, 28), pc::ClippedAttribute(15, 1));
            EXPECT_EQ(p.text(8, 28, 22), std::string(22, ' ')) << "the screen is cleared";
            const auto& t = p.tones().back();
            EXPECT_EQ(t.hz, 1200);
            EXPECT_NEAR(std::chrono::duration<double>(t.length).count(), 5 / 18.2, 1e-9);
        });
        p.type(c.keys);
        const Ending e = p.run([](pc::Pc& x) { handicapper::Handicapper(x).run(); });
        EXPECT_EQ(e.kind, c.ending);
        EXPECT_EQ(questionWaits, static_cast<int>(c.keys.size()) - 1);
        if (e.kind == Ending::Kind::switchProgram)
            EXPECT_EQ(e.next, pc::Program::calculator);
        else
            testing_support::ExpectMainMenu(p, MonitorKind::colour);
    }
}

}  // namespace
