// A million random keys through every menu, form and calculator screen of both programs: ten
// tours of a hundred thousand keys, one test each so that they run side by side, and then a
// test of what the ten reached together.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/soak/key_tour.h"

namespace {

using testing_support::RunKeyTour;
using testing_support::TourFigures;

constexpr std::uint32_t kTours = 10;
const std::filesystem::path kFigures = DOGRUN_BINARY_DIR "/soak-figures";

std::filesystem::path TourFile(std::uint32_t seed) {
    return kFigures / ("seed-" + std::to_string(seed) + ".txt");
}

// A tour's figures, a count and what it counts on each line.
void Save(std::uint32_t seed, const TourFigures& f) {
    std::filesystem::create_directories(kFigures);
    std::ofstream out(TourFile(seed));
    out << f.keys << "\tkeys\n"
        << f.starts << "\tstarts\n"
        << f.switches << "\tswitches\n"
        << f.virtualTime.count() << "\tvirtual time\n";
    for (const auto& [screen, waits] : f.screens) out << waits << "\t" << screen << "\n";
}

bool Load(std::uint32_t seed, TourFigures& all) {
    std::ifstream in(TourFile(seed));
    std::uint64_t count = 0;
    std::string what;
    bool any = false;
    while (in >> count && in.get() == '\t' && std::getline(in, what)) {
        any = true;
        if (what == "keys")
            all.keys += count;
        else if (what == "starts")
            all.starts += count;
        else if (what == "switches")
            all.switches += count;
        else if (what == "virtual time")
            all.virtualTime += pc::Duration(count);
        else
            all.screens[what] += count;
    }
    return any;
}

class KeySoak : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(KeySoak, AHundredThousandKeysFindNoFault) {
    const std::uint32_t seed = GetParam();
    std::filesystem::remove(TourFile(seed));
    const TourFigures f = RunKeyTour(seed, 100'000);
    ASSERT_EQ(f.failure, "") << "seed " << seed;
    EXPECT_EQ(f.keys, 100'000u);
    Save(seed, f);
}

INSTANTIATE_TEST_SUITE_P(Seeds, KeySoak, ::testing::Range<std::uint32_t>(1, kTours + 1));

// Run by ctest once every tour has passed.
TEST(KeySoakReach, TheToursTogetherReachEveryScreenOfBothPrograms) {
    TourFigures all;
    for (std::uint32_t seed = 1; seed <= kTours; ++seed)
        ASSERT_TRUE(Load(seed, all)) << "no figures from the tour of seed " << seed;
    std::ofstream out(DOGRUN_BINARY_DIR "/soak-figures.txt");
    out << "key soak, seeds 1 to " << kTours << ": " << all.keys << " keys, " << all.starts
        << " program starts, " << all.switches << " switches, "
        << std::chrono::duration_cast<std::chrono::seconds>(all.virtualTime).count()
        << " s of virtual time\n";
    for (const auto& [screen, waits] : all.screens)
        out << "    " << screen << ": " << waits << " key waits\n";
    EXPECT_EQ(all.keys, 1'000'000u);
    for (const char* screen :
         {"handicapper: menu", "handicapper: race form", "handicapper: dog form",
          "handicapper: rating report", "handicapper: monitor type",
          "handicapper: the Stakewise question", "calculator: menu", "calculator: standard payoffs",
          "calculator: return per wager", "calculator: return per odds", "calculator: daily double",
          "calculator: perfecta", "calculator: trifecta", "calculator: exotic tickets",
          "calculator: odds in every form", "calculator: stakes"})
        EXPECT_GT(all.screens[screen], 0u) << screen;
}

}  // namespace
