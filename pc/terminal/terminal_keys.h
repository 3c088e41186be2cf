#pragma once
// The keys of a terminal: the sequences its description gives its keys, and those that
// terminals commonly send whatever their description says (CommonKeySequences), each with the
// curses code of its key (KEY_UP, KEY_F(1)...) as curses' own table of the terminal's keys
// would hold it, without a curses screen. A key the description names for itself (kLFT5) has a
// code of its own, as every key without a fixed curses code has. Where two keys send the same
// sequence, the one curses takes is taken: of the description's standard keys the last by
// name, then the other keys of the description, then the common sequences, each only where
// nothing before has the sequence, begins with it or is its beginning.
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

struct term;  // curses' TERMINAL, kept out of this header with its macros

namespace pc::terminal {

class TerminalKeys {
public:
    // The keys of `description` (as setupterm loads it), which holds their sequences: the table
    // is good for as long as the description stays loaded.
    static TerminalKeys Of(const term* description);

    // As curses' key_defined answers: the code of the key `sequence` is or begins with (> 0),
    // the shortest; -1 where it is the beginning of a longer one; 0 where it is neither.
    int lookup(std::string_view sequence) const;
    // The PC's scan code of a key with Ctrl or Alt that descriptions name for themselves
    // (NamedKeys), by its code.
    std::optional<std::uint8_t> namedScan(int code) const;

private:
    struct Key {
        std::string_view sequence;
        int code;
    };
    // Where `sequence` is or would go.
    std::size_t place(std::string_view sequence) const;
    std::vector<Key>::iterator find(std::string_view sequence);
    // Adds the key unless its sequence is taken, or begins one there or with one.
    void addUnlessTaken(std::string_view sequence, int code);

    std::vector<Key> keys_;  // by sequence
    std::vector<std::pair<int, std::uint8_t>> named_;
};

}  // namespace pc::terminal
