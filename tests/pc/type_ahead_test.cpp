/*
 * Exercises a bounded key queue: first in, first out, refusing what does not fit, with a bell flag
 * that is cleared by reading it.
 */
#include "pc/type_ahead.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TypeAhead, KeysComeOutInTurnAndThoseBeyondItsSizeAreLostWithOneBell) {
    pc::TypeAhead keys;
    for (std::size_t i = 0; i < pc::TypeAhead::kCapacity; ++i)
        ASSERT_TRUE(keys.push(std::to_string(i)));
    EXPECT_FALSE(keys.takeBell());
    for (int i = 0; i < 1000; ++i) EXPECT_FALSE(keys.push("lost"));
    EXPECT_TRUE(keys.takeBell());
    EXPECT_FALSE(keys.takeBell()) << "once for the lot";

    // Room for one more while the program works through them: no new bell until it has
    // caught up.
    EXPECT_EQ(keys.pop(), "0");
    // The one pop freed one place and "late" takes it, so the queue is full again and the next
    // push is refused.
    EXPECT_TRUE(keys.push("late"));
    EXPECT_FALSE(keys.push("lost"));
    EXPECT_FALSE(keys.takeBell());
    for (std::size_t i = 1; i < pc::TypeAhead::kCapacity; ++i)
        ASSERT_EQ(keys.pop(), std::to_string(i));
    EXPECT_EQ(keys.pop(), "late");
    EXPECT_TRUE(keys.empty());
    EXPECT_EQ(keys.pop(), "");

    // One push more than fits into an empty queue, so the last alone overflows.
    for (std::size_t i = 0; i <= pc::TypeAhead::kCapacity; ++i) keys.push("again");
    EXPECT_TRUE(keys.takeBell()) << "a new overflow rings again";
    EXPECT_EQ(keys.size(), pc::TypeAhead::kCapacity);
}

}  // namespace
