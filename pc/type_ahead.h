#pragma once
// The keyboard's type-ahead buffer, as the PC's was: a fixed number of keys wait to be read,
// enough for a paste into the longest line the programs take (255 characters and Enter). A key
// that comes while the buffer is full is lost, and the bell is owed once for the keys lost
// until the program has caught up with the buffer, so that a long paste rings once, not once a
// key, and takes no more memory than the buffer.
#include <array>
#include <cstddef>
#include <string>

namespace pc {

class TypeAhead {
public:
    static constexpr std::size_t kCapacity = 256;

    // Adds a key at the end; false when the buffer was full and the key is lost.
    bool push(std::string key);
    // The oldest key, taken out; "" when none is waiting.
    std::string pop();
    bool empty() const { return count_ == 0; }
    std::size_t size() const { return count_; }
    // Whether the bell is owed for lost keys; asking pays it.
    bool takeBell();

private:
    std::array<std::string, kCapacity> keys_;
    std::size_t first_ = 0;
    std::size_t count_ = 0;
    bool losing_ = false;  // keys were lost since the buffer was last emptied
    bool bell_ = false;
};

}  // namespace pc
