// DOGRUN2 --fit --parts on cards whose winners were drawn from known weights of the rating's
// parts: the intervals hold the true weights, a part of weight 0 shows no information, and
// where the single beta of the rating is the truth, cross-validation prefers it to the parts.
#include "handicapper/cards/parts_fit.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tests/cards/card_command_fixture.h"
#include "tests/cards/generated_cards.h"

namespace {

using namespace cards_testing;

struct PartRow {
    double weight = 0, low = 0, high = 0;
    std::string information;
};

// The row of a part in the table of --fit --parts; none found gives an empty information.
PartRow RowOf(const std::string& out, std::string_view part) {
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        if (!line.starts_with(part) || line.size() < 17 || line[part.size()] != ' ') continue;
        std::istringstream words(line.substr(16));
        PartRow row;
        std::string to, perPoint;
        words >> row.weight >> row.low >> to >> row.high >> perPoint;
        std::getline(words >> std::ws, row.information);
        return row;
    }
    return {};
}

using PartWeights = std::array<double, 9>;

struct PartsFitTest : CardCommandTest {
    std::vector<std::string> fit(const PartWeights& weights, int races, std::uint64_t seed) {
        std::vector<std::string> arguments =
            WriteGeneratedCards(dir, seed, races, 8, PartsScore(weights), true);
        EXPECT_EQ(arguments.size(), static_cast<std::size_t>(races));
        arguments.insert(arguments.begin(), {"--fit", "--parts"});
        EXPECT_EQ(run(arguments), 0) << err;
        return arguments;
    }
};

// Each 95% interval holds its true weight 95 times in 100, all nine together about 63 times in
// 100: the seed is one whose draws they all hold, as most seeds' do.
TEST_F(PartsFitTest, TheIntervalsHoldTheTrueWeightsAndAPartOfNoWeightShowsNone) {
    // Beaten favourite weighs nothing; the layoff costs, the shipper gains.
    const PartWeights weights = {0.08, 0.04, 0.06, 0.05, 0.07, 0, 0.1, -0.5, 0.4};
    fit(weights, 3000, 2);
    for (std::size_t p = 0; p < weights.size(); ++p) {
        const PartRow row = RowOf(out, handicapper::kPartNames[p]);
        SCOPED_TRACE(std::string(handicapper::kPartNames[p]));
        EXPECT_LE(row.low, weights[p]) << out;
        EXPECT_GE(row.high, weights[p]) << out;
        EXPECT_EQ(row.information, weights[p] == 0 ? "none shown" : "carries information");
    }
    EXPECT_NE(out.find("The parts predict races they were not fitted on better"), std::string::npos)
        << out;
    EXPECT_EQ(out.find("Not to be trusted"), std::string::npos);
}

// Winners drawn by the rating alone, every point of every part worth 0.05 and the flags
// nothing: the parts add eight weights that only fit the luck of the races, and the flags show
// no information (at a seed where neither interval misses 0 by the 1 chance in 20 of each).
TEST_F(PartsFitTest, WhereTheRatingIsTheTruthTheSingleBetaPredictsBetter) {
    const PartWeights weights = {0.05, 0.05, 0.05, 0.05, 0.05, 0.05, 0.05, 0, 0};
    fit(weights, 2000, 1);
    EXPECT_NE(out.find("The single beta predicts races it was not fitted on as well or better"),
              std::string::npos)
        << out;
    for (const char* flag : {"layoff 21+ days", "shipper"})
        EXPECT_EQ(RowOf(out, flag).information, "none shown") << flag << "\n" << out;
}

// Sixty races in which every dog ran 24 to 44 days before and none is a shipper: the two flags
// cannot be weighed, and seven weights on sixty races are not to be trusted.
TEST_F(PartsFitTest, FewerThanAHundredRacesAreNotToBeTrustedAndFlagsThatNeverDifferNotWeighed) {
    std::vector<std::string> arguments = WriteGeneratedCards(dir, 3, 60, 8, 0.05);
    arguments.insert(arguments.begin(), {"--fit", "--parts"});
    ASSERT_EQ(run(arguments), 0) << err;
    EXPECT_NE(out.find("Fewer than 100 races with a winner (60): 7 weights are more than so few "
                       "results can\ntell apart, and the fit follows the luck of these races. "
                       "Not to be trusted.\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("layoff 21+ days  not weighed: the same for every dog of every race\n"
                       "shipper          not weighed: the same for every dog of every race\n"),
              std::string::npos)
        << out;
    EXPECT_FALSE(RowOf(out, "top kennel").information.empty()) << "the others weighed\n" << out;
}

// Races of two dogs alike in every fact: no part can be weighed, nor the rating.
TEST_F(PartsFitTest, RacesOfDogsAlikeInEveryFactHaveNothingToWeigh) {
    std::vector<std::string> arguments{"--fit", "--parts"};
    for (int race = 1; race <= 3; ++race) {
        const std::string name = std::to_string(race) + ".csv";
        dir.write(name, kHeader + Flash("Y", "1", "4.20") + Flash("Y", "2", ""));
        arguments.push_back(name);
    }
    ASSERT_EQ(run(arguments), 0) << err;
    EXPECT_NE(
        out.find("No part differs between the dogs of any race: there is nothing to weigh.\n"),
        std::string::npos)
        << out;
}

}  // namespace
