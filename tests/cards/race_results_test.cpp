// The results of a race read from its card: non-runners left out and the race ranked again,
// dead heats, results that cannot be right refused, and a card named twice read once; each
// through DOGRUN2 --score as the user sees it, the figures worked out by hand.
#include "handicapper/cards/race_results.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/cards/card_command_fixture.h"

namespace {

using namespace cards_testing;

struct CardResults {
    handicapper::RaceCard card;
    handicapper::RaceResults results;  // points into the card
};

// The card of the text and its results.
void ReadResults(const std::string& text, CardResults& read) {
    handicapper::CardFault fault;
    ASSERT_TRUE(handicapper::ReadCard(text, read.card, fault)) << fault.what;
    ASSERT_TRUE(handicapper::ReadRaceResults(read.card, read.results, fault)) << fault.what;
}

// The first lines of --score's output, up to its table.
std::string Summary(const std::string& out) {
    return out.substr(0, out.find("RANK"));
}
// The rows of --score's table of ranks, without its heading and the intervals under them.
std::string RankRows(const std::string& out) {
    const auto heading = out.find("RANK");
    if (heading == std::string::npos) return "";
    std::string rows;
    for (auto start = out.find('\n', heading) + 1; out.compare(start, 3, "   ") == 0;) {
        const auto end = out.find('\n', start) + 1;
        if (out.compare(start, 9, "     95%:") != 0) rows += out.substr(start, end - start);
        start = end;
    }
    return rows;
}

TEST_F(CardCommandTest, ALateScratchedTopDogIsLeftOutItsBetGivenBackAndTheRaceRankedAgain) {
    // FLASH (121) would be ranked first, RAILER (70) second and WIDE BOY (64) third; FLASH did
    // not run. RAILER, now first, won and paid 5.60; WIDE BOY, now second, was second.
    dir.write("s.csv",
              kHeader + Flash("Y", "", "") + WideBoy("Y", "2", "") + Railer("Y", "1", "5.60"));

    CardResults read;
    ASSERT_NO_FATAL_FAILURE(ReadResults(dir.read("s.csv"), read));
    const handicapper::RaceResults& results = read.results;
    ASSERT_EQ(results.runners.dogs.dogCount, 2);
    EXPECT_EQ(results.runners.dogs.dog(1).name.substr(0, 8), "3 RAILER");
    EXPECT_EQ(results.finish(1).position, 1);
    EXPECT_EQ(results.finish(1).paidCents, 560);
    EXPECT_EQ(results.runners.dogs.dog(2).name.substr(0, 10), "2 WIDE BOY");
    EXPECT_EQ(results.finish(2).position, 2);
    ASSERT_EQ(results.nonRunners.size(), 1u);
    EXPECT_EQ(results.nonRunners[0]->line, 2);
    EXPECT_EQ(results.fieldSize, 2);

    // Rank 1: 1 win in 1, $2 staked, 5.60 back, +3.60, +180%; rank 2 second; no rank 3. No
    // stake on FLASH, so nothing lost on it.
    EXPECT_EQ(run({"--score", "--verbose", "s.csv"}), 0) << err;
    EXPECT_EQ(Summary(out),
              "Races with results: 1; cards without results, skipped: 0\n"
              "Listed dogs that did not run, left out and their bets given back: 1\n\n");
    EXPECT_EQ(RankRows(out),
              "   1      1     1  100.0%        1     2.00    5.60    3.60  +180.0%  *\n"
              "   2      1     0    0.0%        1     2.00    0.00   -2.00  -100.0%  *\n"
              "   3      0     0       -        0     0.00    0.00    0.00        -  *\n");
    EXPECT_TRUE(out.ends_with("Did not run, bet given back: s.csv:2 1 FLASH\n")) << out;
}

TEST_F(CardCommandTest, ResultsThatCannotBeRightAreToldAndTheCardSkipped) {
    struct Case {
        std::string dogs, told;
    } cases[] = {
        {Flash("Y", "2", "") + WideBoy("Y", "3", "") + Railer("Y", "3", ""),
         "x.csv:2: column fin: no dog has a fin of 1, so the race has no winner\n"},
        {Flash("Y", "1", "4.20") + WideBoy("Y", "1", "4.20") + Railer("Y", "1", "4.20"),
         "x.csv:4: column fin: \"1\" for a third dog: a dead heat has two winners at most\n"},
        {Flash("Y", "1", "4.20") + WideBoy("Y", "1", "") + Railer("Y", "3", ""),
         "x.csv:3: column fin: \"1\" without a paid, beside another winner: in a dead heat each "
         "winner has its own paid\n"},
        {Flash("Y", "1", "4.20") + WideBoy("Y", "2", "3.00") + Railer("Y", "3", ""),
         "x.csv:3: column fin: \"2\", but the dog has a paid: only a winner is paid\n"},
        {Flash("Y", "", "4.20") + WideBoy("Y", "1", "5.00") + Railer("Y", "2", ""),
         "x.csv:2: column fin: empty, but the dog has a paid: only a winner is paid\n"},
        {Flash("Y", "1", "4.20") + WideBoy("Y", "2", "") + Railer("Y", "4", ""),
         "x.csv:4: column fin: \"4\" is above the 3 dogs that ran\n"},
        // FLASH did not run, so two dogs ran.
        {Flash("Y", "", "") + WideBoy("Y", "1", "5.00") + Railer("Y", "3", ""),
         "x.csv:4: column fin: \"3\" is above the 2 dogs that ran\n"},
        {Flash("Y", "1", "") + WideBoy("Y", "2", "") + Railer("Y", "3", ""),
         "x.csv:2: column paid: the winner's payoff is missing\n"},
    };
    for (const Case& c : cases) {
        dir.write("x.csv", kHeader + c.dogs);
        EXPECT_EQ(run({"--score", "x.csv"}), handicapper::kCardSkipped) << c.dogs;
        EXPECT_EQ(err, c.told) << c.dogs;
        EXPECT_TRUE(out.starts_with("Races with results: 0;")) << out;
    }
}

TEST_F(CardCommandTest, ADeadHeatPaysEachWinnerItsOwnPaid) {
    // FLASH (rank 1) and WIDE BOY (rank 3) dead-heated, paying 3.20 and 5.00; RAILER third.
    dir.write("d.csv",
              kHeader + Flash("Y", "1", "3.20") + WideBoy("Y", "1", "5.00") + Railer("Y", "3", ""));
    EXPECT_EQ(run({"--score", "d.csv"}), 0) << err;
    EXPECT_EQ(RankRows(out),
              "   1      1     1  100.0%        1     2.00    3.20    1.20   +60.0%  *\n"
              "   2      1     0    0.0%        1     2.00    0.00   -2.00  -100.0%  *\n"
              "   3      1     1  100.0%        1     2.00    5.00    3.00  +150.0%  *\n");
}

TEST_F(CardCommandTest, ADogNotListedRanUnratedAndItsWinIsALossForTheListed) {
    // WIDE BOY was declined on the list but won; FLASH and RAILER, ranked 1 and 2, lost.
    CardResults read;
    ASSERT_NO_FATAL_FAILURE(ReadResults(
        kHeader + Flash("Y", "2", "") + WideBoy("N", "1", "9.00") + Railer("Y", "3", ""), read));
    EXPECT_EQ(read.results.runners.dogs.dogCount, 2);
    EXPECT_EQ(read.results.fieldSize, 3);
    EXPECT_EQ(read.results.winners, 1);
    EXPECT_EQ(read.results.finish(1).position, 2);
    EXPECT_EQ(read.results.finish(2).position, 3);
    EXPECT_TRUE(read.results.nonRunners.empty());
}

TEST_F(CardCommandTest, ACardNamedTwiceIsReadOnceHoweverItsPathIsWritten) {
    std::filesystem::create_directory(dir / "races");
    dir.write("races/x.csv", kHeader + Flash("Y", "1", "4.20") + WideBoy("Y", "2", ""));
    std::vector<std::string> arguments{"--score",
                                       "--verbose",
                                       "races/x.csv",
                                       "./races/x.csv",
                                       "races/../races/x.csv",
                                       (dir / "races/x.csv").string()};
#ifndef _WIN32
    std::filesystem::create_symlink("races/x.csv", dir / "link.csv");
    arguments.emplace_back("link.csv");
#endif
    EXPECT_EQ(run(arguments), 0) << err;
    const std::size_t again = arguments.size() - 3;
    EXPECT_EQ(Summary(out),
              "Races with results: 1; cards without results, skipped: 0\n"
              "Cards named more than once, read once: " +
                  std::to_string(again) + "\n\n");
    EXPECT_EQ(RankRows(out),
              "   1      1     1  100.0%        1     2.00    4.20    2.20  +110.0%  *\n"
              "   2      1     0    0.0%        1     2.00    0.00   -2.00  -100.0%  *\n"
              "   3      0     0       -        0     0.00    0.00    0.00        -  *\n");
    EXPECT_NE(out.find("Named again, read once: ./races/x.csv (as races/x.csv)\n"
                       "Named again, read once: races/../races/x.csv (as races/x.csv)\n"),
              std::string::npos)
        << out;
}

}  // namespace
