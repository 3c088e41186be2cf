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
    EXPECT_EQ(out,
              "Races with results: 3; cards without results, skipped: 1; cards at fault, skipped: "
              "1\n"
              "\n"
              "RANK  RACES  WINS  STRIKE  FIRST 3  STAKE $  BACK $   NET $   RETURN\n"
              "   1      3     1   33.3%        3     6.00    4.20   -1.80   -30.0%\n"
              "   2      3     1   33.3%        3     6.00    7.40    1.40   +23.3%\n"
              "   3      2     1   50.0%        2     4.00   12.60    8.60  +215.0%\n");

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

// With every card refused the summary says so, rather than a table of zeros alone.
TEST_F(CardCommandTest, ScoreCountsTheCardsThatCouldNotBeRead) {
    dir.write("bad.csv", "track\n");
    dir.write("won.csv", kHeader + Flash("Y", "1", "4.20"));
    EXPECT_EQ(run({"--score", "bad.csv", "missing.csv"}), 1);
    EXPECT_TRUE(out.starts_with(
        "Races with results: 0; cards without results, skipped: 0; cards at fault, skipped: 2\n"))
        << out;
    EXPECT_EQ(run({"--score", "won.csv"}), 0);
    EXPECT_TRUE(out.starts_with("Races with results: 1; cards without results, skipped: 0\n"))
        << out;
}

// A spreadsheet's lock file beside an open card, which races/*.csv names too.
TEST_F(CardCommandTest, LockFilesOfASpreadsheetAreSkippedWithANoteUnderVerbose) {
    const std::string card = kHeader + Flash("Y", "1", "4.20");
    dir.write("2026-12-24 SARATOGA.csv", card);
    dir.write("~$2026-12-24 SARATOGA.csv", "\x01binary");
    dir.write(".~lock.2026-12-24 SARATOGA.csv#", ",ann,host,24.12.2026 20:00,file:///x;");
    const std::vector<std::string> names = {"~$2026-12-24 SARATOGA.csv", "2026-12-24 SARATOGA.csv",
                                            ".~lock.2026-12-24 SARATOGA.csv#"};
    for (const char* command : {"--rate", "--score"}) {
        std::vector<std::string> args = names;
        args.insert(args.begin(), command);
        EXPECT_EQ(run(args), 0) << command;
        EXPECT_EQ(err, "") << command;
        const std::string quiet = out;
        args.push_back("--verbose");
        EXPECT_EQ(run(args), 0) << command;
        EXPECT_EQ(err,
                  "~$2026-12-24 SARATOGA.csv: a spreadsheet's lock file, skipped\n"
                  ".~lock.2026-12-24 SARATOGA.csv#: a spreadsheet's lock file, skipped\n");
        EXPECT_EQ(out, quiet) << command;
    }
    EXPECT_EQ(run({"--score", "races/~$x.csv", "2026-12-24 SARATOGA.csv"}), 0) << "in a folder";
    EXPECT_TRUE(out.starts_with("Races with results: 1; cards without results, skipped: 0\n"));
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
    const std::pair<std::vector<std::string>, std::string> withoutCards[] = {
        {{"--rate"}, "--rate"},
        {{"--score", "--verbose"}, "--score"},
        {{"--csv", "--rate"}, "--rate"}};
    for (const auto& [arguments, command] : withoutCards) {
        EXPECT_EQ(run(arguments), 2) << command;
        EXPECT_EQ(err, "DOGRUN2: " + command + " needs one or more card files\n" +
                           "Try \"DOGRUN2 --help\".\n");
        EXPECT_EQ(out, "");
    }
    // An option of the other command.
    EXPECT_EQ(pc::ParseCommandLine({"c.csv", "--csv", "--score"}, handicapper::kCardOptions).fault,
              "unknown option \"--csv\" for --score");
    // After "--" a name is a card even when it looks like an option.
    dir.write("--csv", kHeader + Flash("Y", "", ""));
    EXPECT_EQ(run({"--rate", "--", "--csv"}), 0) << err;
    EXPECT_NE(out.find("--csv\nTRACK: SARATOGA"), std::string::npos) << out;
}

}  // namespace
