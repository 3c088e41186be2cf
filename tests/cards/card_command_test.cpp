// DOGRUN2 --rate and --score on cards of hand-worked dogs, with their figures worked out by
// hand; cards at fault are told and skipped, the others still rated.
#include "handicapper/cards/card_command.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>

#include "handicapper/cards/csv_file.h"
#include "tests/cards/card_command_fixture.h"
#include "tests/cards/generated_cards.h"

namespace {

using namespace cards_testing;

TEST_F(CardCommandTest, RateShowsEveryPartOfEachRatingAndTheListedDogsRanked) {
    dir.write("race.csv", kHeader + Flash("Y", "", "") + WideBoy("Y", "", "") + kRace +
                              "4 SCRATCHED,30.00,1,1,1,0,0,1,1,1,1,N,N,,N,N,,," + "\n" +
                              Railer("Y", "", ""));
    EXPECT_EQ(run({"--rate", "race.csv"}), 0) << err;
    EXPECT_EQ(err, "");
    // At beta .035 the weights exp(.035 (r - 121)) of 121, 70 and 64 are 1, .1678 and
    // .1360, summing to 1.3038: chances .7670, .1287 and .1043, fair odds .30, 6.77 and 8.59
    // to 1 (1-5, 6-1 and 8-1 on the board's steps), fair $2 prices 2 / p.
    EXPECT_EQ(out,
              "Win chances at beta 0.035, default\n"
              "Overlay (*): an edge of 20% or more at the board's odds\n"
              "\n"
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
              "RANK  DOG                             WIN%  FAIR  FAIR $2  BOARD     EDGE\n"
              "   1  1 FLASH                         76.7   1-5     2.61\n"
              "   2  3 RAILER                        12.9   6-1    15.54\n"
              "   3  2 WIDE BOY                      10.4   8-1    19.17\n"
              "\n");
}

TEST_F(CardCommandTest, RateAsOneCsvTableWhosePartsAddUpToTheRating) {
    dir.write("a b.csv", kHeader + Flash("Y", "", "") + WideBoy("Y", "", ""));
    dir.write("c.csv", kHeader + Railer("Y", "", ""));
    ASSERT_EQ(run({"--rate", "--csv", "a b.csv", "c.csv"}), 0) << err;

    const auto table = handicapper::ReadCsv(out);
    ASSERT_EQ(table.errorLine, 0) << table.error;
    ASSERT_EQ(table.records.size(), 4u) << out;
    EXPECT_EQ(table.records[0].fields, (std::vector<std::string_view>{"card",
                                                                 "rank",
                                                                 "dog",
                                                                 "rating",
                                                                 "base",
                                                                 "speed",
                                                                 "class",
                                                                 "box",
                                                                 "style",
                                                                 "early_speed",
                                                                 "beaten_favorite",
                                                                 "top_kennel",
                                                                 "layoff",
                                                                 "class_change",
                                                                 "shipper",
                                                                 "win_chance",
                                                                 "fair_odds",
                                                                 "fair_price",
                                                                 "odds",
                                                                 "edge",
                                                                 "overlay"}));
    // 121 against 64: weights 1 and .1360, chances .8803 and .1197. A dog alone is sure to
    // win: no odds against it, and $2 back for $2.
    EXPECT_EQ(table.records[1].fields,
              (std::vector<std::string_view>{"a b.csv", "1",      "1 FLASH", "121",  "50", "7",  "10",
                                        "5",       "26",     "18",      "0",    "5",  "10", "D",
                                        "N",       "0.8803", "1-9",     "2.27", "",   "",   ""}));
    EXPECT_EQ(
        table.records[2].fields,
        (std::vector<std::string_view>{"a b.csv", "2",      "2 WIDE BOY", "64",    "50", "-1", "-10",
                                  "5",       "10",     "5",          "5",     "0",  "30", "U",
                                  "Y",       "0.1197", "7-1",        "16.70", "",   "",   ""}));
    EXPECT_EQ(table.records[3].fields,
              (std::vector<std::string_view>{"c.csv", "1",      "3 RAILER", "70",   "50", "-7", "25",
                                        "0",     "-10",    "12",       "0",    "0",  "",   "D",
                                        "N",     "1.0000", "0-1",      "2.00", "",   "",   ""}));
    for (std::size_t r = 1; r < table.records.size(); ++r) {
        int sum = 0;
        for (std::size_t f = 4; f <= 11; ++f) sum += std::stoi(std::string(table.records[r].fields[f]));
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
              "Races with results: 3; cards without results, skipped: 1; cards at fault, skipped: "
              "1\n"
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
    const std::string row =
        "good.csv,1,1 FLASH,121,50,7,10,5,26,18,0,5,10,D,N,1.0000,0-1,2.00,,,\r\n";
    EXPECT_EQ(both,
              "card,rank,dog,rating,base,speed,class,box,style,early_speed,beaten_favorite,"
              "top_kennel,layoff,class_change,shipper,win_chance,fair_odds,fair_price,odds,edge,"
              "overlay\r\n" +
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
        args.emplace_back("--verbose");
        EXPECT_EQ(run(args), 0) << command;
        EXPECT_EQ(err,
                  "~$2026-12-24 SARATOGA.csv: a spreadsheet's lock file, skipped\n"
                  ".~lock.2026-12-24 SARATOGA.csv#: a spreadsheet's lock file, skipped\n");
        EXPECT_EQ(out, quiet) << command;
    }
    EXPECT_EQ(run({"--score", "races/~$x.csv", "2026-12-24 SARATOGA.csv"}), 0) << "in a folder";
    EXPECT_TRUE(out.starts_with("Races with results: 1; cards without results, skipped: 0\n"));
}

// A card of 1 MiB is a card; a byte more is no race card of ours, whatever it holds.
TEST_F(CardCommandTest, ACardOfTheSizeLimitIsRatedAndOneByteMoreIsRefused) {
    const std::string header = kHeader.substr(0, kHeader.size() - 1) + ",notes\n";
    const std::string dog = Flash("Y", "", "");
    const std::string start = header + dog.substr(0, dog.size() - 1) + ",";
    struct Case {
        std::size_t size;
        int status;
        std::string told;
    } cases[] = {
        {std::size_t{1} << 20, 0,
         "RANK  DOG                            RATING  LAYOFF  CLASS  SHIP\n"
         "   1  1 FLASH                           121      10      D\n"},
        {(std::size_t{1} << 20) + 1, 1, "err: card.csv: is larger than any race card (1 MiB)\n"},
    };
    for (const Case& c : cases) {
        dir.write("card.csv", start + std::string(c.size - start.size() - 1, 'x') + "\n");
        EXPECT_EQ(run({"--rate", "card.csv"}), c.status) << c.size;
        EXPECT_NE(both.find(c.told), std::string::npos) << c.size << ":\n" << both;
    }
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
    EXPECT_EQ(
        pc::ParseCommandLine({"c.csv", "--print", "--score"}, handicapper::kCardOptions).fault,
        "unknown option \"--print\" for --score");
    // A table of --score only by a factor.
    EXPECT_EQ(run({"c.csv", "--csv", "--score"}), 2);
    EXPECT_EQ(err,
              "DOGRUN2: --csv goes with --rate, or with --score --by or --overlays\n"
              "Try \"DOGRUN2 --help\".\n");
    // After "--" a name is a card even when it looks like an option.
    dir.write("--csv", kHeader + Flash("Y", "", ""));
    EXPECT_EQ(run({"--rate", "--", "--csv"}), 0) << err;
    EXPECT_NE(out.find("--csv\nTRACK: SARATOGA"), std::string::npos) << out;
}

// The card of the three dogs with their odds on the board: FLASH 1/5, RAILER 8-1, WIDE BOY
// 12-1. At the chances .7670, .1287 and .1043 the edges p (1 + O) - 1 are -8%, +16% and +36%:
// WIDE BOY alone is an overlay at 20%, RAILER too at 15%. At beta 0 every dog has a third.
TEST_F(CardCommandTest, RateShowsTheBoardsOddsTheEdgeAndTheOverlays) {
    auto withOdds = [](std::string row, const std::string& odds) {
        return row.insert(row.size() - 1, "," + odds);
    };
    dir.write("race.csv", kHeader.substr(0, kHeader.size() - 1) + ",odds\n" +
                              withOdds(Flash("Y", "", ""), "1/5") +
                              withOdds(WideBoy("Y", "", ""), "12-1") +
                              withOdds(Railer("Y", "", ""), "8-1"));
    const struct {
        std::vector<std::string> options;
        std::string beta, flash, railer, wideBoy;
    } cases[] = {
        {{},
         "beta 0.035, default\nOverlay (*): an edge of 20%",
         "76.7   1-5     2.61  1/5        -8%",
         "12.9   6-1    15.54  8-1       +16%",
         "10.4   8-1    19.17  12-1      +36% *"},
        {{"--overlay", "15"},
         "beta 0.035, default\nOverlay (*): an edge of 15%",
         "76.7   1-5     2.61  1/5        -8%",
         "12.9   6-1    15.54  8-1       +16% *",
         "10.4   8-1    19.17  12-1      +36% *"},
        {{"--beta=0", "--overlay=12.5"},
         "beta 0, given\nOverlay (*): an edge of 12.5%",
         "33.3   2-1     6.00  1/5       -60%",
         "33.3   2-1     6.00  8-1      +200% *",
         "33.3   2-1     6.00  12-1     +333% *"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments{"--rate"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        arguments.emplace_back("race.csv");
        EXPECT_EQ(run(arguments), 0) << err;
        EXPECT_NE(out.find("Win chances at " + c.beta), std::string::npos) << out;
        EXPECT_NE(out.find("1 FLASH                         " + c.flash + "\n"), std::string::npos)
            << out;
        EXPECT_NE(out.find("3 RAILER                        " + c.railer + "\n"), std::string::npos)
            << out;
        EXPECT_NE(out.find("2 WIDE BOY                      " + c.wideBoy + "\n"),
                  std::string::npos)
            << out;
    }
    ASSERT_EQ(run({"--rate", "--csv", "race.csv"}), 0) << err;
    EXPECT_NE(out.find(",1 FLASH,121,50,7,10,5,26,18,0,5,10,D,N,0.7670,1-5,2.61,1/5,-8,N\r\n"),
              std::string::npos)
        << out;
    EXPECT_NE(
        out.find(",2 WIDE BOY,64,50,-1,-10,5,10,5,5,0,30,U,Y,0.1043,8-1,19.17,12-1,+36,Y\r\n"),
        std::string::npos)
        << out;

    for (const auto& bad : {std::vector<std::string>{"--rate", "--beta", "abc", "race.csv"},
                            {"--rate", "--beta=2", "race.csv"},
                            {"--rate", "--overlay=-1", "race.csv"},
                            {"--rate", "race.csv", "--overlay"},
                            {"--score", "--beta=0", "race.csv"},
                            {"--fit", "--csv", "race.csv"}}) {
        EXPECT_EQ(run(bad), handicapper::kUsageError) << bad[1];
        EXPECT_EQ(out, "");
    }
}

// The figures of a --fit report: beta's interval and the likelihood-ratio test's p-value.
struct FitFigures {
    double low = 0, high = 0, p = 0;
};

FitFigures FiguresOf(const std::string& report) {
    FitFigures f;
    std::smatch m;
    if (std::regex_search(report, m, std::regex(R"(95% confidence interval +(\S+) to (\S+))"))) {
        f.low = std::stod(m[1]);
        f.high = std::stod(m[2]);
    }
    if (std::regex_search(report, m, std::regex(R"(p-value (below )?(\S+))")))
        f.p = m[1].matched ? 0 : std::stod(m[2]);
    return f;
}

std::vector<std::string> FitArguments(std::vector<std::string> options,
                                      const std::vector<std::string>& cards) {
    options.insert(options.end(), cards.begin(), cards.end());
    return options;
}

// Four hundred races of eight dogs whose winners were drawn at beta .05: the fit's interval
// holds .05 and the likelihood-ratio test finds the ratings tell; saved, the beta is the one
// the next --rate uses, and the lines of odds.cfg it does not know are kept.
TEST_F(CardCommandTest, FitFindsTheBetaTheWinnersWereDrawnAtAndSavesIt) {
    const auto cards = cards_testing::WriteGeneratedCards(dir, 23, 400, 8, .05);
    ASSERT_EQ(run(FitArguments({"--fit"}, cards)), 0) << err;
    EXPECT_TRUE(
        out.starts_with("Races with a winner: 400; without one or of one dog: 0\n"
                        "Cards without results: 0\n\n"))
        << out;
    const FitFigures fit = FiguresOf(out);
    EXPECT_LE(fit.low, .05) << out;
    EXPECT_GE(fit.high, .05) << out;
    EXPECT_LT(fit.high - fit.low, .03) << out;
    EXPECT_LT(fit.p, .001) << out;
    EXPECT_NE(out.find("\nWIN CHANCE    DOGS  EXPECTED WINS  ACTUAL WINS\n     0-10%  "),
              std::string::npos)
        << out;
    EXPECT_EQ(out.find("Fewer than"), std::string::npos);
    const std::string report = out;

    dir.write("odds.cfg", "# my own\r\nbeta=0.01\r\ntheme=dark\r\n");
    ASSERT_EQ(run(FitArguments({"--fit", "--save"}, cards)), 0) << err;
    EXPECT_TRUE(out.starts_with(report)) << out;
    std::smatch saved;
    const std::string cfg = dir.read("odds.cfg");
    ASSERT_TRUE(
        std::regex_match(cfg, saved,
                         std::regex("# my own\r\nbeta=(0\\.0[0-9]+)\r\ntheme=dark\r\nraces=400\r\n"
                                    "date=[0-9]{4}-[0-9]{2}-[0-9]{2}\r\n")))
        << cfg;
    const double beta = std::stod(saved[1]);
    EXPECT_TRUE(fit.low <= beta && beta <= fit.high) << beta;

    ASSERT_EQ(run({"--rate", cards[0]}), 0) << err;
    char line[96];
    std::snprintf(line, sizeof line, "Win chances at beta %.4g, fitted on 400 races\n", beta);
    EXPECT_TRUE(out.starts_with(line)) << out;
}

// Winners drawn at random tell nothing of the ratings: the interval holds 0 and the test
// finds nothing. Fewer than 30 races: said, shown, not saved; a fit that runs off (every
// winner the highest rated) is never saved.
TEST_F(CardCommandTest, FitOnRandomWinnersOrTooFewRacesSavesNothing) {
    const auto random = cards_testing::WriteGeneratedCards(dir, 5, 300, 8, 0);
    ASSERT_EQ(run(FitArguments({"--fit"}, random)), 0) << err;
    const FitFigures fit = FiguresOf(out);
    EXPECT_TRUE(fit.low <= 0 && 0 <= fit.high) << out;
    EXPECT_GT(fit.p, .05) << out;

    const std::vector<std::string> few(random.begin(), random.begin() + 29);
    ASSERT_EQ(run(FitArguments({"--fit"}, few)), 0) << err;
    EXPECT_NE(out.find("Fewer than 30 races with a winner"), std::string::npos) << out;
    EXPECT_NE(out.find("95% confidence interval"), std::string::npos) << out;
    EXPECT_EQ(run(FitArguments({"--fit", "--save"}, few)), handicapper::kNotSaved);
    EXPECT_EQ(err, "DOGRUN2: beta not saved: only 29 races with a winner, fewer than 30\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "odds.cfg"));

    // Each winner the highest rated of its race.
    std::vector<std::string> runOff;
    for (int i = 0; i < 40; ++i) {
        runOff.push_back("r" + std::to_string(i) + ".csv");
        dir.write(runOff.back(),
                  kHeader + Flash("Y", "1", "2.40") + WideBoy("Y", "2", "") + Railer("Y", "3", ""));
    }
    EXPECT_EQ(run(FitArguments({"--fit", "--save"}, runOff)), handicapper::kNotSaved);
    EXPECT_NE(out.find("The fit did not converge: every winner has the highest rating"),
              std::string::npos)
        << out;
    EXPECT_EQ(err, "DOGRUN2: beta not saved: the fit did not converge\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "odds.cfg"));
}

// An odds.cfg that cannot be used is told, and the default serves; --beta overrides it.
TEST_F(CardCommandTest, AnOddsCfgAtFaultIsToldAndTheDefaultUsed) {
    dir.write("c.csv", kHeader + Flash("Y", "", "") + WideBoy("Y", "", ""));
    const struct {
        std::string cfg, fault;
    } cases[] = {
        {"beta=abc\n", "odds.cfg: line 1: \"abc\" is not a number from -1 to 1 for beta"},
        {"beta=0.04\r\nraces=-3\r\n", "odds.cfg: line 2: \"-3\" is not a number of races"},
        {"beta=0.04\ndate=24/12/26\n", "odds.cfg: line 2: \"24/12/26\" is not a date YYYY-MM-DD"},
        {"beta=5\n", "odds.cfg: line 1: \"5\" is not a number from -1 to 1 for beta"},
    };
    for (const auto& c : cases) {
        dir.write("odds.cfg", c.cfg);
        EXPECT_EQ(run({"--rate", "c.csv"}), handicapper::kCardSkipped);
        EXPECT_EQ(err, "DOGRUN2: " + c.fault + "; the default beta is used\n");
        EXPECT_TRUE(out.starts_with("Win chances at beta 0.035, default\n")) << out;
        EXPECT_EQ(run({"--rate", "--beta", "0.02", "c.csv"}), 0) << err;
        EXPECT_TRUE(out.starts_with("Win chances at beta 0.02, given\n")) << out;
    }
    // Lines it does not know, and a file without a beta, leave the default in force.
    dir.write("odds.cfg", "theme=dark\n\nraces=12\n");
    EXPECT_EQ(run({"--rate", "c.csv"}), 0) << err;
    EXPECT_TRUE(out.starts_with("Win chances at beta 0.035, default\n")) << out;
}

// --fit reads the results as --score does: a listed dog without a finish did not run and is
// left out, a card whose results cannot be right is told the same way and skipped, and a card
// named twice counts once.
TEST_F(CardCommandTest, FitReadsTheResultsAsScoreDoes) {
    dir.write("a.csv",
              kHeader + Flash("Y", "1", "4.20") + WideBoy("Y", "2", "") + Railer("Y", "", ""));
    dir.write("b.csv", kHeader + Flash("Y", "1", "") + WideBoy("Y", "2", ""));
    dir.write("c.csv", kHeader + Flash("Y", "", "") + WideBoy("Y", "", ""));
    const std::vector<std::string> cards{"--fit", "a.csv", "b.csv", "c.csv", "./a.csv"};
    EXPECT_EQ(run(cards), handicapper::kCardSkipped);
    const std::string fitErr = err;
    EXPECT_TRUE(
        out.starts_with("Races with a winner: 1; without one or of one dog: 0\n"
                        "Cards without results: 1\n"
                        "Cards named more than once, read once: 1\n"))
        << out;
    std::vector<std::string> score = cards;
    score[0] = "--score";
    EXPECT_EQ(run(score), handicapper::kCardSkipped);
    EXPECT_EQ(fitErr, err);
    EXPECT_NE(err.find("b.csv:2: column paid:"), std::string::npos) << err;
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
    EXPECT_EQ(run({"--report", "race.csv", "--print"}), handicapper::kNotPrinted);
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
