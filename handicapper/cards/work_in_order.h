#pragma once
// Work on many items at once on a few threads, taken up one at a time in the items' order: the
// card commands read and rate their cards side by side and print them, and tell their faults,
// as if they had read them one after another. Only a window of items is worked on ahead of
// the one taken up, so that memory stays the same however many items there are.
#include <cstddef>
#include <functional>

namespace handicapper {

// Calls make(item, slot) for each item from 0 to count - 1 on `threads` threads of its own,
// and take(item, slot) for each on the calling thread, in the order of the items, each after
// its make. `slot` is the item's place in a window of at most `window` places (the item
// modulo the places used): make fills it, take empties it, and the item a window later is
// made only after, on the same thread. When take returns false no item after it is taken. An
// exception of a make is thrown again where its item would have been taken. With no threads,
// each item is made on the calling thread just before it is taken.
void WorkInOrder(std::size_t count, std::size_t window, unsigned threads,
                 const std::function<void(std::size_t item, std::size_t slot)>& make,
                 const std::function<bool(std::size_t item, std::size_t slot)>& take);

// How many threads read cards beside the one that takes them up: one less than the machine's
// processors, at most eleven; beyond that the system's own lock on the files a program has
// open makes the reading of cards from the disk's cache slower, not faster.
unsigned ReadingThreads();

}  // namespace handicapper
