// DOGRUN2 --rate and --score on cards of hand-worked dogs, with their figures worked out by
// hand; cards at fault are told and skipped, the others still rated.
#include "handicapper/cards/card_command.h"

#include <gtest/gtest.h>

#include "handicapper/cards/csv_file.h"
#include "tests/cards/card_command_fixture.h"

namespace {

using namespace cards_testing;

TEST_F(CardCommandTest, RateShowsEveryPartOfEachRatingAndTheListedDogsRanked) {
    dir.write("race.csv", kHeader + Flash("Y", "", "") + WideBoy("Y", "", "") + kRace +
                              "4 SCRATCHED,30.00,1,1,1,0,0,1,1,1,1,N,N,,N,N,,," + "\n" +
                              Railer("Y", "", ""));
    EXPECT_EQ(run({"--rate", "race.csv"}), 0) << err;
    EXPECT_EQ(err, "");
    EXPECT_EQ(out,
              "race.csv\n"
              "TRACK: SARATOGA   DATE: 12/24/26\n"
              "FIFTH RACE 5/16 MILE\n"
              "RANK  DOG                            RATING  LAYOFF  CLASS  SHIP\n"
              "   1  1 FLASH                           121      10      D\n"
              "      base           50  speed        +7  class           +10  box         +5\n"
              "      running style +26  early speed +18  beaten favorite   0  top kennel  +5\n"
              "   2  3 RAILER                           70              D\n"
              "      base           50  speed        -7  class           +25  box          0\n"
              "      running style -10  early speed +12  beaten favorite   0  top kennel   0\n"
              "   3  2 WIDE BOY                         64      30      U     Y\n"
              "      base           50  speed        -1  class           -10  box         +5\n"
              "      running style +10  early speed  +5  beaten favorite  +5  top kennel   0\n"
              "\n");
}

TEST_F(CardCommandTest, RateAsOneCsvTableWhosePartsAddUpToTheRating) {
    dir.write("a b.csv", kHeader + Flash("Y", "", "") + WideBoy("Y", "", ""));
    dir.write("c.csv", kHeader + Railer("Y", "", ""));
    ASSERT_EQ(run({"--rate", "--csv", "a b.csv", "c.csv"}), 0) << err;

    const auto table = handicapper::ReadCsv(out);
    ASSERT_EQ(table.errorLine, 0) << table.error;
    ASSERT_EQ(table.records.size(), 4u) << out;
    EXPECT_EQ(table.records[0].fields,
              (std::vector<std::string>{"card", "rank", "dog", "rating", "base", "speed", "class",
                                        "box", "style", "early_speed", "beaten_favorite",
                                        "top_kennel", "layoff", "class_change", "shipper"}));
    EXPECT_EQ(table.records[1].fields,
              (std::vector<std::string>{"a b.csv", "1", "1 FLASH", "121", "50", "7", "10", "5",
                                        "26", "18", "0", "5", "10", "D", "N"}));
    EXPECT_EQ(table.records[2].fields,
              (std::vector<std::string>{"a b.csv", "2", "2 WIDE BOY", "64", "50", "-1", "-10", "5",
                                        "10", "5", "5", "0", "30", "U", "Y"}));
    EXPECT_EQ(table.records[3].fields,
              (std::vector<std::string>{"c.csv", "1", "3 RAILER", "70", "50", "-7", "25", "0",
                                        "-10", "12", "0", "0", "", "D", "N"}));
    for (std::size_t r = 1; r < table.records.size(); ++r) {
        int sum = 0;
        for (std::size_t f = 4; f <= 11; ++f) sum += std::stoi(table.records[r].fields[f]);
        EXPECT_EQ(std::to_string(sum), table.records[r].fields[3]) << "row " << r;
    }
}

TEST_F(CardCommandTest, ScoreOfTheFirstThreeByRating) {
    // Ranked FLASH, RAILER, WIDE BOY wherever all three are listed.
    dir.write("1.csv",
              kHeader + Flash("Y", "1", "4.20") + WideBoy("Y", "2", "") + Railer("Y", "3", ""));
    dir.write("2.csv",
              kHeader + Flash("Y", "3", "") + WideBoy("Y", "1", "$12.60") + Railer("Y", "2", ""));
    // WIDE BOY declined: no third-ranked dog in this race.
    dir.write("3.csv",
              kHeader + Flash("Y", "2", "") + WideBoy("N", "3", "") + Railer("Y", "1", "7.40"));
    dir.write("4.csv", kHeader + Flash("Y", "", "") + Railer("Y", "", ""));
    dir.write("bad.csv", kHeader + Flash("Y", "1", ""));
    EXPECT_EQ(run({"--score", "1.csv", "2.csv", "3.csv", "4.csv", "bad.csv"}), 1);
    EXPECT_EQ(err, "bad.csv:2: column paid: the winner's payoff is missing\n");
    // Rank 1: won race 1 (4.20), third in race 2, second in race 3: 1 win in 3, 3 in the first
    // three, $6 staked, 4.20 back, -1.80, -30%.
    // Rank 2: third, second, won race 3 (7.40): 1 in 3, 3 in the first three, +1.40, +23.3%.
    // Rank 3: second in race 1, won race 2 (12.60): 1 in 2, $4 staked, +8.60, +215%.
    // Their strike rates of 1 in 3 are anything from 6.1% to 79.2%, of 1 in 2 from 9.5% to
    // 90.5%; 3 of 3 in the first three from 43.9% (3 / (3 + 1.96^2)). Rank 1's returns of
    // +1.10, -1 and -1 a dollar: mean -0.30, sd 1.2124, half 1.96 x 1.2124 / root 3 = 1.372,
    // so from -167.2% (no return is below -100%) to +107.2%. Rank 3's +5.30 and -1: sd 4.4548,
    // half 6.174, up to +832.4%. None has the 30 races to judge by.
    EXPECT_EQ(out,
              "Races with results: 3; cards without results, skipped: 1\n"
              "\n"
              "RANK  RACES  WINS  STRIKE  FIRST 3  STAKE $  BACK $   NET $   RETURN\n"
              "   1      3     1   33.3%        3     6.00    4.20   -1.80   -30.0%  *\n"
              "     95%:        6.1-79.2%  100.0% 43.9-100.0%       -100.0 to +107.2%\n"
              "   2      3     1   33.3%        3     6.00    7.40    1.40   +23.3%  *\n"
              "     95%:        6.1-79.2%  100.0% 43.9-100.0%       -100.0 to +265.1%\n"
              "   3      2     1   50.0%        2     4.00   12.60    8.60  +215.0%  *\n"
              "     95%:        9.5-90.5%  100.0% 34.2-100.0%       -100.0 to +832.4%\n"
              "\n"
              "Under each rank, the 95% intervals: of the strike rate; of the rate of finishes in\n"
              "the first three, after that rate; of the return on stake.\n"
              "* Fewer than 30 races: too few to judge.\n");

    EXPECT_EQ(run({"--score", "--verbose", "4.csv", "3.csv"}), 0) << err;
    EXPECT_TRUE(out.ends_with("No results, skipped: 4.csv\n")) << out;
}

TEST_F(CardCommandTest, ACardAtFaultIsToldInItsPlaceAndSkippedAndTheOthersRated) {
    dir.write("good.csv", kHeader + Flash("Y", "", ""));
    dir.write("bad.csv", kHeader + kRace + "1 FLASH,31.50,2,3,10,2,0,1,2,3,5,N,Y,,N,Y,,,\n");
    EXPECT_EQ(run({"--rate", "--csv", "good.csv", "bad.csv", "missing.csv", "good.csv"}), 1);
    const std::string row = "good.csv,1,1 FLASH,121,50,7,10,5,26,18,0,5,10,D,N\r\n";
    EXPECT_EQ(both,
              "card,rank,dog,rating,base,speed,class,box,style,early_speed,beaten_favorite,"
              "top_kennel,layoff,class_change,shipper\r\n" +
                  row +
                  "err: bad.csv:2: column box: \"10\" is above the maximum of 9\n"
                  "err: missing.csv: cannot be read: No such file or directory\n" +
                  row);
}

TEST_F(CardCommandTest, OutputThatCannotBeWrittenStopsTheCommandWithItsOwnStatus) {
    dir.write("good.csv", kHeader + Flash("Y", "", ""));
    dir.write("bad.csv", "track\n");
    const std::string told = "DOGRUN2: the output could not be written: No space left on device\n";
    outputRoom = 0;
    EXPECT_EQ(run({"--score", "good.csv"}), handicapper::kOutputFailed);
    EXPECT_EQ(err, told);
    // Room for the first card's text only: the cards after it are not read.
    dir.write("race.csv", kHeader + Flash("Y", "", ""));
    outputRoom.reset();
    EXPECT_EQ(run({"--rate", "race.csv"}), 0);
    outputRoom = out.size();
    EXPECT_EQ(run({"--rate", "race.csv", "good.csv", "bad.csv"}), handicapper::kOutputFailed);
    EXPECT_EQ(err, told);
}

TEST_F(CardCommandTest, UsageErrors) {
    dir.write("c.csv", kHeader + Flash("Y", "", ""));
    for (const auto& arguments : {std::vector<std::string>{"--rate"},
                                  {"--score", "--verbose"},
                                  {"--rate", "--verbose", "c.csv"},
                                  {"--score", "--csv", "c.csv"}}) {
        EXPECT_EQ(run(arguments), 2) << arguments.back();
        EXPECT_TRUE(err.ends_with("Try \"DOGRUN2 --help\".\n")) << err;
        EXPECT_EQ(out, "");
    }
    // After "--" a name is a card even when it looks like an option.
    dir.write("--csv", kHeader + Flash("Y", "", ""));
    EXPECT_EQ(run({"--rate", "--", "--csv"}), 0) << err;
}

// A printer that keeps its copies, or fails each with the reason given; the real printers are
// tested on a print server of the test's own.
struct KeptCopies : pc::Printer {
    std::string fault;
    std::vector<std::string> titles, copies;
    pc::PrintResult print(std::string_view title, std::string_view bytes) override {
        if (!fault.empty()) return {false, "", fault};
        titles.emplace_back(title);
        copies.emplace_back(bytes);
        return {true, "Printed on KEPT", ""};
    }
};

TEST_F(CardCommandTest, ReportGoesToTheOutputOrToThePrinterWhoseFaultIsItsOwnStatus) {
    dir.write("race.csv", kHeader + Flash("Y", "", "") + WideBoy("Y", "", ""));
    ASSERT_EQ(run({"--report", "race.csv"}), handicapper::kAllCardsRead) << err;
    const std::string copy = out;
    EXPECT_TRUE(copy.starts_with("\r\n\r\n\r\n    ====")) << copy;
    EXPECT_TRUE(copy.ends_with("\f\r\n")) << copy;

    KeptCopies kept;
    printer = &kept;
    EXPECT_EQ(run({"--report", "--print", "race.csv"}), handicapper::kAllCardsRead) << err;
    EXPECT_EQ(out, "race.csv: Printed on KEPT\n");
    EXPECT_EQ(kept.copies, std::vector<std::string>{copy});
    EXPECT_EQ(kept.titles, std::vector<std::string>{"Handicapper Rating Report"});

    kept.fault = "The printer is out of paper.";
    EXPECT_EQ(run({"--report", "race.csv", "--print"}), handicapper::kPrintFailed);
    EXPECT_EQ(out, "");
    EXPECT_EQ(err, "DOGRUN2: race.csv was not printed: The printer is out of paper.\n");

    dir.write("bad.csv", kHeader + kRace + "1 FLASH,31.50,2,3,10,2,0,1,2,3,5,N,Y,,N,Y,,,\n");
    EXPECT_EQ(run({"--report", "--print", "bad.csv"}), handicapper::kCardSkipped);
    EXPECT_EQ(err, "bad.csv:2: column box: \"10\" is above the maximum of 9\n");
    EXPECT_EQ(kept.copies.size(), 1u);
    for (const auto& arguments : {std::vector<std::string>{"--report"},
                                  {"--report", "race.csv", "bad.csv"},
                                  {"--report", "--csv", "race.csv"}})
        EXPECT_EQ(run(arguments), handicapper::kUsageError) << arguments.back();
}

}  // namespace
