#include "statistics/calibration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace statistics {
namespace {

TEST(CalibrationTable, GroupsByTenthsOfChance) {
    struct Case {
        double chance;
        std::size_t group;
    } cases[] = {{0, 0}, {0.0999, 0}, {0.1, 1}, {0.25, 2}, {0.5, 5}, {0.95, 9}, {1, 9}};
    for (const Case& c : cases) {
        CalibrationTable table;
        table.add(c.chance, 1);
        for (std::size_t g = 0; g < table.groups.size(); ++g) {
            EXPECT_EQ(table.groups[g].runners, g == c.group ? 1u : 0u) << c.chance << " in " << g;
            EXPECT_EQ(table.groups[g].expectedWins, g == c.group ? c.chance : 0) << c.chance;
        }
    }
}

// The races of the dead-heat fixture at beta = 1: chances 1/6, 1/3, 1/2 (the last won) and
// 1/2, 1/4, 1/4 (the first two dead-heated). Groups: 10-20% one runner expecting 1/6 with no
// win; 20-30% two expecting 1/2 with half a win; 30-40% one expecting 1/3 with none; 50-60% two
// expecting 1 with one and a half. A race of one runner adds nothing.
TEST(CalibrationTable, OfTheRacesUnderAFittedWeight) {
    RaceSet races(1);
    const std::vector<double> first{0, std::log(2.0), std::log(3.0)};
    const std::vector<double> second{std::log(4.0), std::log(2.0), std::log(2.0)};
    const std::vector<double> alone{5};
    const std::vector<std::size_t> won{2}, deadHeat{0, 1}, only{0};
    races.addRace(first, won);
    races.addRace(second, deadHeat);
    races.addRace(alone, only);
    const std::vector<double> theta{1};
    const CalibrationTable table = Calibrate(races, theta);
    struct Row {
        std::size_t runners;
        double expected, actual;
    } rows[10] = {{0, 0, 0},   {1, 1.0 / 6, 0}, {2, 0.5, 0.5}, {1, 1.0 / 3, 0}, {0, 0, 0},
                  {2, 1, 1.5}, {0, 0, 0},       {0, 0, 0},     {0, 0, 0},       {0, 0, 0}};
    for (std::size_t g = 0; g < 10; ++g) {
        EXPECT_EQ(table.groups[g].runners, rows[g].runners) << "group " << g;
        EXPECT_NEAR(table.groups[g].expectedWins, rows[g].expected, 1e-12) << "group " << g;
        EXPECT_NEAR(table.groups[g].actualWins, rows[g].actual, 1e-12) << "group " << g;
    }
}

}  // namespace
}  // namespace statistics
