#include "wagering/kelly.h"

#include <gtest/gtest.h>

namespace {

TEST(KellyStakes, FullHalfAndQuarter) {
    struct Case {
        const char* chance;
        const char* odds;
        std::int64_t bank;
        bool edge;
        std::int64_t fraction, full, half, quarter;
    } cases[] = {
        {"25%", "4/1", 50000, true, 625, 3125, 1563, 781},  // 15.625 is 15.63
        {"20%", "4/1", 50000, false, 0, 0, 0, 0},           // b p = q: no edge
        {"10", "4/1", 50000, false, 0, 0, 0, 0},            // below: clamped at 0
        {"60", "evens", 100000, true, 2000, 20000, 10000, 5000},
        {"50%", "10/11", 100000, false, 0, 0, 0, 0},
        {"55", "10/11", 12345, true, 550, 679, 339, 170},  // .055 x 123.45 = 6.78975
        {"99.99", "9999-1", 100'000'000, true, 9999, 99'989'999, 49'994'999, 24'997'500},
    };
    for (const Case& c : cases) {
        const wagering::Kelly kelly = wagering::KellyStakes(
            *wagering::ReadChance(c.chance).value, *wagering::ReadOdds(c.odds).value, c.bank);
        EXPECT_EQ(kelly.hasEdge, c.edge) << c.chance << " at " << c.odds;
        EXPECT_EQ(kelly.fractionHundredths, c.fraction) << c.chance << " at " << c.odds;
        EXPECT_EQ(kelly.fullCents, c.full) << c.chance << " at " << c.odds;
        EXPECT_EQ(kelly.halfCents, c.half) << c.chance << " at " << c.odds;
        EXPECT_EQ(kelly.quarterCents, c.quarter) << c.chance << " at " << c.odds;
    }
}

}  // namespace
