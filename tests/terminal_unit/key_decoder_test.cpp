#include "pc/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "pc/keyboard.h"

// Last, for its key codes: curses defines macros that would clash with the headers above.
#include <curses.h>

namespace {

using pc::ExtendedKey;
using Keys = std::vector<std::string>;

// A terminal's key table, as curses holds one: xterm's Up, Ins and F1, a named Ctrl-Left,
// keypad 5, rxvt's Shift-Home that ends on an intermediate byte, the Linux console's F1 that
// runs past a whole CSI, and the mouse in its two forms (the SGR one by its first bytes only).
struct Entry {
    std::string_view bytes;
    int code;
};
constexpr int kCtrlLeftCode = KEY_MAX + 7;
constexpr Entry kTable[] = {
    {"\x1b[A", KEY_UP},    {"\x1b[2~", KEY_IC},          {"\x1bOP", KEY_F(1)},
    {"\x1b[E", KEY_B2},    {"\x1b[1;5D", kCtrlLeftCode}, {"\x1b[7$", KEY_SHOME},
    {"\x1b[[A", KEY_F(1)}, {"\x1b[M", KEY_MOUSE},        {"\x1b[<", KEY_MOUSE},
};

int Lookup(const char* sequence) {
    const std::string_view s(sequence);
    int found = 0;
    for (const Entry& e : kTable) {
        if (e.bytes == s) return e.code;
        if (e.bytes.starts_with(s)) found = -1;
    }
    return found;
}

pc::terminal::KeyDecoder Decoder(bool utf8 = true) {
    return pc::terminal::KeyDecoder(utf8, Lookup, [](int code) {
        return code == kCtrlLeftCode ? std::optional<std::uint8_t>(115) : std::nullopt;
    });
}

// The keys of `bytes` taken in one read, or a byte a read; then nothing more comes.
Keys Decode(std::string_view bytes, bool split, bool utf8 = true) {
    auto decoder = Decoder(utf8);
    Keys keys;
    const pc::terminal::KeySink sink = [&](std::string k) { keys.push_back(std::move(k)); };
    if (split) {
        for (std::size_t i = 0; i < bytes.size(); ++i) decoder.take(bytes.substr(i, 1), sink);
    } else {
        decoder.take(bytes, sink);
    }
    decoder.timeOut(sink);
    return keys;
}

std::string Parameters(int n) {
    std::string s;
    for (int i = 1; i <= n; ++i) {
        if (i > 1) s += ';';
        s += std::to_string(i);
    }
    return s;
}

TEST(KeyDecoder, SequencesAreTakenWholeWhereverTheyAreSplit) {
    struct Case {
        std::string bytes;
        Keys keys;
    } cases[] = {
        // Known sequences are their keys; a known key the PC lacks (keypad 5) is nothing.
        {"\x1b[A\x1b[2~\x1bOP", {ExtendedKey(72), ExtendedKey(82), ExtendedKey(59)}},
        {"\x1b[1;5D", {ExtendedKey(115)}},
        {"\x1b[Ez", {"z"}},
        // Unknown ones are dropped whole, however long: keypad 5 of the Linux console, a CSI
        // of 16 parameters, of 400, one with a parameter after its intermediate byte, SS3 with
        // parameters, the focus reports.
        {"\x1b[25~z", {"z"}},
        {"\x1b[Gz", {"z"}},
        {"\x1b[" + Parameters(16) + "Xz", {"z"}},
        {"\x1b[" + Parameters(400) + "~z", {"z"}},
        {"\x1b[1$2~z", {"z"}},
        {"\x1bO1;3Pz", {"z"}},
        {"\x1b[I\x1b[Oz", {"z"}},
        {"\x1b(Bz", {"z"}},  // ESC with an intermediate byte
        // The paste markers are dropped and the text between them typed.
        {"\x1b[200~ab\x1b[201~", {"a", "b"}},
        // Mouse reports: three bytes of any value after CSI M, or the SGR form.
        {"\x1b[M !!z", {"z"}},
        {"\x1b[M\x20\xff\xffz", {"z"}},
        {"\x1b[<0;10;5M\x1b[<0;10;5mz", {"z"}},
        // Control strings up to their terminator: OSC with BEL or ST, DCS, APC, PM, SOS.
        {"\x1b]0;title\x07z", {"z"}},
        {"\x1b]11;rgb:0000/0000/0000\x1b\\z", {"z"}},
        {"\x1bPq#0;2;0;0;0\x07more\x1b\\z", {"z"}},
        {"\x1b_apc [A\x1b\\\x1b^pm\x1b\\\x1bXsos\x1b\\z", {"z"}},
        // Alt with a letter or digit is the PC's Alt key; with anything else nothing.
        {"\x1bx\x1bQ\x1bm\x1b"
         "1\x1b"
         "0\x1b=",
         {ExtendedKey(45), ExtendedKey(16), ExtendedKey(50), ExtendedKey(120), ExtendedKey(129),
          ExtendedKey(131)}},
        {"\x1b!\x1b\xc3\xa9z", {"z"}},
        // Esc before another ESC or a control is the Esc key on its own.
        {"\x1b\x1b[A\x1b\r", {"\x1b", ExtendedKey(72), "\x1b", "\r"}},
        // Keys that do not keep to the grammar, in the terminal's table all the same.
        {"\x1b[7$z", {ExtendedKey(71), "z"}},
        {"\x1b[[Az", {ExtendedKey(59), "z"}},
        {"\x1b[[zq", {"z", "q"}},
        // CAN cancels a sequence, ESC begins a new one, another control acts within it.
        {"\x1b[12\x18z", {"z"}},
        {"\x1b[12\x1b[Az", {ExtendedKey(72), "z"}},
        {"\x1b[1\r5~z", {"\r", "z"}},
        {"\x1b]0;t\x1b[A", {ExtendedKey(72)}},
        // CSI as the one C1 code, in UTF-8 too.
        {"\xc2\x9b"
         "A\xc2\x9b"
         "25~z",
         {ExtendedKey(72), "z"}},
        // Characters from their UTF-8 bytes; broken ones are dropped and what follows is kept.
        {"a\xc3\xa9z\xe2\x95\x90", {"a", "\x82", "z", "\xcd"}},
        {"\xe2\x82\xacq", {"q"}},  // the euro sign is not in code page 437
        {"\xffw\xc3z\xa9x\x80", {"w", "z", "x"}},
        {"\xc3\x1b[A\xa9", {ExtendedKey(72)}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Decode(c.bytes, false), c.keys) << ::testing::PrintToString(c.bytes);
        EXPECT_EQ(Decode(c.bytes, true), c.keys)
            << "a byte a read: " << ::testing::PrintToString(c.bytes);
    }
}

// A sequence split by a pause: the rest is waited for as long as the decoder's delay, as the
// terminal's reading does, and is timed out after it.
TEST(KeyDecoder, ASequenceSplitByAPauseIsWaitedForAndWhatComesLaterIsSettled) {
    using namespace std::chrono_literals;
    struct Case {
        std::string first;
        std::chrono::milliseconds gap;
        std::string rest;
        Keys keys;
    } cases[] = {
        // A network or a busy machine holds the rest back: still the key.
        {"\x1b[1", 100ms, ";5Dz", {ExtendedKey(115), "z"}},
        {"\x1bO", 100ms, "Pz", {ExtendedKey(59), "z"}},
        {"\x1b[", 100ms, "Az", {ExtendedKey(72), "z"}},
        // Esc on its own is taken at once, whatever comes after it.
        {"\x1b", 100ms, "z", {"\x1b", "z"}},
        // Later still: the sequence is dropped, and so is its tail up to its final byte; what
        // follows is a key again.
        {"\x1b[1;5", 600ms, "Dz", {"z"}},
        {"\x1b[12", 600ms, "3~\r", {"\r"}},
        {"\x1b[12", 600ms, "\x1b[A", {ExtendedKey(72)}},
        // ESC and an introducer alone are Alt with it (Alt-[ is no key of the PC's), and what
        // follows is typed: it may be a keystroke of its own, never to be lost.
        {"\x1b[", 600ms, "Az", {"A", "z"}},
        {"\x1bO", 600ms, "Az", {ExtendedKey(24), "A", "z"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.first + c.rest));
        auto decoder = Decoder();
        Keys keys;
        const pc::terminal::KeySink sink = [&](std::string k) { keys.push_back(std::move(k)); };
        decoder.take(c.first, sink);
        EXPECT_TRUE(decoder.pending());
        if (c.gap >= decoder.delay()) decoder.timeOut(sink);
        decoder.take(c.rest, sink);
        if (decoder.pending()) decoder.timeOut(sink);
        EXPECT_EQ(keys, c.keys);
    }
}

TEST(KeyDecoder, OutsideUtf8OnlyAsciiAndTheC1CodesAreTaken) {
    EXPECT_EQ(Decode("a\xc3\xa9z\x82\x9b"
                     "A\x9b"
                     "25~q",
                     false, false),
              (Keys{"a", "z", ExtendedKey(72), "q"}));
}

TEST(KeyDecoder, WhatIsBegunIsSettledWhenNothingMoreComes) {
    struct Case {
        std::string before;  // then nothing for the short delay, then "z"
        Keys keys;
    } cases[] = {
        {"\x1b", {"\x1b", "z"}},
        {"\x1bO", {ExtendedKey(24), "z"}},  // Alt-O, not SS3
        {"\x1bP", {ExtendedKey(25), "z"}},  // Alt-P, not DCS
        {"\x1b[", {"z"}},
        {"\x1b[12;", {"z"}},
        {"\x1b[[", {"z"}},
        {"\x1b]0;ti", {"z"}},
        {"\x1b[M!", {"z"}},
        {"\xc3", {"z"}},
        {"\x1b\xc3", {"z"}},
    };
    for (const Case& c : cases) {
        auto decoder = Decoder();
        Keys keys;
        const pc::terminal::KeySink sink = [&](std::string k) { keys.push_back(std::move(k)); };
        decoder.take(c.before, sink);
        EXPECT_TRUE(decoder.pending()) << ::testing::PrintToString(c.before);
        decoder.timeOut(sink);
        // A control sequence cut short waits once more, for a late tail to drop.
        if (c.before == "\x1b[12;") decoder.timeOut(sink);
        EXPECT_FALSE(decoder.pending());
        decoder.take("z", sink);
        EXPECT_EQ(keys, c.keys) << ::testing::PrintToString(c.before);
    }
}

}  // namespace
