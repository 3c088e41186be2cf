#pragma once
// A capability of the terminal's description that takes numbers (a cursor move, a colour, a
// repeat), read once into the steps of its little language (terminfo's %-codes: the numbers,
// constants, arithmetic, comparisons, conditions, and each number written in decimal or as a
// character), so that each use costs little more than the bytes it writes. Most are text with
// the numbers in it, each with a constant added or taken away ("\E[%i%p1%d;%p2%dH",
// "%p1%c\E[%p2%{1}%-%db"): those are written straight by that rule. The others (conditions,
// "\E[%?%p1%{8}%<%t3%p1%d%e...") have their steps run, once for each number they are given
// alone, and the bytes kept: a colour recurs. What the steps do not cover (text parameters,
// variables, printf's widths and flags, a division by zero) is left to curses' tiparm. Either
// way the bytes are those tiparm gives.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pc::terminal {

class ParameterizedString {
public:
    ParameterizedString() = default;
    // The capability without padding, as TerminalCapability gives it; empty where the terminal
    // has none.
    explicit ParameterizedString(std::string capability);

    bool empty() const { return capability_.empty(); }
    // Whether its steps cover it, so that curses is never asked.
    bool covered() const { return covered_; }

    // The bytes with these numbers; nothing where the terminal has no such capability.
    std::string operator()(int p1, int p2 = 0) const;
    // Their number, without writing them.
    std::size_t length(int p1, int p2 = 0) const;
    // Adds them to `out`.
    void append(std::string& out, int p1, int p2 = 0) const;

private:
    struct Step {
        enum class Kind {
            text,       // `size` bytes of texts_ from `value`
            number,     // pushes number `value` (0 or 1), %i added
            constant,   // pushes `value`
            decimal,    // pops and writes in decimal
            character,  // pops and writes as one byte
            binary,     // pops two, pushes the result of operator `value` ('+', '<', 'A'...)
            unary,      // pops one, pushes ! or ~ of it (`value`)
            increment,  // %i: adds 1 to both numbers, the first time
            jumpIfNot,  // pops; goes on at step `value` where it is 0 (%t)
            jump,       // goes on at step `value` (%e reached after a then-part)
        } kind;
        int value = 0;
        std::size_t size = 0;
    };
    // The most a capability's bytes come to, to be put together in one go.
    static constexpr std::size_t kLongest = 128;

    // A piece of the rule of a straight capability: text as it stands (`size` bytes of texts_
    // from `begin`), or a number (the first or second one given, with a constant added) in
    // decimal or as a character.
    struct Piece {
        enum class Kind { text, decimal, character } kind = Kind::text;
        std::size_t begin = 0, size = 0;
        int number = 0;
        int add = 0;
    };

    // Reads the capability into steps; false where something in it is not covered.
    bool read();
    // Turns steps without conditions into pieces; false where they have others.
    bool straighten();
    // The rule's bytes into `buf` (of kLongest bytes), or nullopt where a character would be
    // curses' own affair.
    std::optional<std::size_t> write(int p1, int p2, char* buf) const;
    // Runs the steps into `buf` (of kLongest bytes); its length, or nullopt where these
    // numbers take it past what the steps cover.
    std::optional<std::size_t> run(int p1, int p2, char* buf) const;
    const std::string& ofOne(int p1) const;
    std::string formatted(int p1, int p2) const;

    std::string capability_;
    std::vector<Step> steps_;
    std::string texts_;
    bool covered_ = false;
    std::vector<Piece> pieces_;   // where it is straight
    std::vector<Piece> numbers_;  // those of them that are numbers
    bool straight_ = false;
    std::size_t fixed_ = 0;  // the bytes of its text pieces
    // The bytes for each single number that has been asked for, up to a limit.
    mutable std::vector<std::optional<std::string>> ofOne_;
};

}  // namespace pc::terminal
