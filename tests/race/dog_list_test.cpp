#include "handicapper/race/dog_list.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "handicapper/race/day_number.h"

namespace {

using handicapper::AddDog;
using handicapper::DogList;
using handicapper::RankDogs;

std::optional<std::int32_t> RaceDay(const char* date) {
    return handicapper::DayOf(date);
}

TEST(DogListTest, AnAddedDogIsFilledFromItsForm) {
    const struct {
        int lastClass, todayClass;
        const char* shipper;
        const char* raceDate;
        const char* lastRaceDate;
        char classChange;
        int shipperMark;
        std::optional<int> layoffDays;
    } cases[] = {
        {1, 3, "N", "10/21/87", "10/02/87", 'D', 0, 19},
        {5, 2, "Y", "10/21/87", "09/30/88", 'U', 1, -345},
        {4, 4, "N", "10/21/87", "10/26/87", 'S', 0, -5},  // last race after tonight's
        {7, 4, "Y", "03/01/88", "02/28/88", 'U', 1, 2},   // over 29 February
        {4, 7, "N", "01/02/88", "12/31/87", 'D', 0, 2},
        {2, 2, "N", "01/05/00", "12/20/99", 'S', 0, 16},  // over the turn of the century
        {2, 2, "N", "03/01/24", "02/28/24", 'S', 0, 2},
        {2, 2, "N", "12/24/26", "11/30/26", 'S', 0, 24},
        // A last race not entered (the form's 10/01/87 or earlier, or no date at all), or a
        // race without a date, gives no layoff.
        {2, 2, "N", "10/21/87", "10/01/87", 'S', 0, std::nullopt},
        {2, 2, "N", "12/31/99", "  /  /  ", 'S', 0, std::nullopt},
        {2, 2, "N", "  /  /  ", "12/20/99", 'S', 0, std::nullopt},
        {2, 2, "N", "10/01/87", "12/01/26", 'S', 0, std::nullopt},  // not -14,306
    };
    for (const auto& c : cases) {
        forms::DogForm f;
        f.dogName = "3 SWIFT REBEL                ";
        f.lastClass = static_cast<std::int16_t>(c.lastClass);
        f.todayClass = static_cast<std::int16_t>(c.todayClass);
        f.shipper = c.shipper;
        f.lastRaceDate = c.lastRaceDate;
        DogList dogs;
        AddDog(dogs, f, 97, RaceDay(c.raceDate));
        SCOPED_TRACE(std::string(c.raceDate) + " after " + c.lastRaceDate);
        ASSERT_EQ(dogs.dogCount, 1);
        const handicapper::DogEntry& e = dogs.entries[0];
        EXPECT_EQ(e.name, "3 SWIFT REBEL                ");
        EXPECT_EQ(e.rating, 97);
        EXPECT_EQ(e.classChange, c.classChange);
        EXPECT_EQ(e.shipperMark, c.shipperMark);
        EXPECT_EQ(e.layoffDays, c.layoffDays);
    }
}

TEST(DogListTest, SixteenDogsFillTheList) {
    DogList dogs;
    forms::DogForm f;
    for (int i = 1; i <= 17; ++i) {
        f.dogName = "DOG " + std::to_string(i);
        AddDog(dogs, f, static_cast<std::int16_t>(i), RaceDay("10/21/87"));
    }
    EXPECT_EQ(dogs.dogCount, 16);
    EXPECT_EQ(dogs.entries[15].name, "DOG 16");
    EXPECT_EQ(dogs.entries[15].rating, 16);
}

TEST(DogListTest, RankingKeepsEqualRatingsInTheOrderAdded) {
    const struct {
        std::vector<int> ratings;  // in the order added; dog k is named "k"
        std::vector<std::string> ranked;
    } cases[] = {
        {{}, {}},
        {{80}, {"1"}},
        {{50, 70, 50, 70, 60}, {"2", "4", "5", "1", "3"}},
        {{60, 60, 60}, {"1", "2", "3"}},
        {{10, 20, 30, 40}, {"4", "3", "2", "1"}},
        {{144, 12, 144, 12, 144}, {"1", "3", "5", "2", "4"}},
    };
    for (const auto& c : cases) {
        DogList dogs;
        forms::DogForm f;
        for (std::size_t k = 0; k < c.ratings.size(); ++k) {
            f.dogName = std::to_string(k + 1);
            f.shipper = k % 2 ? 'Y' : 'N';  // as strings, GCC 12 -O3 warns falsely (-Wrestrict)
            f.lastClass = static_cast<std::int16_t>(k + 1);  // today's class is 1
            AddDog(dogs, f, static_cast<std::int16_t>(c.ratings[k]), RaceDay("10/21/87"));
        }
        RankDogs(dogs);
        std::vector<std::string> ranked;
        for (int n = 1; n <= dogs.dogCount; ++n) {
            const handicapper::DogEntry& e = dogs.dog(n);
            ranked.push_back(e.name);
            // The whole entry moves with the name.
            const std::size_t k = std::stoul(e.name) - 1;
            EXPECT_EQ(e.rating, c.ratings[k]);
            EXPECT_EQ(e.shipperMark, k % 2 ? 1 : 0);
            EXPECT_EQ(e.classChange, k == 0 ? 'S' : 'U');
        }
        EXPECT_EQ(ranked, c.ranked) << ::testing::PrintToString(c.ratings);
    }
}

}  // namespace
