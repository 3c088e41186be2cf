// DOGRUN2 --score --by FACTOR on cards of hand-worked dogs: the runners grouped, in the
// factor's order, with wins, impact values and returns worked out by hand; and the figures of
// 200 races, whose intervals are known.
#include "handicapper/cards/by_factor.h"

#include <gtest/gtest.h>

#include "handicapper/cards/csv_file.h"
#include "tests/cards/card_command_fixture.h"

namespace {

using namespace cards_testing;

// Three races of FLASH (box 1, 10 days off, down in class, top kennel), RAILER (box 4, no date
// of its last race, down) and WIDE BOY (box 8, 30 days off, up, a shipper and a beaten
// favourite), ranked in that order. Race 1: FLASH wins, paying 4.20. Race 2: WIDE BOY wins,
// paying 12.60. Race 3, WIDE BOY not listed: RAILER wins, paying 7.40. Eight runs, three wins:
// every runner's strike rate is 3/8.
struct ByFactorTest : CardCommandTest {
    void SetUp() override {
        dir.write("1.csv",
                  kHeader + Flash("Y", "1", "4.20") + WideBoy("Y", "2", "") + Railer("Y", "3", ""));
        dir.write("2.csv", kHeader + Flash("Y", "3", "") + WideBoy("Y", "1", "12.60") +
                               Railer("Y", "2", ""));
        dir.write("3.csv",
                  kHeader + Flash("Y", "2", "") + WideBoy("N", "3", "") + Railer("Y", "1", "7.40"));
    }
};

TEST_F(ByFactorTest, EachFactorGroupsTheRunnersInItsOrder) {
    struct Case {
        std::string factor;
        // group, runs, wins, impact, return: of each group in order.
        std::vector<std::vector<std::string>> groups;
    } cases[] = {
        // 1 in 3 is 8/9 of 3/8, 0.89; 1 in 2 is 4/3 of it.
        {"rank",
         {{"1", "3", "1", "0.89", "-30.0"},
          {"2", "3", "1", "0.89", "23.3"},
          {"3", "2", "1", "1.33", "215.0"}}},
        {"box",
         {{"1", "3", "1", "0.89", "-30.0"},
          {"4", "3", "1", "0.89", "23.3"},
          {"8", "2", "1", "1.33", "215.0"}}},
        // 24.20 back on 16.00: +51.25%.
        {"track", {{"SARATOGA", "8", "3", "1.00", "51.3"}}},
        // Down: FLASH's and RAILER's 6 runs, 2 wins, 11.60 back on 12.00.
        {"class_change", {{"down", "6", "2", "0.89", "-3.3"}, {"up", "2", "1", "1.33", "215.0"}}},
        {"layoff",
         {{"8-13", "3", "1", "0.89", "-30.0"},
          {"21-41", "2", "1", "1.33", "215.0"},
          {"not entered", "3", "1", "0.89", "23.3"}}},
        {"shipper", {{"Y", "2", "1", "1.33", "215.0"}, {"N", "6", "2", "0.89", "-3.3"}}},
        {"beaten_favorite", {{"Y", "2", "1", "1.33", "215.0"}, {"N", "6", "2", "0.89", "-3.3"}}},
        // Not top kennel: 20.00 back on 10.00.
        {"top_kennel", {{"Y", "3", "1", "0.89", "-30.0"}, {"N", "5", "2", "1.07", "100.0"}}},
        {"odds", {{"no odds", "8", "3", "1.00", "51.3"}}},
        {"month", {{"2026-12", "8", "3", "1.00", "51.3"}}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(run({"--score", "--by", c.factor, "--csv", "1.csv", "2.csv", "3.csv"}), 0) << err;
        const auto table = handicapper::ReadCsv(out);
        ASSERT_EQ(table.records.size(), c.groups.size() + 1) << out;
        for (std::size_t g = 0; g < c.groups.size(); ++g) {
            const auto& f = table.records[g + 1].fields;
            EXPECT_EQ(f[0], c.factor);
            EXPECT_EQ((std::vector<std::string>{std::string(f[1]), std::string(f[2]), std::string(f[3]),
                                                std::string(f[7]), std::string(f[10])}),
                      c.groups[g])
                << c.factor << " group " << g;
        }
    }
}

TEST_F(ByFactorTest, ATableOfGroupsWithTheirIntervalsUnderThem) {
    EXPECT_EQ(run({"--score", "--by", "box", "1.csv", "2.csv", "3.csv"}), 0) << err;
    EXPECT_EQ(out,
              "Races with results: 3; cards without results, skipped: 0\n"
              "\n"
              "BOX   RUNS   WINS  STRIKE  IMPACT   RETURN\n"
              "1        3      1   33.3%    0.89   -30.0%  *\n"
              "      95%:      6.1-79.2%  -100.0 to +107.2%\n"
              "4        3      1   33.3%    0.89   +23.3%  *\n"
              "      95%:      6.1-79.2%  -100.0 to +265.1%\n"
              "8        2      1   50.0%    1.33  +215.0%  *\n"
              "      95%:      9.5-90.5%  -100.0 to +832.4%\n"
              "\n"
              "Under each row, the 95% intervals of its strike rate and of its return. IMPACT is\n"
              "its strike rate over that of all runners; RETURN is of a $2 win bet on each of its\n"
              "dogs.\n"
              "* Fewer than 30 runs: too few to judge.\n");
    // The same as CSV, and no group too few when the user asks for fewer runs.
    EXPECT_EQ(
        run({"--score", "--by", "box", "--csv", "--min-runs", "3", "1.csv", "2.csv", "3.csv"}), 0);
    EXPECT_EQ(out,
              "factor,group,runs,wins,strike,strike_low,strike_high,impact,stake,back,return,"
              "return_low,return_high,runs_with_odds,a_e,archie,archie_p,too_few\r\n"
              "box,1,3,1,33.3,6.1,79.2,0.89,6.00,4.20,-30.0,-100.0,107.2,0,,,,N\r\n"
              "box,4,3,1,33.3,6.1,79.2,0.89,6.00,7.40,23.3,-100.0,265.1,0,,,,N\r\n"
              "box,8,2,1,50.0,9.5,90.5,1.33,4.00,12.60,215.0,-100.0,832.4,0,,,,Y\r\n");
}

TEST_F(ByFactorTest, UsageErrors) {
    for (const auto& arguments : {std::vector<std::string>{"--score", "--by", "colour", "1.csv"},
                                  {"--score", "1.csv", "--by"},
                                  {"--score", "--csv", "1.csv"},
                                  {"--score", "--min-runs", "many", "1.csv"}}) {
        EXPECT_EQ(run(arguments), handicapper::kUsageError) << arguments[2];
        EXPECT_EQ(out, "");
    }
}

// The top-rated dog of 200 races of two: 62 wins, 60 paying $6.62 and 2 paying $6.70, $410.60
// back on $400. Its strike rate is 25.0% to 37.7%, its return of +2.65% (shown +2.7%) anything
// from -18.6% to +23.9%. The second-rated won the other 138 at $4.00: 69.0%, from 62.3% to 75.0%;
// returns of +1 and -1 a dollar, mean +0.38, sd 0.9273, so +25.1% to +50.9%. Both ran in the first
// three every time: 200 of 200 is 98.1% (200 / (200 + 1.96^2)) to 100%.
TEST_F(CardCommandTest, TheIntervalsOfTwoHundredRaces) {
    std::vector<std::string> arguments{"--score"};
    for (int race = 0; race < 200; ++race) {
        const std::string name = std::to_string(race) + ".csv";
        const bool first = race < 62;
        dir.write(name,
                  kHeader +
                      Flash("Y", first ? "1" : "2", first ? (race < 60 ? "6.62" : "6.70") : "") +
                      Railer("Y", first ? "2" : "1", first ? "" : "4.00"));
        arguments.push_back(name);
    }
    ASSERT_EQ(run(arguments), 0) << err;
    EXPECT_EQ(out.substr(out.find("RANK")),
              "RANK  RACES  WINS  STRIKE  FIRST 3  STAKE $  BACK $   NET $   RETURN\n"
              "   1    200    62   31.0%      200   400.00  410.60   10.60    +2.7%\n"
              "     95%:       25.0-37.7%  100.0% 98.1-100.0%         -18.6 to +23.9%\n"
              "   2    200   138   69.0%      200   400.00  552.00  152.00   +38.0%\n"
              "     95%:       62.3-75.0%  100.0% 98.1-100.0%         +25.1 to +50.9%\n"
              "   3      0     0       -        0     0.00    0.00    0.00        -  *\n"
              "     95%:                -                   -                       -\n"
              "\n"
              "Under each rank, the 95% intervals: of the strike rate; of the rate of finishes in\n"
              "the first three, after that rate; of the return on stake.\n"
              "* Fewer than 30 races: too few to judge.\n");
    arguments.insert(arguments.begin() + 1, {"--min-runs", "201"});
    ASSERT_EQ(run(arguments), 0) << err;
    EXPECT_NE(out.find("+2.7%  *\n"), std::string::npos) << out;
    EXPECT_NE(out.find("* Fewer than 201 races: too few to judge.\n"), std::string::npos) << out;
}

// The three races with the board's odds. Race 1: FLASH evens (won, 4.00), WIDE BOY 3-1, RAILER
// 4-1. Race 2: FLASH evens, WIDE BOY 2-1 (won, 6.00), RAILER 10-1. Race 3: FLASH 4-5, RAILER
// 2-1 (won, 6.00). The board expected 1 / decimal odds of each: 1/2, 1/4, 1/5; 1/2, 1/3, 1/11;
// 5/9, 1/3.
struct AgainstTheBoardTest : CardCommandTest {
    static std::string WithOdds(std::string row, const std::string& odds) {
        return row.insert(row.size() - 1, "," + odds);
    }
    void SetUp() override {
        const std::string header = kHeader.substr(0, kHeader.size() - 1) + ",odds\n";
        dir.write("1.csv", header + WithOdds(Flash("Y", "1", "4.00"), "1-1") +
                               WithOdds(WideBoy("Y", "2", ""), "3-1") +
                               WithOdds(Railer("Y", "3", ""), "4-1"));
        dir.write("2.csv", header + WithOdds(Flash("Y", "3", ""), "EVENS") +
                               WithOdds(WideBoy("Y", "1", "6.00"), "2-1") +
                               WithOdds(Railer("Y", "2", ""), "10-1"));
        dir.write("3.csv", header + WithOdds(Flash("Y", "2", ""), "4-5") +
                               WithOdds(WideBoy("N", "3", ""), "") +
                               WithOdds(Railer("Y", "1", "6.00"), "2-1"));
    }
    // The CSV's rows without its header, each cut to the columns named by their places.
    std::vector<std::vector<std::string>> rows(const std::vector<std::size_t>& columns) const {
        std::vector<std::vector<std::string>> rows;
        const auto table = handicapper::ReadCsv(out);
        for (std::size_t r = 1; r < table.records.size(); ++r) {
            rows.emplace_back();
            for (const std::size_t c : columns) rows.back().emplace_back(table.records[r].fields[c]);
        }
        return rows;
    }
};

// A/E = W / E; the chi-square N (W - E)^2 / (E (N - E)). IMPACT of 2-1: 2 of 2 over 3 of 8. Below
// evens, 0 of 5/9: 1.25, p 0.2636. Evens: 1 of 1, A/E 1, 0. 2-1: 2 of 2/3, A/E 3, 2 (4/3)^2 / (2/3
// x 4/3) = 4.00, p 0.0455. 3-1 and 4-1: 0 of 0.45, 2 x 0.45 / 1.55 = 0.58, p 0.4461. 10-1: 0 of
// 1/11, 0.10, p 0.7518.
TEST_F(AgainstTheBoardTest, ByOddsTheWinsAgainstThoseTheBoardExpected) {
    ASSERT_EQ(run({"--score", "--by", "odds", "--csv", "1.csv", "2.csv", "3.csv"}), 0) << err;
    EXPECT_EQ(rows({1, 2, 3, 13, 14, 15, 16}),
              (std::vector<std::vector<std::string>>{
                  {"<1-1", "1", "0", "1", "0.00", "1.25", "0.2636"},
                  {"1-1 to <2-1", "2", "1", "2", "1.00", "0.00", "1.0000"},
                  {"2-1 to <3-1", "2", "2", "2", "3.00", "4.00", "0.0455"},
                  {"3-1 to <5-1", "2", "0", "2", "0.00", "0.58", "0.4461"},
                  {"8-1 to <13-1", "1", "0", "1", "0.00", "0.10", "0.7518"}}))
        << out;
    ASSERT_EQ(run({"--score", "--by", "odds", "1.csv", "2.csv", "3.csv"}), 0) << err;
    EXPECT_NE(out.find("ODDS           RUNS   WINS  STRIKE  IMPACT   RETURN    A/E  ARCHIE\n"
                       "<1-1              1      0    0.0%    0.00  -100.0%   0.00    1.25  *\n"
                       "               95%:      0.0-79.3%                -        p 0.264\n"
                       "1-1 to <2-1       2      1   50.0%    1.33    +0.0%   1.00    0.00  *\n"
                       "               95%:      9.5-90.5%  -100.0 to +196.0%      p 1.000\n"
                       "2-1 to <3-1       2      2  100.0%    2.67  +200.0%   3.00    4.00  *\n"
                       "               95%:    34.2-100.0%  +200.0 to +200.0%      p 0.046\n"),
              std::string::npos)
        << out;
}

// At beta 0.035 the chances of 121, 70 and 64 are .767, .129 and .104, of 121 and 70 alone .856
// and .144. FLASH's edges: .767 x 2 - 1 = +53% at evens, .856 x 1.8 - 1 = +54% at 4-5; RAILER's
// .129 x 11 - 1 = +42% at 10-1 in race 2; every other edge is below 0. So four overlays: FLASH
// won race 1 (4.00), RAILER was second: 4.00 back on 8.00, -50%. Every dog: 16.00 on 16.00.
TEST_F(AgainstTheBoardTest, OverlaysBesideEveryDogAndTheTopRanked) {
    ASSERT_EQ(run({"--score", "--overlays", "--csv", "1.csv", "2.csv", "3.csv"}), 0) << err;
    EXPECT_EQ(rows({0, 1, 2, 3, 9, 10}), (std::vector<std::vector<std::string>>{
                                             {"bets", "every dog", "8", "3", "16.00", "0.0"},
                                             {"bets", "top-ranked", "3", "1", "4.00", "-33.3"},
                                             {"bets", "overlays", "4", "1", "4.00", "-50.0"}}))
        << out;
    // At a threshold of 45% RAILER is no overlay; at beta 0 every dog has its share, and only
    // the board's long prices are overlays: WIDE BOY at 3-1 (1/3 x 4 - 1 = +33%), RAILER at
    // 4-1 and 10-1, and at 2-1 (1/2 x 3 - 1 = +50%) in race 3, which it won.
    ASSERT_EQ(run({"--score", "--overlays", "--overlay", "45", "--csv", "1.csv", "2.csv", "3.csv"}),
              0);
    EXPECT_EQ(rows({1, 2, 3}).back(), (std::vector<std::string>{"overlays", "3", "1"}));
    ASSERT_EQ(run({"--score", "--overlays", "--beta", "0", "--csv", "1.csv", "2.csv", "3.csv"}), 0);
    EXPECT_EQ(rows({1, 2, 3}).back(), (std::vector<std::string>{"overlays", "4", "1"}));

    ASSERT_EQ(run({"--score", "--overlays", "1.csv", "2.csv", "3.csv"}), 0) << err;
    EXPECT_NE(out.find("Overlays: an edge of 20% or more at the board's odds.\n"
                       "Win chances at beta 0.035, default.\n"
                       "Runs at known odds: 8 of 8.\n\nBETS ON"),
              std::string::npos)
        << out;
}

}  // namespace
