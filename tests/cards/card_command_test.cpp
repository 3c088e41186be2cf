// DOGRUN2 --rate and --score on cards of hand-worked dogs, with their figures worked out by
// hand; cards at fault are told and skipped, the others still rated.
#include "handicapper/cards/card_command.h"

#include <gtest/gtest.h>

#include <optional>

#include "handicapper/cards/csv_file.h"
#include "tests/support/temp_dir.h"

namespace {

const std::string kHeader =
    "track,date,description,dog,last_time,last_class,class_tonight,box,rail,wide,turn1,turn2,"
    "turn3,turn4,beaten_favorite,top_kennel,last_raced,first_at_track,listed,rating,fin,paid\n";
const std::string kRace = "SARATOGA,2026-12-24,FIFTH RACE 5/16 MILE,";

// The worked example: speed +7, class 2 to 3 +10, box 1 +5, two rail remarks in group A
// +20 +6, turns 1 2 3 5 +18, top kennel +5: 121. Ten days off, down in class.
std::string Flash(const std::string& listed, const std::string& fin, const std::string& paid) {
    return kRace + "1 FLASH,31.50,2,3,1,2,0,1,2,3,5,N,Y,2026-12-14,N," + listed + ",," + fin + "," +
           paid + "\n";
}
// 46.50: INT(46 - 46.505) is -1, INT(-0.5) -1; class 3 to 2, up, -10; box 8 +5; group D with
// one wide remark and no rail +10; turns 9 9 9 1 drop a 9, 19, +5; beaten favourite +5: 64.
// Thirty days off, up in class, a shipper.
std::string WideBoy(const std::string& listed, const std::string& fin, const std::string& paid) {
    return kRace + "2 WIDE BOY,46.50,3,2,8,0,1,9,9,9,1,Y,N,2026-11-24,Y," + listed + ",," + fin +
           "," + paid + "\n";
}
// 59.99 -7; class 1 to 3, 15 points down, +25; box 4 no bonus; group B, two wide remarks and
// no rail: only I < O, -10; turns 4 4 4 4 +12: 70. No last-race date, so no layoff.
std::string Railer(const std::string& listed, const std::string& fin, const std::string& paid) {
    return kRace + "3 RAILER,59.99,1,3,4,0,2,4,4,4,4,N,N,,N," + listed + ",," + fin + "," + paid +
           "\n";
}

struct CardCommandTest : ::testing::Test {
    testing_support::TempDir dir;
    std::string out, err;
    std::string both;  // out and err as they came, err's lines marked
    // The bytes that standard output takes before it fails, when it does.
    std::optional<std::size_t> outputRoom;

    int run(const std::vector<std::string>& arguments) {
        out.clear();
        err.clear();
        both.clear();
        const handicapper::CommandOutput output{
            [&](std::string_view text, std::string& why) {
                if (outputRoom && text.size() > *outputRoom - out.size()) {
                    why = "No space left on device";
                    return false;
                }
                out += text;
                both += text;
                return true;
            },
            [&](std::string_view text) {
                err += text;
                both += "err: " + std::string(text);
            }};
        return handicapper::RunCardCommand(arguments, pc::Files(dir.path()), output);
    }
};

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

// A race whose date was left at the forms' 10/01/87 has no day to count layoffs from, as on the
// rating screen: FLASH's last race of 12/14/26 is no layoff of -14,319 days.
TEST_F(CardCommandTest, ARaceWithoutItsDateHasNoLayoffs) {
    std::string flash = Flash("Y", "", "");
    flash.replace(flash.find("2026-12-24"), 10, "1987-10-01");
    dir.write("race.csv", kHeader + flash);
    ASSERT_EQ(run({"--rate", "--csv", "race.csv"}), 0) << err;
    const auto table = handicapper::ReadCsv(out);
    ASSERT_EQ(table.records.size(), 2u) << out;
    EXPECT_EQ(table.records[1].fields[2], "1 FLASH");
    EXPECT_EQ(table.records[1].fields[12], "") << out;
}

TEST_F(CardCommandTest, ScoreOfTheFirstThreeByRating) {
    // Ranked FLASH, RAILER, WIDE BOY wherever all three are listed.
    dir.write("1.csv",
              kHeader + Flash("Y", "1", "4.20") + WideBoy("Y", "2", "") + Railer("Y", "5", ""));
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
    // Rank 2: fifth, second, won race 3 (7.40): 1 in 3, 2 in the first three, +1.40, +23.3%.
    // Rank 3: second in race 1, won race 2 (12.60): 1 in 2, $4 staked, +8.60, +215%.
    EXPECT_EQ(out,
              "Races with results: 3; cards without results, skipped: 1\n"
              "\n"
              "RANK  RACES  WINS  STRIKE  FIRST 3  STAKE $  BACK $   NET $   RETURN\n"
              "   1      3     1   33.3%        3     6.00    4.20   -1.80   -30.0%\n"
              "   2      3     1   33.3%        2     6.00    7.40    1.40   +23.3%\n"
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

}  // namespace
