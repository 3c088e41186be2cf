/*
 * Checks the scripted PC itself: when keys arrive, how a run ends, how virtual time adds up, and
 * what the hooks and the printer record. The tests call the devices directly, except that those
 * about endings go through run, because an ending unwinds the program back to it and comes out as
 * its result.
 */
#include <gtest/gtest.h>

#include "tests/headless/headless_pc.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace std::chrono_literals;

struct HeadlessTest : ::testing::Test {
    testing_support::TempDir dir;
    pc::headless::HeadlessPc pc{dir.path()};
};

TEST_F(HeadlessTest, KeysArriveOnlyWhenTheProgramWaits) {
    pc.type("ab");
    pc.key(pc::ExtendedKey(pc::scan::kUp));
    EXPECT_EQ(pc.keyboard().inkey(), "");  // nothing typed ahead yet
    EXPECT_EQ(pc.keyboard().waitKey(), "a");
    pc.keyboard().flush();  // does not eat the keys still to come
    EXPECT_EQ(pc.keyboard().waitKey(), "b");
    // The length is given because the key starts with a zero byte, at which a plain C string would
    // end.
    EXPECT_EQ(pc.keyboard().waitKey(), std::string("\0H", 2));
    EXPECT_EQ(pc.keysLeft(), 0u);
}

TEST_F(HeadlessTest, ABurstIsTypeAhead) {
    pc.typeAhead({"x", "1", "2"});
    EXPECT_EQ(pc.keyboard().waitKey(), "x");
    EXPECT_EQ(pc.keyboard().inkey(), "1");
    // The 1 has been read, so the flush drops only the 2.
    pc.keyboard().flush();
    EXPECT_EQ(pc.keysLeft(), 0u);
}

TEST_F(HeadlessTest, RunEndsWhenTheScriptIsUsedUp) {
    pc.type("q");
    int keys = 0;
    const pc::Ending e = pc.run([&](pc::Pc& p) {
        for (;;) {
            p.keyboard().waitKey();
            // The second wait finds the script empty and leaves the loop by unwinding before this
            // line, so the count stays 1.
            ++keys;
        }
    });
    EXPECT_EQ(e.kind, pc::Ending::Kind::scriptEnd);
    EXPECT_EQ(keys, 1);
}

TEST_F(HeadlessTest, EndingsUnwindToTheRun) {
    EXPECT_EQ(pc.run([](pc::Pc& p) { p.quit(); }).kind, pc::Ending::Kind::quit);
    const pc::Ending fatal = pc.run([](pc::Pc& p) { p.fatal("no paper"); });
    EXPECT_EQ(fatal.kind, pc::Ending::Kind::fatal);
    EXPECT_EQ(fatal.message, "no paper");
    const pc::Ending sw = pc.run([](pc::Pc& p) { p.switchTo(pc::Program::calculator); });
    EXPECT_EQ(sw.kind, pc::Ending::Kind::switchProgram);
    EXPECT_EQ(pc::ProgramFile(sw.next), "oddcal");
}

TEST_F(HeadlessTest, TimeIsVirtual) {
    pc.speaker().tone(1200, pc::Ticks(5));
    pc.clock().wait(2s);
    pc.speaker().play("T120 L4 C");
    // 1000 cells add 64 ms of virtual time without a tone or a wait being recorded.
    pc.clock().paceCells(1000);
    ASSERT_EQ(pc.tones().size(), 2u);
    EXPECT_EQ(pc.tones()[0].hz, 1200);
    EXPECT_NEAR(std::chrono::duration<double>(pc.tones()[0].length).count(), 5 / 18.2, 1e-9);
    EXPECT_EQ(pc.tones()[1].at, pc.tones()[0].length + 2s);
    // The quarter note at tempo 120 takes 500 ms, its sound and the silence after it together.
    EXPECT_EQ(pc.now(), pc.tones()[0].length + 2s + 500ms + 64ms);
}

TEST_F(HeadlessTest, AWaitIsSeenWhileTheScreenStillShowsWhatCameBefore) {
    std::vector<std::pair<pc::Duration, std::uint8_t>> seen;
    // The hook copies the cell as the wait starts, so the B printed later cannot change what the
    // first wait saw.
    pc.onWait([&](pc::Duration d) { seen.emplace_back(d, pc.video().at(1, 1).ch); });
    pc.console().print("A");
    pc.clock().wait(2s);
    pc.console().locate(1, 1);
    pc.console().print("B");
    pc.clock().wait(3s);
    const std::vector<std::pair<pc::Duration, std::uint8_t>> expected{{2s, 'A'}, {3s, 'B'}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(pc.waits(), (std::vector<pc::Duration>{2s, 3s}));
}

TEST_F(HeadlessTest, PrinterJobsAndFaults) {
    EXPECT_EQ(pc.printer().print("First", "one\r\n").where, pc::headless::HeadlessPc::kPrinted);
    pc.failPrinter("out of paper", 2);
    for (int i = 0; i < 2; ++i) {
        const pc::PrintResult r = pc.printer().print("Second", "two\r\n");
        EXPECT_FALSE(r.printed);
        EXPECT_EQ(r.why, "out of paper");
    }
    EXPECT_TRUE(pc.printer().print("Second", "two\r\n").printed) << "two faults, then none";
    // A failed copy is not kept: four calls leave two jobs.
    EXPECT_EQ(pc.printJobs(), (std::vector<std::string>{"one\r\n", "two\r\n"}));
    EXPECT_EQ(pc.printTitles(), (std::vector<std::string>{"First", "Second"}));
}

}  // namespace
