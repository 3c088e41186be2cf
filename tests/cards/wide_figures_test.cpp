// The tables of --score and --rate at 100,000 races and payoffs of $9,999.99: every figure
// still ends under its heading (BOARD's odds begin under theirs), each column that its figures
// outgrow widened, heading and all.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "handicapper/cards/group_table.h"
#include "handicapper/cards/race_card.h"
#include "handicapper/cards/rate_output.h"
#include "handicapper/cards/rated_card.h"
#include "handicapper/cards/score_output.h"
#include "tests/cards/card_command_fixture.h"

namespace {

using namespace cards_testing;

constexpr std::int64_t kMostPaid = 999'999;  // $9,999.99 for $2

// The lines of a text.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

// Whether the figure of `row` under the heading `label` of `header` ends where the heading ends
// (or, `left`, begins where it begins), with a blank or the line's end after it.
testing::AssertionResult UnderItsHeading(const std::string& header, std::string_view label,
                                         const std::string& row, bool left = false) {
    const std::size_t start = header.find(label), end = start + label.size();
    const bool placed =
        left ? row.size() > start && row[start] != ' ' && row[start - 1] == ' '
             : row.size() >= end && row[end - 1] != ' ' && (row.size() == end || row[end] == ' ');
    if (placed) return testing::AssertionSuccess();
    return testing::AssertionFailure() << label << " shifted:\n" << header << "\n" << row;
}

TEST(WideFigures, TheRankTableWidensForAHundredThousandRacesAtTheLargestPayoffs) {
    handicapper::Score score;
    score.races = 100'000;
    for (std::size_t race = 0; race < 100'000; ++race) {
        // Rank 1 wins every race at $9,999.99, rank 2 one race in eight, rank 3 none.
        score.ranks[0].add(race, {1, kMostPaid}, std::nullopt);
        score.ranks[1].add(race,
                           race % 8 ? handicapper::Finish{2, 0} : handicapper::Finish{1, kMostPaid},
                           std::nullopt);
        score.ranks[2].add(race, {4, 0}, std::nullopt);
    }
    const std::vector<std::string> lines = Lines(handicapper::ScoreText(score, 30, false));
    const std::string& header = lines.at(2);
    EXPECT_EQ(
        header,
        "RANK   RACES    WINS  STRIKE  FIRST 3    STAKE $        BACK $         NET $      RETURN");
    for (const std::size_t row : {3u, 5u, 7u})
        for (const std::string_view label :
             {"RANK", "RACES", "WINS", "STRIKE", "FIRST 3", "STAKE $", "BACK $", "NET $", "RETURN"})
            EXPECT_TRUE(UnderItsHeading(header, label, lines.at(row)));
    EXPECT_EQ(
        lines.at(3),
        "   1  100000  100000  100.0%   100000  200000.00  999999000.00  999799000.00  +499899.5%");
}

TEST(WideFigures, TheTableOfGroupsWidensForItsLargestFigures) {
    // Of 800,000 runs at 9999-1, ten won at $9,999.99; one run alone, which won, is 80,000 times
    // the strike rate of all, 10,000 times the wins the board expected of it, and 4,998 times
    // its stake back.
    const auto longest = wagering::ReadOdds("9999-1").value;
    handicapper::BetGroup all, alone;
    for (std::size_t run = 0; run < 800'000; ++run)
        all.add(run / 8,
                run % 80'000 ? handicapper::Finish{2, 0} : handicapper::Finish{1, kMostPaid},
                longest);
    alone.add(0, {1, kMostPaid}, longest);
    const std::vector<std::string> lines = Lines(
        handicapper::GroupTable("BETS ON", {{"every dog", &all}, {"a long shot", &alone}}, all, 0));
    const std::string& header = lines.at(0);
    EXPECT_EQ(header, "BETS ON       RUNS   WINS  STRIKE   IMPACT     RETURN      A/E  ARCHIE");
    for (const std::size_t row : {1u, 3u})
        for (const std::string_view label :
             {"RUNS", "WINS", "STRIKE", "IMPACT", "RETURN", "A/E", "ARCHIE"})
            EXPECT_TRUE(UnderItsHeading(header, label, lines.at(row)));
    EXPECT_EQ(lines.at(3),
              "a long shot      1      1  100.0% 80000.00 +499899.5% 10000.00 9999.00");
}

TEST(WideFigures, TheRateTableWidensForTheFairPriceTheOddsAndTheEdge) {
    // At beta 1 a dog rated 70 below the other has a chance of e^-70: its fair price is the
    // largest there is, $1,000,000.00; the other, sure to win at 9999-1, has an edge of +999900%.
    handicapper::RaceCard card;
    handicapper::CardFault fault;
    ASSERT_TRUE(handicapper::ReadCard(
        kHeader.substr(0, kHeader.size() - 1) + ",odds\n" +
            Flash("Y", "", "").substr(0, Flash("Y", "", "").size() - 1) + ",9999-1\n" +
            Railer("Y", "", "").substr(0, Railer("Y", "", "").size() - 1) + ",5000/4999\n",
        card, fault))
        << fault.what;
    const handicapper::RatedCard rated = handicapper::RateCard(card);
    const auto values = handicapper::DogValues(
        rated.dogs,
        [&](const handicapper::DogEntry& dog) -> const std::string& {
            return rated.cardDog(dog).odds;
        },
        1.0, 20);
    const std::vector<std::string> lines =
        Lines(handicapper::RateText("race.csv", card, rated, values));
    const std::string& header = lines.at(10);
    EXPECT_EQ(header,
              "RANK  DOG                             WIN%  FAIR     FAIR $2  BOARD          EDGE");
    for (const std::size_t row : {11u, 12u}) {
        for (const std::string_view label : {"RANK", "WIN%", "FAIR", "FAIR $2", "EDGE"})
            EXPECT_TRUE(UnderItsHeading(header, label, lines.at(row)));
        EXPECT_TRUE(UnderItsHeading(header, "BOARD", lines.at(row), true));
    }
    EXPECT_EQ(lines.at(12),
              "   2  3 RAILER                         0.0  99-1  1000000.00  5000/4999     -100%");
}

}  // namespace
