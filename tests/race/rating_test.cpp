#include "handicapper/race/rating.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "common/number_form.h"

namespace {

// The time as the dog form holds it: the typed value plus 0.005, in single precision.
float StoredTime(const std::string& typed) {
    return static_cast<float>(common::ReadNumber(typed)) + 0.005f;
}

struct Case {
    const char* what;
    const char* time;
    int lastClass, todayClass, box, rail, wide;
    std::array<std::int16_t, 4> turns;
    const char* beatenFavorite;
    const char* topKennel;
    int rating;
};

forms::DogForm FormOf(const Case& c) {
    forms::DogForm f;
    f.lastTime = StoredTime(c.time);
    f.lastClass = static_cast<std::int16_t>(c.lastClass);
    f.todayClass = static_cast<std::int16_t>(c.todayClass);
    f.boxNumber = static_cast<std::int16_t>(c.box);
    f.railCount = static_cast<std::int16_t>(c.rail);
    f.wideCount = static_cast<std::int16_t>(c.wide);
    f.firstTurn = c.turns;
    f.beatenFavorite = c.beatenFavorite;
    f.topKennel = c.topKennel;
    return f;
}

std::string Describe(const Case& c) {
    char s[200];
    std::snprintf(s, sizeof s,
                  "%s: time %s, class %d/%d, box %d, I %d O %d, turns %d %d %d %d, %s %s", c.what,
                  c.time, c.lastClass, c.todayClass, c.box, c.rail, c.wide, c.turns[0], c.turns[1],
                  c.turns[2], c.turns[3], c.beatenFavorite, c.topKennel);
    return s;
}

// Most rows change one thing from a dog that scores 50 exactly: a time of 45 seconds, class 1
// both times, box 3 without remarks, first-turn positions 8, 8, 8, 8 (three eighths, +0).
constexpr std::array<std::int16_t, 4> k8888{8, 8, 8, 8};

TEST(ComputeRatingTest, Table) {
    const Case cases[] = {
        {"worked example", "31.50", 2, 3, 1, 2, 0, {1, 2, 3, 5}, "N", "Y", 121},
        {"the plain dog", "45.00", 1, 1, 3, 0, 0, k8888, "N", "N", 50},

        // Speed: whole seconds count as the slower second by the stored 0.005.
        {"time 30.00", "30.00", 1, 1, 3, 0, 0, k8888, "N", "N", 57},
        {"time 31.00", "31.00", 1, 1, 3, 0, 0, k8888, "N", "N", 57},
        {"time 31.99", "31.99", 1, 1, 3, 0, 0, k8888, "N", "N", 57},
        {"time 32.00", "32.00", 1, 1, 3, 0, 0, k8888, "N", "N", 56},
        {"time 44.00", "44.00", 1, 1, 3, 0, 0, k8888, "N", "N", 50},
        {"time 45.99", "45.99", 1, 1, 3, 0, 0, k8888, "N", "N", 50},
        {"time 46.00", "46.00", 1, 1, 3, 0, 0, k8888, "N", "N", 49},
        {"time 46.50, INT(-0.5) is -1", "46.50", 1, 1, 3, 0, 0, k8888, "N", "N", 49},
        {"time 58.00", "58.00", 1, 1, 3, 0, 0, k8888, "N", "N", 43},
        {"time 59.99", "59.99", 1, 1, 3, 0, 0, k8888, "N", "N", 43},

        // Class: points 50 40 35 30 25 20 30 for AA A B C D E M.
        {"A to B, 5 points down", "45.00", 2, 3, 3, 0, 0, k8888, "N", "N", 60},
        {"AA to B, 15 down", "45.00", 1, 3, 3, 0, 0, k8888, "N", "N", 75},
        {"AA to A, 10 down", "45.00", 1, 2, 3, 0, 0, k8888, "N", "N", 75},
        {"A to C, 10 down", "45.00", 2, 4, 3, 0, 0, k8888, "N", "N", 75},
        {"D to E, 5 down", "45.00", 5, 6, 3, 0, 0, k8888, "N", "N", 60},
        {"maiden to E, 10 down", "45.00", 7, 6, 3, 0, 0, k8888, "N", "N", 75},
        {"B to A, up", "45.00", 3, 2, 3, 0, 0, k8888, "N", "N", 40},
        {"E to maiden, up", "45.00", 6, 7, 3, 0, 0, k8888, "N", "N", 40},
        {"C to maiden, level", "45.00", 4, 7, 3, 0, 0, k8888, "N", "N", 50},
        {"maiden to C, level", "45.00", 7, 4, 3, 0, 0, k8888, "N", "N", 50},
        {"B to B", "45.00", 3, 3, 3, 0, 0, k8888, "N", "N", 50},

        // Box bonus, without remarks (no running-style rule holds).
        {"box 1", "45.00", 1, 1, 1, 0, 0, k8888, "N", "N", 55},
        {"box 2", "45.00", 1, 1, 2, 0, 0, k8888, "N", "N", 53},
        {"box 5", "45.00", 1, 1, 5, 0, 0, k8888, "N", "N", 50},
        {"box 6", "45.00", 1, 1, 6, 0, 0, k8888, "N", "N", 50},
        {"box 7", "45.00", 1, 1, 7, 0, 0, k8888, "N", "N", 53},
        {"box 8", "45.00", 1, 1, 8, 0, 0, k8888, "N", "N", 55},
        {"box 9", "45.00", 1, 1, 9, 0, 0, k8888, "N", "N", 50},

        // Group A, boxes 1 and 2 (with their bonus of 5 and 3).
        {"A: I 2 O 0, two rules", "45.00", 1, 1, 1, 2, 0, k8888, "N", "N", 81},
        {"A: I 1 O 0, +12 only", "45.00", 1, 1, 1, 1, 0, k8888, "N", "N", 67},
        {"A: I 3 O 1, +6", "45.00", 1, 1, 2, 3, 1, k8888, "N", "N", 59},
        {"A: I 2 O 2, nothing", "45.00", 1, 1, 1, 2, 2, k8888, "N", "N", 55},
        {"A: I 0 O 2", "45.00", 1, 1, 2, 0, 2, k8888, "N", "N", 41},
        {"A: I 0 O 1", "45.00", 1, 1, 1, 0, 1, k8888, "N", "N", 49},
        // Group B, boxes 3 to 5.
        {"B: I 2 O 0", "45.00", 1, 1, 3, 2, 0, k8888, "N", "N", 65},
        {"B: I 1 O 0", "45.00", 1, 1, 5, 1, 0, k8888, "N", "N", 62},
        {"B: I 1 O 1", "45.00", 1, 1, 4, 1, 1, k8888, "N", "N", 46},
        {"B: I 0 O 2, the -4 needs I", "45.00", 1, 1, 4, 0, 2, k8888, "N", "N", 40},
        {"B: I 1 O 2, both", "45.00", 1, 1, 4, 1, 2, k8888, "N", "N", 36},
        // Group C, box 6.
        {"C: I 2 O 2", "45.00", 1, 1, 6, 2, 2, k8888, "N", "N", 50},
        {"C: I 1 O 2", "45.00", 1, 1, 6, 1, 2, k8888, "N", "N", 65},
        {"C: I 0 O 1", "45.00", 1, 1, 6, 0, 1, k8888, "N", "N", 60},
        {"C: I 1 O 1", "45.00", 1, 1, 6, 1, 1, k8888, "N", "N", 50},
        // Group D, boxes 7 to 9.
        {"D: I 2 O 0, the -18 needs I > 2", "45.00", 1, 1, 9, 2, 0, k8888, "N", "N", 50},
        {"D: I 3 O 0", "45.00", 1, 1, 9, 3, 0, k8888, "N", "N", 32},
        {"D: I 4 O 2", "45.00", 1, 1, 9, 4, 2, k8888, "N", "N", 32},
        {"D: I 1 O 0", "45.00", 1, 1, 9, 1, 0, k8888, "N", "N", 42},
        {"D: I 1 O 2", "45.00", 1, 1, 9, 1, 2, k8888, "N", "N", 68},
        {"D: I 0 O 2, box 7", "45.00", 1, 1, 7, 0, 2, k8888, "N", "N", 71},
        {"D: I 0 O 1, box 8", "45.00", 1, 1, 8, 0, 1, k8888, "N", "N", 65},
        {"D: I 1 O 1", "45.00", 1, 1, 9, 1, 1, k8888, "N", "N", 50},

        // Early speed: the worst of the four positions is dropped.
        {"turns 4 4 4 4", "45.00", 1, 1, 3, 0, 0, {4, 4, 4, 4}, "N", "N", 62},
        {"turns 9 9 9 1", "45.00", 1, 1, 3, 0, 0, {9, 9, 9, 1}, "N", "N", 55},
        {"turns 1 1 1 1", "45.00", 1, 1, 3, 0, 0, {1, 1, 1, 1}, "N", "N", 71},
        {"turns 9 9 9 9", "45.00", 1, 1, 3, 0, 0, {9, 9, 9, 9}, "N", "N", 47},
        {"turns 5 1 2 3", "45.00", 1, 1, 3, 0, 0, {5, 1, 2, 3}, "N", "N", 68},

        {"beaten favourite Y", "45.00", 1, 1, 3, 0, 0, k8888, "Y", "N", 55},
        {"beaten favourite y", "45.00", 1, 1, 3, 0, 0, k8888, "y", "N", 55},
        {"top kennel y", "45.00", 1, 1, 3, 0, 0, k8888, "N", "y", 55},
        {"both", "45.00", 1, 1, 3, 0, 0, k8888, "Y", "Y", 60},

        {"the lowest rating", "59.99", 3, 2, 9, 3, 0, {9, 9, 9, 9}, "N", "N", 12},
        {"the highest rating", "30.00", 1, 6, 1, 2, 0, {1, 1, 1, 1}, "Y", "Y", 144},
    };
    for (const Case& c : cases)
        EXPECT_EQ(handicapper::ComputeRating(FormOf(c)), c.rating) << Describe(c);
}

// The worked example, each part of its rating: not a beaten favourite, from a top kennel.
TEST(ComputeRatingTest, TheWorkedExampleInItsParts) {
    const Case example{"", "31.50", 2, 3, 1, 2, 0, {1, 2, 3, 5}, "N", "Y", 0};
    const handicapper::RatingParts p = handicapper::RatingPartsOf(FormOf(example));
    EXPECT_EQ(p.base, 50);
    EXPECT_EQ(p.speed, 7);
    EXPECT_EQ(p.classScore, 10);
    EXPECT_EQ(p.box, 5);
    EXPECT_EQ(p.runningStyle, 26);  // two rules of group A
    EXPECT_EQ(p.earlySpeed, 18);
    EXPECT_EQ(p.beatenFavorite, 0);
    EXPECT_EQ(p.topKennel, 5);
    EXPECT_EQ(p.total(), 121);
    EXPECT_EQ(handicapper::ComputeRating(FormOf(example)), 121);
}

// The rating adds a score of the time, one of the first turns and the scores of the rest of the
// form. Each of the three is swept over every value the form accepts while the other two stand
// at their best and at their worst, so every accepted form rates from 12 to 144.
TEST(ComputeRatingTest, NoAcceptedFormRatesBelow12OrAbove144) {
    std::vector<std::string> everyTime;  // 30.00 to 59.99
    for (int h = 3000; h <= 5999; ++h) {
        char t[8];
        std::snprintf(t, sizeof t, "%d.%02d", h / 100, h % 100);
        everyTime.emplace_back(t);
    }
    const std::vector<std::string> extremeTimes{"30.00", "59.99"};
    using Turns = std::array<std::int16_t, 4>;
    constexpr int kEveryTurns = 9 * 9 * 9 * 9;
    std::vector<Turns> everyTurns;
    everyTurns.reserve(kEveryTurns);
    for (int k = 0; k < kEveryTurns; ++k)
        everyTurns.push_back(
            {static_cast<std::int16_t>(1 + k % 9), static_cast<std::int16_t>(1 + k / 9 % 9),
             static_cast<std::int16_t>(1 + k / 81 % 9), static_cast<std::int16_t>(1 + k / 729)});
    const std::vector<Turns> extremeTurns{{1, 1, 1, 1}, {9, 9, 9, 9}};
    // The rest of the form: classes, box, remarks (at most 6 in all), favourite and kennel.
    std::vector<forms::DogForm> everyRest, extremeRest;
    for (int lc = 1; lc <= 7; ++lc)
        for (int tc = 1; tc <= 7; ++tc)
            for (int box = 1; box <= 9; ++box)
                for (int i = 0; i <= 6; ++i)
                    for (int o = 0; i + o <= 6; ++o)
                        for (const char* bf : {"Y", "N"})
                            for (const char* tk : {"Y", "N"}) {
                                forms::DogForm f;
                                f.lastClass = static_cast<std::int16_t>(lc);
                                f.todayClass = static_cast<std::int16_t>(tc);
                                f.boxNumber = static_cast<std::int16_t>(box);
                                f.railCount = static_cast<std::int16_t>(i);
                                f.wideCount = static_cast<std::int16_t>(o);
                                f.beatenFavorite = bf;
                                f.topKennel = tk;
                                everyRest.push_back(f);
                            }
    extremeRest.push_back(FormOf({"best", "30.00", 1, 6, 1, 2, 0, {1, 1, 1, 1}, "Y", "Y", 0}));
    extremeRest.push_back(FormOf({"worst", "59.99", 3, 2, 9, 3, 0, {9, 9, 9, 9}, "N", "N", 0}));

    int lowest = 1000, highest = -1000;
    auto sweep = [&](const std::vector<std::string>& times, const std::vector<Turns>& turns,
                     const std::vector<forms::DogForm>& rests) {
        for (const auto& time : times) {
            const float stored = StoredTime(time);
            for (const auto& t : turns)
                for (forms::DogForm f : rests) {
                    f.lastTime = stored;
                    f.firstTurn = t;
                    const int r = handicapper::ComputeRating(f);
                    lowest = std::min(lowest, r);
                    highest = std::max(highest, r);
                }
        }
    };
    sweep(everyTime, extremeTurns, extremeRest);
    sweep(extremeTimes, everyTurns, extremeRest);
    sweep(extremeTimes, extremeTurns, everyRest);
    EXPECT_EQ(lowest, 12);
    EXPECT_EQ(highest, 144);
}

}  // namespace
