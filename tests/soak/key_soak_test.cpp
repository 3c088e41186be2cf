// A million random keys through every menu, form and calculator screen of both programs.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/soak/key_tour.h"

namespace {

using testing_support::RunKeyTour;
using testing_support::TourFigures;

void Report(const std::string& name, const TourFigures& f) {
    std::ofstream out(DOGRUN_BINARY_DIR "/soak-figures.txt", std::ios::app);
    out << name << ": " << f.keys << " keys, " << f.starts << " program starts, " << f.switches
        << " switches, " << std::chrono::duration_cast<std::chrono::seconds>(f.virtualTime).count()
        << " s of virtual time\n";
    for (const auto& [screen, waits] : f.screens)
        out << "    " << screen << ": " << waits << " key waits\n";
}

TEST(KeySoak, AMillionKeysInTenToursFindNoFault) {
    std::remove(DOGRUN_BINARY_DIR "/soak-figures.txt");
    TourFigures all;
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        const TourFigures f = RunKeyTour(seed, 100'000);
        ASSERT_EQ(f.failure, "") << "seed " << seed;
        all.keys += f.keys;
        all.starts += f.starts;
        all.switches += f.switches;
        all.virtualTime += f.virtualTime;
        for (const auto& [screen, waits] : f.screens) all.screens[screen] += waits;
    }
    Report("key soak, seeds 1 to 10", all);
    EXPECT_GE(all.keys, 1'000'000u);
    // Every screen of both programs is reached.
    for (const char* screen :
         {"handicapper: menu", "handicapper: race form", "handicapper: dog form",
          "handicapper: rating report", "handicapper: monitor type",
          "handicapper: the Stakewise question", "calculator: menu", "calculator: standard payoffs",
          "calculator: return per wager", "calculator: return per odds", "calculator: daily double",
          "calculator: perfecta", "calculator: trifecta"})
        EXPECT_GT(all.screens[screen], 0u) << screen;
}

}  // namespace
