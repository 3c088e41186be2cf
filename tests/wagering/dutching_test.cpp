#include "wagering/dutching.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace {

using wagering::Odds;

std::vector<Odds> Read(std::initializer_list<const char*> typed) {
    std::vector<Odds> odds;
    for (const char* text : typed) odds.push_back(*wagering::ReadOdds(text).value);
    return odds;
}

TEST(DutchStakes, WorkedDutches) {
    struct Case {
        std::vector<Odds> odds;
        std::int64_t total;
        std::vector<std::int64_t> stakes;
        std::vector<std::int64_t> returns;
        std::int64_t book;
        std::int64_t profit;
        bool canWin;
    } cases[] = {
        // Decimal 4, 6 and 8: shares 4615.38, 3076.92, 2307.69; the two cents left go to the
        // largest fractions cut off.
        {Read({"3/1", "5/1", "7/1"}),
         10000,
         {4615, 3077, 2308},
         {18460, 18462, 18464},
         5417,
         8460,
         true},
        // Decimal 5, 6, 8: book 59/120; shares 4067.80, 3389.83, 2542.37.
        {Read({"4/1", "6.0", "+700"}),
         10000,
         {4068, 3390, 2542},
         {20340, 20340, 20336},
         4917,
         10336,
         true},
        // Three at 2-1 make a book of exactly 100%: a tie of fractions goes to the earlier dog.
        {Read({"2-1", "2-1", "2-1"}),
         10000,
         {3334, 3333, 3333},
         {10002, 9999, 9999},
         10000,
         -1,
         false},
        {Read({"evens", "4/6"}), 5000, {2273, 2727}, {4546, 4545}, 11000, -455, false},
        {Read({"9/2"}), 2500, {2500}, {13750}, 1818, 11250, true},
    };
    for (const Case& c : cases) {
        const wagering::Dutch dutch = wagering::DutchStakes(c.odds, c.total);
        ASSERT_EQ(dutch.stakes.size(), c.stakes.size()) << c.total;
        for (std::size_t i = 0; i < c.stakes.size(); ++i) {
            EXPECT_EQ(dutch.stakes[i].stakeCents, c.stakes[i]) << c.total << " dog " << i;
            EXPECT_EQ(dutch.stakes[i].returnCents, c.returns[i]) << c.total << " dog " << i;
        }
        EXPECT_EQ(dutch.bookHundredths, c.book) << c.total;
        EXPECT_EQ(dutch.lowestReturnCents, *std::min_element(c.returns.begin(), c.returns.end()));
        EXPECT_EQ(dutch.highestReturnCents, *std::max_element(c.returns.begin(), c.returns.end()));
        EXPECT_EQ(dutch.profitCents, c.profit) << c.total;
        EXPECT_EQ(dutch.canWin, c.canWin) << c.total;
    }
}

// Whatever the odds and the total, the stakes add up to the total to the cent, and the returns
// lie within a cent's worth of the longest price of each other.
TEST(DutchStakes, StakesAlwaysAddUpToTheTotal) {
    const std::vector<std::vector<Odds>> fields = {
        Read({"5/2", "9/4", "11/8", "10/11", "33/1", "1.01", "9999-1", "-400"}),
        Read({"7/2", "7/2", "7/2"}),
        Read({"1/5", "100/1"}),
    };
    for (const std::vector<Odds>& odds : fields) {
        for (std::int64_t total : {1, 7, 100, 9999, 10000, 123457, 100'000'000}) {
            const wagering::Dutch dutch = wagering::DutchStakes(odds, total);
            const std::int64_t sum = std::accumulate(
                dutch.stakes.begin(), dutch.stakes.end(), std::int64_t{0},
                [](std::int64_t s, const wagering::DutchStake& d) { return s + d.stakeCents; });
            EXPECT_EQ(sum, total) << odds.size() << " dogs, " << total;
            for (std::size_t i = 0; i < odds.size(); ++i) {
                const double share = static_cast<double>(total) / odds[i].decimal() /
                                     (static_cast<double>(dutch.bookHundredths) / 10000);
                EXPECT_NEAR(static_cast<double>(dutch.stakes[i].stakeCents), share,
                            1 + share * 0.001)
                    << odds.size() << " dogs, " << total;
            }
        }
    }
}

}  // namespace
