#pragma once
// Keys from the bytes a terminal sends. Sequences are taken whole by the grammar of ECMA-48:
// ESC and a final byte, ESC with intermediates, CSI and SS3 with their parameters and
// intermediates up to the final byte, the strings of DCS, OSC, SOS, PM and APC up to their
// terminator, and the fixed three bytes of a mouse report. A whole sequence that the terminal's
// key table knows is its key; any other is dropped whole, so that nothing of it is ever typed.
// Characters come from their UTF-8 bytes; without a UTF-8 locale only ASCII is taken.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace pc::terminal {

// What the terminal's key table makes of a whole sequence, as curses' key_defined answers: the
// curses code of the key it is (> 0), the beginning of a longer key (< 0), or nothing (0).
using KeyLookup = std::function<int(const char* sequence)>;

// The PC's scan code of a key with Ctrl or Alt that the terminal names for itself (kLFT5), by
// the curses code the key table gave it; nullopt for the other codes.
using NamedKeyLookup = std::function<std::optional<std::uint8_t>(int code)>;

// Receives each key as it is completed.
using KeySink = std::function<void(std::string key)>;

class KeyDecoder {
public:
    KeyDecoder(bool utf8, KeyLookup lookup, NamedKeyLookup named = nullptr)
        : utf8_(utf8), lookup_(std::move(lookup)), named_(std::move(named)) {}

    // Takes bytes as they were read; a sequence may be split anywhere between reads.
    void take(std::string_view bytes, const KeySink& key);
    // Whether something begun waits for more: Esc, a sequence or a character not yet whole.
    bool pending() const { return state_ != State::ground || missing_ > 0; }
    // How long the rest of what was begun is waited for before timeOut(): Esc on its own only
    // a moment, so that the Esc key is taken at once; anything longer, a sequence past its
    // introducer above all, far longer, since the rest of a sequence only ever follows it and a
    // network or a busy machine may hold it back.
    std::chrono::milliseconds delay() const;
    // Nothing more came within the delay: Esc on its own is the Esc key, ESC and one more byte
    // is that byte with Alt (an introducer, [ or O, among them: what comes after it is typed,
    // as it may be a keystroke of its own), and the rest of what was begun is dropped. So is
    // the tail of a control sequence cut short past its introducer that comes within one more
    // delay, up to its final byte; then pending() ends and timeOut() settles it once more.
    void timeOut(const KeySink& key);

private:
    enum class State {
        ground,
        escape,              // after ESC
        escapeIntermediate,  // ESC and intermediate bytes
        controlSequence,     // CSI or SS3, up to the final byte
        beyond,              // whole by the grammar, but the key table knows longer keys so
        mouse,               // the three bytes of a mouse report
        string,              // a control string, up to its terminator
        stringEscape,        // ESC within a control string: ST, or something new
        lateTail,            // after a control sequence timed out: the rest of it, if it comes
    };

    void byte(unsigned char b, const KeySink& key);
    void ground(unsigned char b, const KeySink& key);
    void character(char32_t ch, const KeySink& key);
    void escape(unsigned char b, const KeySink& key);
    // A byte within a sequence that belongs to no part of it; true when it was dealt with.
    bool outsider(unsigned char b, const KeySink& key);
    void introduce();
    void append(unsigned char b);
    void finish(const KeySink& key);
    void beyond(unsigned char b, const KeySink& key);
    void keyOfCode(int code, const KeySink& key) const;
    void altKey(char c, const KeySink& key) const;

    bool utf8_;
    KeyLookup lookup_;
    NamedKeyLookup named_;

    State state_ = State::ground;
    std::string sequence_;       // in its 7-bit form, as the key table has it
    bool overlong_ = false;      // longer than any key: its bytes are no longer kept
    bool malformed_ = false;     // a parameter after an intermediate byte
    bool intermediate_ = false;  // an intermediate byte came
    bool escaped_ = false;       // its introducer came as ESC and a byte, not as a C1 code
    bool osc_ = false;           // the string is an OSC, which BEL also ends
    std::size_t stringLength_ = 0;
    std::size_t whole_ = 0;  // in `beyond`: the length of what the grammar took as whole
    int mouseLeft_ = 0;
    char32_t pending_ = 0;
    int missing_ = 0;             // continuation bytes of a character still to come
    bool dropCharacter_ = false;  // the character being put together came with Alt
};

}  // namespace pc::terminal
