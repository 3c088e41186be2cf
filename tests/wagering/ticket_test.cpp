#include "wagering/ticket.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>

#include "wagering/flexi.h"

namespace {

using wagering::Bet;
using wagering::Combination;
using wagering::Style;
using wagering::Ticket;
using Sets = std::vector<std::vector<int>>;

std::vector<int> Dogs(int n, int first = 1) {
    std::vector<int> dogs;
    for (int dog = first; dog < first + n; ++dog) dogs.push_back(dog);
    return dogs;
}

std::string Shown(const Ticket& t) {
    std::string text(wagering::BetName(t.bet));
    text += " " + std::string(wagering::StyleName(t.style));
    for (const auto& set : t.sets) {
        text += " /";
        for (int dog : set) text += " " + std::to_string(dog);
    }
    return text;
}

// What every list of combinations must be: no combination twice, none with a dog twice in
// one race.
void ExpectSound(const Ticket& t, const std::vector<Combination>& list) {
    EXPECT_EQ(std::set<Combination>(list.begin(), list.end()).size(), list.size()) << Shown(t);
    for (const Combination& c : list) {
        ASSERT_EQ(c.size(), static_cast<std::size_t>(wagering::PlacesOf(t.bet))) << Shown(t);
        if (!wagering::IsMultiRace(t.bet)) {
            EXPECT_EQ(std::set<int>(c.begin(), c.end()).size(), c.size()) << Shown(t);
        }
    }
}

// Boxes, keys and key boxes of every size up to 8 dogs against the closed forms.
TEST(Combinations, BoxesAndKeysAgainstTheClosedForms) {
    struct Form {
        Bet bet;
        Style style;
        int fewest;  // dogs boxed, or others under the key
        long (*count)(long n);
    } forms[] = {
        {Bet::kExacta, Style::kBox, 2, [](long n) { return n * (n - 1); }},
        {Bet::kQuinella, Style::kBox, 2, [](long n) { return n * (n - 1) / 2; }},
        {Bet::kTrifecta, Style::kBox, 3, [](long n) { return n * (n - 1) * (n - 2); }},
        {Bet::kSuperfecta, Style::kBox, 4, [](long n) { return n * (n - 1) * (n - 2) * (n - 3); }},
        {Bet::kCombinationForecast, Style::kBox, 2, [](long n) { return n * (n - 1); }},
        {Bet::kCombinationTricast, Style::kBox, 3, [](long n) { return n * (n - 1) * (n - 2); }},
        {Bet::kExacta, Style::kKey, 1, [](long n) { return n; }},
        {Bet::kQuinella, Style::kKey, 1, [](long n) { return n; }},
        {Bet::kTrifecta, Style::kKey, 2, [](long n) { return n * (n - 1); }},
        {Bet::kSuperfecta, Style::kKey, 3, [](long n) { return n * (n - 1) * (n - 2); }},
        {Bet::kExacta, Style::kKeyBox, 1, [](long n) { return 2 * n; }},
        {Bet::kTrifecta, Style::kKeyBox, 2, [](long n) { return 3 * n * (n - 1); }},
        {Bet::kSuperfecta, Style::kKeyBox, 3, [](long n) { return 4 * n * (n - 1) * (n - 2); }},
    };
    for (const Form& form : forms) {
        const bool keyed = form.style != Style::kBox;
        for (int n = form.fewest; n <= (keyed ? 7 : 8); ++n) {
            const Ticket t{form.bet, form.style, keyed ? Sets{{8}, Dogs(n)} : Sets{Dogs(n)}};
            const std::vector<Combination> list = wagering::Combinations(t);
            EXPECT_EQ(static_cast<long>(list.size()), form.count(n)) << Shown(t);
            ExpectSound(t, list);
        }
        // One dog fewer is refused.
        const int n = form.fewest - 1;
        const Ticket t{form.bet, form.style, keyed ? Sets{{8}, Dogs(n)} : Sets{Dogs(n)}};
        EXPECT_FALSE(wagering::TicketFault(t).empty()) << Shown(t);
        EXPECT_TRUE(wagering::Combinations(t).empty()) << Shown(t);
    }
}

TEST(Combinations, StraightTicketsAreOneCombination) {
    for (Bet bet :
         {Bet::kExacta, Bet::kQuinella, Bet::kTrifecta, Bet::kSuperfecta, Bet::kDailyDouble,
          Bet::kPick3, Bet::kPick4, Bet::kStraightForecast, Bet::kStraightTricast}) {
        Ticket t{bet, Style::kStraight, {}};
        for (int dog : Dogs(wagering::PlacesOf(bet), 3)) t.sets.push_back({dog});
        EXPECT_EQ(wagering::Combinations(t),
                  std::vector<Combination>{Dogs(wagering::PlacesOf(bet), 3)})
            << Shown(t);
    }
    const Ticket reverse{Bet::kReverseForecast, Style::kBox, {{4, 6}}};
    EXPECT_EQ(wagering::Combinations(reverse), (std::vector<Combination>{{4, 6}, {6, 4}}));
}

// Part wheels of random overlapping sets: exacta |A||B| - |A and B|, trifecta by
// inclusion-exclusion, superfecta against a search of every four dogs, the legs of a double
// or pick-N multiplied.
TEST(Combinations, PartWheelsAgainstTheClosedForms) {
    std::mt19937 random(20240611);
    const auto set = [&] {
        std::vector<int> dogs;
        while (dogs.empty()) {
            for (int dog = 1; dog <= 8; ++dog) {
                if (random() % 2 == 0) dogs.push_back(dog);
            }
        }
        std::shuffle(dogs.begin(), dogs.end(), random);
        return dogs;
    };
    const auto common = [](std::vector<std::vector<int>> sets) {
        long count = 0;
        for (int dog = 1; dog <= 8; ++dog) {
            count += std::all_of(sets.begin(), sets.end(), [&](const std::vector<int>& s) {
                return std::find(s.begin(), s.end(), dog) != s.end();
            });
        }
        return count;
    };
    const auto size = [](const std::vector<int>& s) { return static_cast<long>(s.size()); };
    for (int trial = 0; trial < 200; ++trial) {
        const std::vector<int> a = set(), b = set(), c = set(), d = set();
        struct Case {
            Ticket ticket;
            long count;
        } cases[] = {
            {{Bet::kExacta, Style::kWheel, {a, b}}, size(a) * size(b) - common({a, b})},
            {{Bet::kTrifecta, Style::kWheel, {a, b, c}},
             size(a) * size(b) * size(c) - common({a, b}) * size(c) - common({a, c}) * size(b) -
                 common({b, c}) * size(a) + 2 * common({a, b, c})},
            {{Bet::kDailyDouble, Style::kWheel, {a, b}}, size(a) * size(b)},
            {{Bet::kPick3, Style::kWheel, {a, b, c}}, size(a) * size(b) * size(c)},
            {{Bet::kPick4, Style::kWheel, {a, b, c, d}}, size(a) * size(b) * size(c) * size(d)},
            {{Bet::kSuperfecta, Style::kWheel, {a, b, c, d}}, 0},
        };
        const auto in = [](const std::vector<int>& s, int dog) {
            return std::find(s.begin(), s.end(), dog) != s.end();
        };
        for (int w = 1; w <= 8; ++w)
            for (int x = 1; x <= 8; ++x)
                for (int y = 1; y <= 8; ++y)
                    for (int z = 1; z <= 8; ++z) {
                        const bool apart = w != x && w != y && w != z && x != y && x != z && y != z;
                        cases[5].count += apart && in(a, w) && in(b, x) && in(c, y) && in(d, z);
                    }
        for (const Case& k : cases) {
            const std::vector<Combination> list = wagering::Combinations(k.ticket);
            EXPECT_EQ(static_cast<long>(list.size()), k.count) << Shown(k.ticket);
            EXPECT_EQ(wagering::TicketFault(k.ticket).empty(), k.count > 0) << Shown(k.ticket);
            ExpectSound(k.ticket, list);
            for (const Combination& combination : list) {
                for (std::size_t place = 0; place < combination.size(); ++place) {
                    EXPECT_TRUE(in(k.ticket.sets[place], combination[place])) << Shown(k.ticket);
                }
            }
        }
    }
}

TEST(Combinations, InTheDocumentedOrder) {
    struct Case {
        Ticket ticket;
        std::vector<Combination> list;
    } cases[] = {
        {{Bet::kTrifecta, Style::kWheel, {{1, 2}, {1, 2, 5}, {1, 2, 5, 6, 7}}},
         {{1, 2, 5},
          {1, 2, 6},
          {1, 2, 7},
          {1, 5, 2},
          {1, 5, 6},
          {1, 5, 7},
          {2, 1, 5},
          {2, 1, 6},
          {2, 1, 7},
          {2, 5, 1},
          {2, 5, 6},
          {2, 5, 7}}},
        // The calculator's own trifecta screen: the top selection over three more.
        {{Bet::kTrifecta, Style::kKey, {{5}, {3, 7, 1}}},
         {{5, 3, 7}, {5, 3, 1}, {5, 7, 3}, {5, 7, 1}, {5, 1, 3}, {5, 1, 7}}},
        {{Bet::kQuinella, Style::kBox, {{3, 1, 2}}}, {{3, 1}, {3, 2}, {1, 2}}},
        {{Bet::kExacta, Style::kKeyBox, {{2}, {1, 3}}}, {{2, 1}, {2, 3}, {1, 2}, {3, 2}}},
        {{Bet::kDailyDouble, Style::kWheel, {{1, 2}, {2, 3}}}, {{1, 2}, {1, 3}, {2, 2}, {2, 3}}},
        {{Bet::kExacta, Style::kBox, {{4, 2, 9}}},
         {{4, 2}, {4, 9}, {2, 4}, {2, 9}, {9, 4}, {9, 2}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wagering::Combinations(c.ticket), c.list) << Shown(c.ticket);
}

TEST(Ticket, WorkedCosts) {
    struct Case {
        Ticket ticket;
        std::int64_t baseCents;
        std::size_t count;
        std::int64_t costCents;
    } cases[] = {
        {{Bet::kTrifecta, Style::kWheel, {{1, 2}, {1, 2, 5}, {1, 2, 5, 6, 7}}}, 100, 12, 1200},
        {{Bet::kSuperfecta, Style::kBox, {Dogs(5)}}, 10, 120, 1200},
        {{Bet::kSuperfecta, Style::kBox, {Dogs(4)}}, 10, 24, 240},
        {{Bet::kCombinationTricast, Style::kBox, {Dogs(4)}}, 50, 24, 1200},
        {{Bet::kReverseForecast, Style::kBox, {{1, 2}}}, 100, 2, 200},
        {{Bet::kTrifecta, Style::kBox, {Dogs(6)}}, 100, 120, 12000},
        {{Bet::kTrifecta, Style::kKey, {{1}, Dogs(7, 2)}}, 100, 42, 4200},
    };
    for (const Case& c : cases) {
        const std::vector<Combination> list = wagering::Combinations(c.ticket);
        EXPECT_EQ(list.size(), c.count) << Shown(c.ticket);
        EXPECT_EQ(wagering::CostCents(list, c.baseCents), c.costCents) << Shown(c.ticket);
    }
}

TEST(Ticket, CountWorking) {
    struct Case {
        Ticket ticket;
        const char* working;
    } cases[] = {
        {{Bet::kTrifecta, Style::kBox, {Dogs(5)}}, "5 x 4 x 3 = 60"},
        {{Bet::kQuinella, Style::kBox, {Dogs(5)}}, "5 x 4 / 2 = 10"},
        {{Bet::kReverseForecast, Style::kBox, {Dogs(2)}}, "2 x 1 = 2"},
        {{Bet::kTrifecta, Style::kKey, {{9}, Dogs(4)}}, "1 x 4 x 3 = 12"},
        {{Bet::kTrifecta, Style::kKeyBox, {{9}, Dogs(4)}}, "3 places x 4 x 3 = 36"},
        {{Bet::kPick3, Style::kWheel, {{1, 2}, {3}, {4, 5}}}, "2 x 1 x 2 = 4"},
        {{Bet::kTrifecta, Style::kWheel, {{1, 2}, {1, 2, 5}, {1, 2, 5, 6, 7}}},
         "2 x 3 x 5 = 30, less 18 with a dog twice = 12"},
        {{Bet::kExacta, Style::kWheel, {{1, 2}, {3, 4}}}, "2 x 2 = 4"},
        {{Bet::kSuperfecta, Style::kStraight, {{1}, {2}, {3}, {4}}}, "1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wagering::CountWorking(c.ticket, wagering::Combinations(c.ticket).size()),
                  c.working)
            << Shown(c.ticket);
    }
}

TEST(Ticket, DefaultAndLeastBase) {
    EXPECT_EQ(wagering::DefaultBaseCents(Bet::kDailyDouble), 200);
    EXPECT_EQ(wagering::DefaultBaseCents(Bet::kQuinella), 200);
    for (Bet bet : {Bet::kExacta, Bet::kTrifecta, Bet::kSuperfecta, Bet::kPick3, Bet::kPick4,
                    Bet::kCombinationTricast}) {
        EXPECT_EQ(wagering::DefaultBaseCents(bet), 100) << wagering::BetName(bet);
    }
    EXPECT_EQ(wagering::BaseStakeFault(10), "");
    EXPECT_EQ(wagering::BaseStakeFault(9), "the base stake is at least 0.10");
}

TEST(Ticket, FaultsNameWhatIsWrong) {
    struct Case {
        Ticket ticket;
        const char* fault;
    } cases[] = {
        {{Bet::kQuinella, Style::kKeyBox, {{1}, {2, 3}}},
         "a quinella is played straight, box or key"},
        {{Bet::kDailyDouble, Style::kBox, {{1, 2}}},
         "a daily double is played part wheel or straight"},
        {{Bet::kStraightTricast, Style::kBox, {{1, 2, 3}}},
         "a straight tricast is played straight"},
        {{Bet::kTrifecta, Style::kBox, {{1, 2}}}, "a trifecta box needs at least 3 dogs"},
        {{Bet::kCombinationTricast, Style::kBox, {{1, 2}}},
         "a combination tricast needs at least 3 dogs"},
        {{Bet::kReverseForecast, Style::kBox, {{1, 2, 3}}}, "a reverse forecast is 2 dogs"},
        {{Bet::kExacta, Style::kStraight, {{3}, {3}}}, "dog 3 cannot run in two places"},
        {{Bet::kTrifecta, Style::kStraight, {{3}, {4}}}, "a straight trifecta names 3 dogs"},
        {{Bet::kExacta, Style::kKey, {{3}, {}}}, "an exacta key needs one key and 1 other"},
        {{Bet::kTrifecta, Style::kKey, {{3, 4}, {1, 2}}},
         "a trifecta key needs one key and 2 others"},
        {{Bet::kTrifecta, Style::kKeyBox, {{3}, {1, 3}}}, "the key 3 is among the others"},
        {{Bet::kPick3, Style::kWheel, {{1}, {2}}}, "a pick 3 wheel needs a set for each of 3 legs"},
        {{Bet::kExacta, Style::kWheel, {{1}, {}}},
         "an exacta wheel needs a set for each of 2 places"},
        {{Bet::kExacta, Style::kWheel, {{1}, {1}}},
         "these sets make no combination: a dog runs once"},
        {{Bet::kExacta, Style::kBox, {{1, 17}}}, "dog 17 is not a dog: they are 1 to 16"},
        {{Bet::kPick3, Style::kWheel, {{1}, {0}, {2}}}, "dog 0 is not a dog: they are 1 to 16"},
        {{Bet::kTrifecta, Style::kBox, {{1, 2, 1}}}, "dog 1 is twice in one set"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wagering::TicketFault(c.ticket), c.fault) << Shown(c.ticket);
        EXPECT_TRUE(wagering::Combinations(c.ticket).empty()) << Shown(c.ticket);
    }
    // The same dog in two legs is a sound double.
    EXPECT_EQ(wagering::TicketFault({Bet::kDailyDouble, Style::kStraight, {{3}, {3}}}), "");
}

TEST(Flexi, ShareOfTheDividendTruncated) {
    const Ticket box{Bet::kTrifecta, Style::kBox, {Dogs(5)}};
    const std::int64_t cost = wagering::CostCents(wagering::Combinations(box), 100);
    ASSERT_EQ(cost, 6000);
    const std::int64_t flexi = wagering::FlexiHundredths(2000, cost);
    EXPECT_EQ(flexi, 3333);
    EXPECT_EQ(wagering::FlexiText(flexi), "33.33%");
    EXPECT_EQ(wagering::FlexiReturnCents(24560, flexi), 8185);
    struct Case {
        std::int64_t spend, cost, flexi, dividend, paid;
    } cases[] = {
        {300, 6000, 500, 100000, 5000},     // $3 of $60 is 5%: $50 of a $1,000 dividend
        {6000, 6000, 10000, 24560, 24560},  // the full cost: the whole dividend
        {9000, 6000, 15000, 1001, 1501},    // more than the cost: 150%, down to the cent
        {1, 2400, 4, 99999, 39},           {2000, 0, 0, 24560, 0},  // every combination scratched
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wagering::FlexiHundredths(c.spend, c.cost), c.flexi)
            << c.spend << " of " << c.cost;
        EXPECT_EQ(wagering::FlexiReturnCents(c.dividend, c.flexi), c.paid) << c.dividend;
    }
}

TEST(ScratchDog, RefundsTheCombinationsItWasIn) {
    const Ticket box{Bet::kTrifecta, Style::kBox, {{1, 2, 3, 4, 5}}};
    const wagering::Scratch scratch =
        wagering::ScratchDog(wagering::Combinations(box), 100, box.bet, 3, 0);
    EXPECT_EQ(scratch.refundedCount, 36);
    EXPECT_EQ(scratch.refundCents, 3600);
    // What stands is the box of the four left, in the same order.
    EXPECT_EQ(scratch.kept, wagering::Combinations({Bet::kTrifecta, Style::kBox, {{1, 2, 4, 5}}}));
    EXPECT_EQ(wagering::FlexiHundredths(2000, wagering::CostCents(scratch.kept, 100)), 8333);

    // In a pick 3 only the leg of the scratch counts: dog 2 still runs in the first race.
    const Ticket pick{Bet::kPick3, Style::kWheel, {{1, 2}, {2, 3}, {4, 5}}};
    const wagering::Scratch leg =
        wagering::ScratchDog(wagering::Combinations(pick), 50, pick.bet, 2, 2);
    EXPECT_EQ(leg.refundedCount, 4);
    EXPECT_EQ(leg.refundCents, 200);
    EXPECT_EQ(leg.kept, (std::vector<Combination>{{1, 3, 4}, {1, 3, 5}, {2, 3, 4}, {2, 3, 5}}));

    const wagering::Scratch none =
        wagering::ScratchDog(wagering::Combinations(box), 100, box.bet, 9, 0);
    EXPECT_EQ(none.refundedCount, 0);
    EXPECT_EQ(none.kept.size(), 60U);
}

}  // namespace
