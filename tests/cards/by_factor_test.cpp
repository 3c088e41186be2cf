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
        {"month", {{"2026-12", "8", "3", "1.00", "51.3"}}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(run({"--score", "--by", c.factor, "--csv", "1.csv", "2.csv", "3.csv"}), 0) << err;
        const auto table = handicapper::ReadCsv(out);
        ASSERT_EQ(table.records.size(), c.groups.size() + 1) << out;
        for (std::size_t g = 0; g < c.groups.size(); ++g) {
            const auto& f = table.records[g + 1].fields;
            EXPECT_EQ(f[0], c.factor);
            EXPECT_EQ((std::vector<std::string>{f[1], f[2], f[3], f[7], f[10]}), c.groups[g])
                << c.factor << " group " << g;
        }
    }
}

TEST_F(ByFactorTest, ATableOfGroupsWithTheirIntervalsUnderThem) {
    EXPECT_EQ(run({"--score", "--by", "box", "1.csv", "2.csv", "3.csv"}), 0) << err;
    EXPECT_EQ(
        out,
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
        "Under each group, the 95% intervals of its strike rate and of its return. IMPACT is\n"
        "the group's strike rate over that of all runners; RETURN is of a $2 win bet on every\n"
        "dog of the group.\n"
        "* Fewer than 30 runs: too few to judge.\n");
    // The same as CSV, and no group too few when the user asks for fewer runs.
    EXPECT_EQ(
        run({"--score", "--by", "box", "--csv", "--min-runs", "3", "1.csv", "2.csv", "3.csv"}), 0);
    EXPECT_EQ(out,
              "factor,group,runs,wins,strike,strike_low,strike_high,impact,stake,back,return,"
              "return_low,return_high,too_few\r\n"
              "box,1,3,1,33.3,6.1,79.2,0.89,6.00,4.20,-30.0,-100.0,107.2,N\r\n"
              "box,4,3,1,33.3,6.1,79.2,0.89,6.00,7.40,23.3,-100.0,265.1,N\r\n"
              "box,8,2,1,50.0,9.5,90.5,1.33,4.00,12.60,215.0,-100.0,832.4,Y\r\n");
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
// from -18.6% to +23.9%. The second-rated won the other 138 at $4.00: 69.0%, from 62.3% to 75.0%; returns
// of +1 and -1 a dollar, mean +0.38, sd 0.9273, so +25.1% to +50.9%. Both ran in the first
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

}  // namespace
