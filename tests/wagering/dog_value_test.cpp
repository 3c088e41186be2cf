#include "wagering/dog_value.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "wagering/money.h"
#include "wagering/tote_board.h"

namespace {

// Three dogs rated 121, 114 and 77 at beta .035, worked by hand: the weights
// exp(.035 (r - 121)) are 1, .7827 and .2144, summing to 1.9971, so the chances are .5007,
// .3919 and .1073; the fair odds .997, 1.55 and 8.32 to 1 show 4-5, 3-2 and 8-1 on the
// board's steps, the fair $2 prices 2 / p are $3.99, $5.10 and $18.63. On a board of 4-5,
// 3-2 and 12-1 the edges p (1 + O) - 1 are -9.9%, -2.0% and +39.6%: only the third is an
// overlay at 20%, and none at 45%. A dog whose odds are not known has no edge.
TEST(ValueDogs, AThreeDogRaceAgainstTheBoard) {
    const struct {
        double overlayPercent;
        std::vector<std::optional<wagering::Odds>> board;
        std::vector<int> edges;
        std::vector<bool> overlays;
    } cases[] = {
        {20,
         {wagering::Odds::Of(4, 5), wagering::Odds::Of(3, 2), wagering::Odds::Of(12, 1)},
         {-10, -2, 40},
         {false, false, true}},
        {45,
         {wagering::Odds::Of(4, 5), wagering::Odds::Of(3, 2), wagering::Odds::Of(12, 1)},
         {-10, -2, 40},
         {false, false, false}},
        {20,
         {std::nullopt, wagering::Odds::Of(3, 2), std::nullopt},
         {0, -2, 0},
         {false, false, false}},
    };
    const double ratings[] = {121, 114, 77};
    const double chances[] = {.5007, .3919, .1073};
    const char* fairOdds[] = {"4-5", "3-2", "8-1"};
    const char* prices[] = {"3.99", "5.10", "18.63"};
    for (const auto& c : cases) {
        const std::vector<wagering::DogValue> dogs =
            wagering::ValueDogs(ratings, c.board, .035, c.overlayPercent);
        ASSERT_EQ(dogs.size(), 3U);
        for (std::size_t i = 0; i < dogs.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "dog " << i + 1 << " at " << c.overlayPercent);
            EXPECT_NEAR(dogs[i].win.chance, chances[i], .00005);
            EXPECT_EQ(wagering::BoardText(dogs[i].win.fairOdds), fairOdds[i]);
            EXPECT_EQ(wagering::CentsText(dogs[i].fairPriceCents), prices[i]);
            EXPECT_EQ(dogs[i].board, c.board[i]);
            EXPECT_EQ(dogs[i].edgePercent, c.edges[i]);
            EXPECT_EQ(dogs[i].overlay, c.overlays[i]);
        }
    }
}

}  // namespace
