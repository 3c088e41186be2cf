// Work on many threads taken up in order: every item once, in its order, each after its own
// making, never more made ahead than the window holds; an early stop and a fault in their
// places. The same with no threads at all.
#include "handicapper/cards/work_in_order.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace {

using handicapper::WorkInOrder;

constexpr std::size_t kWindow = 48;

TEST(WorkInOrder, TakesEveryItemInOrderAfterItsMakingWithinTheWindow) {
    for (const unsigned threads : {0u, 1u, 5u}) {
        for (const std::size_t count : {std::size_t{0}, std::size_t{1}, std::size_t{1000}}) {
            std::vector<std::size_t> slots(kWindow, 0);
            std::vector<std::size_t> taken;
            std::atomic<int> ahead = 0, mostAhead = 0;
            WorkInOrder(
                count, kWindow, threads,
                [&](std::size_t item, std::size_t slot) {
                    slots[slot] = item + 1;
                    const int now = ++ahead;
                    for (int most = mostAhead;
                         now > most && !mostAhead.compare_exchange_weak(most, now);) {
                    }
                },
                [&](std::size_t item, std::size_t slot) {
                    EXPECT_EQ(slots[slot], item + 1) << "the slot of item " << item;
                    --ahead;
                    taken.push_back(item);
                    return true;
                });
            ASSERT_EQ(taken.size(), count) << threads << " threads";
            for (std::size_t i = 0; i < count; ++i) ASSERT_EQ(taken[i], i) << threads << " threads";
            EXPECT_LE(mostAhead, static_cast<int>(kWindow)) << threads << " threads";
        }
    }
}

TEST(WorkInOrder, StopsWhereTakeSaysSoAndThrowsAFaultInItsPlace) {
    for (const unsigned threads : {0u, 3u}) {
        std::vector<std::size_t> taken;
        WorkInOrder(
            500, kWindow, threads, [](std::size_t, std::size_t) {},
            [&](std::size_t item, std::size_t) {
                taken.push_back(item);
                return item < 99;
            });
        EXPECT_EQ(taken.size(), 100u) << threads << " threads";
        EXPECT_EQ(taken.back(), 99u) << threads << " threads";

        taken.clear();
        EXPECT_THROW(WorkInOrder(
                         500, kWindow, threads,
                         [](std::size_t item, std::size_t) {
                             if (item == 237) throw std::runtime_error("item 237");
                         },
                         [&](std::size_t item, std::size_t) {
                             taken.push_back(item);
                             return true;
                         }),
                     std::runtime_error);
        EXPECT_EQ(taken.size(), 237u) << "every item before the fault, " << threads << " threads";
    }
}

}  // namespace
