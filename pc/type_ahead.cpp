/*
 * A ring: push writes at first_ + count_, wrapped at the capacity, and pop moves first_ on, so no
 * waiting key is shifted.
 */
#include "pc/type_ahead.h"

#include <utility>

namespace pc {

bool TypeAhead::push(std::string key) {
    if (count_ == kCapacity) {
        if (!losing_) bell_ = true;
        losing_ = true;
        return false;
    }
    keys_[(first_ + count_) % kCapacity] = std::move(key);
    ++count_;
    return true;
}

std::string TypeAhead::pop() {
    if (count_ == 0) return "";
    std::string key = std::move(keys_[first_]);
    first_ = (first_ + 1) % kCapacity;
    // One freed place is not enough to let the bell ring again.
    if (--count_ == 0) losing_ = false;
    return key;
}

bool TypeAhead::takeBell() {
    return std::exchange(bell_, false);
}

}  // namespace pc
