#include "wagering/win_chance.h"

#include <gtest/gtest.h>

#include <vector>

#include "wagering/money.h"
#include "wagering/tote_board.h"

namespace {

// Eight dogs rated 121 104 96 88 80 70 64 55 at beta .035. By hand: the weights
// exp(.035 (r - 121)) are 1, .5516, .4169, .3151, .2381, .1678, .1360, .0993, summing to
// 2.9248, so the top dog's chance is 1 / 2.9248 = .3419 and its fair odds 1.92 to 1 ($5.85
// for $2). On a board of 5-2 2-1 4-1 6-1 10-1 12-1 15-1 30-1 the top dog's edge is
// .3419 x 3.5 - 1 = +19.7%, shown +20%: an overlay at the default 20%.
TEST(WinChances, AnEightDogRaceByHand) {
    struct Dog {
        double rating;
        double chance;
        const char* fairOdds;
        const char* fairPrice;
        const char* board;
        int edgePercent;
        bool overlay;
    } dogs[] = {
        {121, .3419, "9-5", "5.85", "5-2", 20, true},
        {104, .1886, "4-1", "10.61", "2-1", -43, false},
        {96, .1425, "6-1", "14.03", "4-1", -29, false},
        {88, .1077, "8-1", "18.57", "6-1", -25, false},
        {80, .0814, "11-1", "24.57", "10-1", -10, false},
        {70, .0574, "16-1", "34.86", "12-1", -25, false},
        {64, .0465, "20-1", "43.01", "15-1", -26, false},
        {55, .0339, "28-1", "58.93", "30-1", 5, false},
    };
    std::vector<double> ratings;
    for (const Dog& dog : dogs) ratings.push_back(dog.rating);
    const std::vector<wagering::WinChance> chances =
        wagering::WinChances(ratings, wagering::kDefaultBeta);
    ASSERT_EQ(chances.size(), std::size(dogs));
    double total = 0;
    for (std::size_t i = 0; i < chances.size(); ++i) {
        const Dog& dog = dogs[i];
        const wagering::WinChance& c = chances[i];
        total += c.chance;
        EXPECT_NEAR(c.chance, dog.chance, .00005) << dog.rating;
        EXPECT_EQ(wagering::BoardText(c.fairOdds), dog.fairOdds) << dog.rating;
        EXPECT_EQ(wagering::CentsText(wagering::FairPriceCents(c)), dog.fairPrice) << dog.rating;
        const wagering::Odds board = *wagering::ReadOdds(dog.board).value;
        const int edge = wagering::EdgePercent(wagering::Edge(c.chance, board));
        EXPECT_EQ(edge, dog.edgePercent) << dog.rating;
        EXPECT_EQ(wagering::IsOverlay(edge), dog.overlay) << dog.rating;
    }
    EXPECT_NEAR(total, 1, 1e-12);
    EXPECT_NEAR(wagering::Edge(chances[0].chance, *wagering::Odds::Of(5, 2)), .1967, .00005);
}

TEST(WinChances, EqualRatingsAndALoneDog) {
    struct Case {
        std::vector<double> ratings;
        double chance;  // of each dog
        const char* fairOdds;
        const char* fairPrice;
    } cases[] = {
        {{90, 90, 90, 90}, .25, "3-1", "8.00"},
        {{77, 77, 77}, 1.0 / 3, "2-1", "6.00"},
        {{144, 144}, .5, "1-1", "4.00"},
        {{100}, 1, "0-1", "2.00"},
    };
    for (const Case& c : cases) {
        for (const wagering::WinChance& dog : wagering::WinChances(c.ratings, .035)) {
            EXPECT_DOUBLE_EQ(dog.chance, c.chance) << c.ratings.size();
            EXPECT_EQ(wagering::BoardText(dog.fairOdds), c.fairOdds) << c.ratings.size();
            EXPECT_EQ(wagering::CentsText(wagering::FairPriceCents(dog)), c.fairPrice)
                << c.ratings.size();
        }
    }
    EXPECT_TRUE(wagering::WinChances({}, .035).empty());
}

TEST(WinChances, AnyBetaStaysFinite) {
    const std::vector<double> ratings = {144, 12};
    for (double beta : {10.0, -10.0, 0.0}) {
        const std::vector<wagering::WinChance> dogs = wagering::WinChances(ratings, beta);
        const std::size_t strong = beta < 0 ? 1 : 0;
        const std::size_t weak = 1 - strong;
        EXPECT_DOUBLE_EQ(dogs[strong].chance + dogs[weak].chance, 1) << beta;
        if (beta == 0) {
            EXPECT_DOUBLE_EQ(dogs[weak].chance, .5);
            continue;
        }
        EXPECT_DOUBLE_EQ(dogs[strong].chance, 1) << beta;
        EXPECT_EQ(wagering::BoardText(dogs[weak].fairOdds), "99-1") << beta;
        EXPECT_EQ(wagering::FairPriceCents(dogs[weak]), wagering::kLargestAmountCents) << beta;
        EXPECT_EQ(wagering::FairPriceCents(dogs[strong]), 200) << beta;
    }
}

TEST(IsOverlay, TheEdgeShownAgainstTheThreshold) {
    struct Case {
        int edgePercent;
        double threshold;
        bool overlay;
    } cases[] = {{20, 20, true}, {19, 20, false}, {25, 30, false},
                 {-5, 0, false}, {0, 0, true},    {31, 30.5, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(wagering::IsOverlay(c.edgePercent, c.threshold), c.overlay) << c.edgePercent;
    }
    EXPECT_EQ(wagering::EdgePercent(.196), 20);
    EXPECT_EQ(wagering::EdgePercent(-.4342), -43);
    EXPECT_EQ(wagering::EdgePercent(-1), -100);
}

}  // namespace
