#include "pc/terminal/key_decoder.h"

#include <curses.h>

#include <utility>

#include "pc/keyboard.h"
#include "pc/terminal/key_table.h"

namespace pc::terminal {
namespace {

constexpr unsigned char kEsc = 0x1B, kBel = 0x07, kCan = 0x18, kSub = 0x1A, kDel = 0x7F;
// The 8-bit string terminator, outside UTF-8.
constexpr unsigned char kSt = 0x9C;

// No key's sequence is longer; a longer one is dropped whatever it holds, and its bytes are
// not kept: memory stays the same for a sequence of any length.
constexpr std::size_t kLongestKey = 32;

// Long enough for the rest of a key's sequence to follow its ESC on a terminal nearby, short
// enough that Esc on its own is taken at once.
constexpr std::chrono::milliseconds kEscapeDelay(25);
// How long the rest of anything else begun is waited for: far longer than a network or a busy
// machine holds bytes back, and still short beside the typing of the next key.
constexpr std::chrono::milliseconds kSequenceDelay(500);

bool IsIntermediate(unsigned char b) {
    return b >= 0x20 && b <= 0x2F;
}
bool IsParameter(unsigned char b) {
    return b >= 0x30 && b <= 0x3F;
}
bool IsFinal(unsigned char b) {
    return b >= 0x40 && b <= 0x7E;
}
// The bytes after ESC that begin a control string: DCS, SOS, OSC, PM and APC.
bool BeginsString(char c) {
    return c == 'P' || c == 'X' || c == ']' || c == '^' || c == '_';
}
// After ESC: CSI, SS3, or a control string.
bool IsIntroducer(char c) {
    return c == '[' || c == 'O' || BeginsString(c);
}

}  // namespace

void KeyDecoder::take(std::string_view bytes, const KeySink& key) {
    for (const char c : bytes) byte(static_cast<unsigned char>(c), key);
}

void KeyDecoder::byte(unsigned char b, const KeySink& key) {
    switch (state_) {
        case State::ground:
            ground(b, key);
            return;
        case State::escape:
            escape(b, key);
            return;
        case State::escapeIntermediate:
            if (outsider(b, key)) return;
            append(b);
            if (!IsIntermediate(b)) finish(key);
            return;
        case State::controlSequence:
            if (outsider(b, key)) return;
            if (IsIntermediate(b)) intermediate_ = true;
            if (IsParameter(b) && intermediate_) malformed_ = true;
            append(b);
            if (IsFinal(b)) {
                finish(key);
            } else if (IsIntermediate(b) && !malformed_ && !overlong_) {
                // Some terminals end a key's sequence with an intermediate byte (rxvt's
                // Shift-Home, ESC [7$): one the key table has is its key there.
                if (const int code = lookup_(sequence_.c_str()); code > 0) {
                    state_ = State::ground;
                    keyOfCode(code, key);
                }
            }
            return;
        case State::beyond:
            beyond(b, key);
            return;
        case State::mouse:
            if (--mouseLeft_ == 0) state_ = State::ground;
            return;
        case State::string:
            if (b == kEsc) {
                state_ = State::stringEscape;
            } else if (b == kCan || b == kSub || (b == kBel && osc_) || (b == kSt && !utf8_)) {
                state_ = State::ground;
            } else {
                ++stringLength_;
            }
            return;
        case State::lateTail:
            // Its parameters and intermediates, up to the final byte, are dropped with it;
            // anything else is a key again.
            if (b >= 0x20 && b <= 0x3F) return;
            state_ = State::ground;
            if (!IsFinal(b)) ground(b, key);
            return;
        case State::stringEscape:
            // ESC \ is the string terminator; ESC and anything else ends the string and begins
            // a sequence of its own.
            state_ = State::ground;
            if (b == '\\') return;
            introduce();
            escape(b, key);
            return;
    }
}

void KeyDecoder::ground(unsigned char b, const KeySink& key) {
    if (missing_ > 0) {
        if ((b & 0xC0) == 0x80) {
            pending_ = (pending_ << 6) | (b & 0x3F);
            if (--missing_ == 0) character(pending_, key);
            return;
        }
        missing_ = 0;  // cut short: the byte starts afresh
        dropCharacter_ = false;
    }
    if (b == kEsc) {
        introduce();
        return;
    }
    if (b < 0x80 || !utf8_) {
        character(b, key);
        return;
    }
    if (b >= 0xC2 && b <= 0xDF) {
        pending_ = b & 0x1F;
        missing_ = 1;
    } else if (b >= 0xE0 && b <= 0xEF) {
        pending_ = b & 0x0F;
        missing_ = 2;
    } else if (b >= 0xF0 && b <= 0xF4) {
        pending_ = b & 0x07;
        missing_ = 3;
    }
}

void KeyDecoder::character(char32_t ch, const KeySink& key) {
    if (std::exchange(dropCharacter_, false)) return;
    if (ch >= 0x80 && ch <= 0x9F) {
        // A C1 control: CSI, SS3 and the strings in their one-byte form; the others are not
        // keys.
        const char c = static_cast<char>(ch - 0x40);
        if (IsIntroducer(c)) {
            introduce();
            escape(static_cast<unsigned char>(c), key);
            escaped_ = false;
        }
        return;
    }
    if (ch >= 0x80 && !utf8_) return;  // outside UTF-8 only ASCII is taken
    if (auto k = KeyFromCharacter(ch)) key(std::move(*k));
}

void KeyDecoder::introduce() {
    state_ = State::escape;
    // A character: a one-letter string assigned here makes GCC 12 at -O3 warn falsely
    // (-Wrestrict) of an overlapping copy.
    sequence_ = '\x1b';
    overlong_ = malformed_ = intermediate_ = osc_ = false;
    escaped_ = true;
    stringLength_ = 0;
}

void KeyDecoder::escape(unsigned char b, const KeySink& key) {
    if (b == kEsc) {  // Esc, then a new beginning
        key("\x1b");
        introduce();
        return;
    }
    if (b < 0x20 || b == kDel || (b >= 0x80 && b < 0xA0 && !utf8_)) {
        // A control cannot follow ESC in a sequence: ESC was the Esc key on its own.
        state_ = State::ground;
        key("\x1b");
        ground(b, key);
        return;
    }
    if (b > kDel) {
        // A character typed with Alt, which the PC has no key for.
        state_ = State::ground;
        if (utf8_) {
            ground(b, key);
            dropCharacter_ = missing_ > 0;  // its other bytes are still to come
        }
        return;
    }
    append(b);
    const char c = static_cast<char>(b);
    if (IsIntermediate(b)) {
        state_ = State::escapeIntermediate;
    } else if (c == '[' || c == 'O') {
        state_ = State::controlSequence;
    } else if (BeginsString(c)) {
        state_ = State::string;
        osc_ = c == ']';
    } else {
        finish(key);
    }
}

bool KeyDecoder::outsider(unsigned char b, const KeySink& key) {
    if (b == kEsc) {  // what was begun is dropped, and a new sequence begins
        introduce();
        return true;
    }
    if (b == kCan || b == kSub) {  // the sequence is cancelled
        state_ = State::ground;
        return true;
    }
    if (b < 0x20) {  // a control within a sequence acts, and the sequence goes on
        character(b, key);
        return true;
    }
    if (b == kDel) return true;  // ignored within a sequence
    if (b > kDel) {              // no part of a sequence: what was begun is dropped
        state_ = State::ground;
        ground(b, key);
        return true;
    }
    return false;
}

void KeyDecoder::append(unsigned char b) {
    if (sequence_.size() < kLongestKey)
        sequence_ += static_cast<char>(b);
    else
        overlong_ = true;
}

void KeyDecoder::finish(const KeySink& key) {
    state_ = State::ground;
    if (overlong_ || malformed_) return;
    const int code = lookup_(sequence_.c_str());
    // CSI M without parameters is followed by the three bytes of a mouse report, unless the
    // terminal sends it for a key of its own (F1 of a SCO keyboard).
    if (sequence_ == "\x1b[M" && (code <= 0 || code == KEY_MOUSE)) {
        state_ = State::mouse;
        mouseLeft_ = 3;
        return;
    }
    if (code > 0) {
        keyOfCode(code, key);
    } else if (code < 0) {
        // The Linux console's F1 is ESC [ [ A, a whole CSI and one more byte.
        state_ = State::beyond;
        whole_ = sequence_.size();
    } else if (sequence_.size() == 2) {
        altKey(sequence_[1], key);  // ESC and one byte: the byte typed with Alt
    }
}

void KeyDecoder::beyond(unsigned char b, const KeySink& key) {
    append(b);
    const int code = overlong_ ? 0 : lookup_(sequence_.c_str());
    if (code < 0) return;
    state_ = State::ground;
    if (code > 0) {
        keyOfCode(code, key);
        return;
    }
    // No key after all: the whole sequence is dropped, and what followed it taken afresh.
    const std::string rest = sequence_.substr(whole_);
    for (const char c : rest) byte(static_cast<unsigned char>(c), key);
}

std::chrono::milliseconds KeyDecoder::delay() const {
    return state_ == State::escape ? kEscapeDelay : kSequenceDelay;
}

void KeyDecoder::timeOut(const KeySink& key) {
    const State was = state_;
    state_ = State::ground;
    missing_ = 0;
    dropCharacter_ = false;
    const bool introducerOnly = escaped_ && sequence_.size() == 2 && stringLength_ == 0;
    if (was == State::escape) {
        key("\x1b");
    } else if ((was == State::controlSequence || was == State::string) && introducerOnly) {
        altKey(sequence_[1], key);  // Alt-O, Alt-P: ESC and a byte that could have begun more
    } else if (was == State::controlSequence) {
        state_ = State::lateTail;  // so that what is still to come of it is not typed
    }
}

void KeyDecoder::keyOfCode(int code, const KeySink& key) const {
    if (const auto scan = named_ ? named_(code) : std::nullopt) {
        key(ExtendedKey(*scan));
        return;
    }
    if (auto k = KeyFromCurses(code)) key(std::move(*k));
}

void KeyDecoder::altKey(char c, const KeySink& key) const {
    if (auto k = KeyWithAlt(c)) key(std::move(*k));
}

}  // namespace pc::terminal
