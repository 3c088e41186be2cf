/*
 * Turns a tune into a list of notes with frequencies and times, in a single pass from left to
 * right. ParseMusic takes one command letter at a time through Parser, whose position the helpers
 * share. Tempo, length, octave and articulation hold until changed and shape only the notes after
 * them. The first fault ends the pass, and the notes gathered so far are dropped.
 */
#include "pc/music.h"

#include <cctype>
#include <cmath>

namespace pc {
namespace {

// The position i is the next unread character, and a non-empty error is the sign that parsing
// failed.
struct Parser {
    std::string_view s;
    std::size_t i = 0;
    std::string error;

    bool atEnd() const { return i >= s.size(); }
    // Upper case makes small letters work as commands. The zero at the end matches no command, so
    // callers can look ahead without a bounds check.
    char peek() const { return atEnd() ? '\0' : static_cast<char>(std::toupper(s[i])); }

    // A number following a command, if there is one.
    std::optional<int> number() {
        std::size_t j = i;
        int v = 0;
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) {
            v = v * 10 + (s[j] - '0');
            // The cap keeps a long row of digits from overflowing int, and 10000 is still beyond
            // every range asked for, so the number is refused all the same.
            if (v > 10000) v = 10000;
            ++j;
        }
        if (j == i) return std::nullopt;
        i = j;
        return v;
    }

    // Positions count from 1 and name the next unread character: for "O9" the number is already
    // read, so the fault is told at position 3.
    bool fail(const std::string& what) {
        error = what + " at position " + std::to_string(i + 1);
        return false;
    }
};

}  // namespace

double NoteFrequency(int noteNumber) {
    // Equal temperament from the A of 440 Hz: each octave doubles, and its twelve steps are the
    // twelfth roots of 2 to their powers. Written out rather than raised with pow, which is all
    // the programs would want of the maths library, and loading it costs more memory than the
    // rest of the program's own.
    constexpr double kStep[12] = {1.0,
                                  1.0594630943592953,
                                  1.122462048309373,
                                  1.189207115002721,
                                  1.2599210498948732,
                                  1.3348398541700344,
                                  1.4142135623730951,
                                  1.4983070768766815,
                                  1.5874010519681994,
                                  1.681792830507429,
                                  1.7817974362806785,
                                  1.8877486253633868};
    const int fromA = noteNumber - 46;
    // Division rounded down, where plain int division would round towards zero and give a negative
    // index. Note 37 is -9 from the A, which gives octave -1 and step 3: 440 * 1.1892 / 2, about
    // 261.6 Hz.
    int octave = fromA >= 0 ? fromA / 12 : -((11 - fromA) / 12);
    double hz = 440.0 * kStep[fromA - 12 * octave];
    for (; octave > 0; --octave) hz *= 2;
    for (; octave < 0; ++octave) hz /= 2;
    return hz;
}

std::optional<std::vector<Note>> ParseMusic(std::string_view tune, std::string* error) {
    Parser p{tune, 0, {}};
    std::vector<Note> notes;
    int tempo = 120, length = 4, octave = 4;
    double articulation = 7.0 / 8.0;

    // A note or rest of the given length, extended by the dots that follow it.
    auto emit = [&](double hz, int len, bool rest) {
        // A beat is a quarter note: at tempo 120 a length of 4 lasts 0.5 s.
        double seconds = 60.0 / tempo * 4.0 / len;
        while (p.peek() == '.') {
            // Each dot multiplies the whole time so far, so two dots give 2.25 times the length,
            // not 1.75.
            seconds *= 1.5;
            ++p.i;
        }
        const Duration whole = ToDuration(std::chrono::duration<double>(seconds));
        if (rest) {
            notes.push_back(Note{0, Duration{}, whole});
        } else {
            // The gap is what remains of the whole, so rounding the sounding part cannot shift the
            // beat.
            const Duration on = ToDuration(std::chrono::duration<double>(seconds * articulation));
            notes.push_back(Note{hz, on, whole - on});
        }
    };
    auto ranged = [&](char cmd, int lo, int hi) -> std::optional<int> {
        auto n = p.number();
        if (!n || *n < lo || *n > hi) {
            p.fail(std::string("'") + cmd + "' needs a number from " + std::to_string(lo) + " to " +
                   std::to_string(hi));
            return std::nullopt;
        }
        return n;
    };

    while (!p.atEnd()) {
        const char c = p.peek();
        ++p.i;
        // Blanks separate commands but may not split one: in "C 4" the 4 is an unknown command.
        if (c == ' ' || c == ';') continue;
        if (c >= 'A' && c <= 'G') {
            static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
            int semitone = kSemitone[c - 'A'];
            if (p.peek() == '#' || p.peek() == '+') {
                ++semitone;
                ++p.i;
            } else if (p.peek() == '-') {
                --semitone;
                ++p.i;
            }
            int len = length;
            // Without a digit the L length stands; ranged would treat the missing number as a
            // fault.
            if (std::isdigit(static_cast<unsigned char>(p.peek()))) {
                auto n = ranged(c, 1, 64);
                if (!n) break;
                len = *n;
            }
            // A sharp or flat may cross into the next octave: C- in octave 1 is 12, the B below.
            // In octave 0 it is 0 and refused.
            const int number = octave * 12 + semitone + 1;
            if (number < 1 || number > 84) {
                p.fail("note out of range");
                break;
            }
            emit(NoteFrequency(number), len, false);
        } else if (c == 'N') {
            // N counts from 1 whatever the octave, and 0 is a rest of the current length.
            auto n = ranged(c, 0, 84);
            if (!n) break;
            emit(*n == 0 ? 0 : NoteFrequency(*n), length, *n == 0);
        } else if (c == 'P') {
            auto n = ranged(c, 1, 64);
            if (!n) break;
            emit(0, *n, true);
        } else if (c == 'L') {
            auto n = ranged(c, 1, 64);
            if (!n) break;
            length = *n;
        } else if (c == 'O') {
            auto n = ranged(c, 0, 6);
            if (!n) break;
            octave = *n;
        } else if (c == 'T') {
            auto n = ranged(c, 32, 255);
            if (!n) break;
            tempo = *n;
        } else if (c == '>') {
            // At either end the octave stays put without a fault, unlike an O out of range.
            if (octave < 6) ++octave;
        } else if (c == '<') {
            if (octave > 0) --octave;
        } else if (c == 'M') {
            const char m = p.peek();
            ++p.i;
            if (m == 'N') {
                articulation = 7.0 / 8.0;
            } else if (m == 'L') {
                articulation = 1.0;
            } else if (m == 'S') {
                articulation = 3.0 / 4.0;
            } else if (m != 'F' && m != 'B') {
                p.fail("unknown 'M' command");
                break;
            }
        } else {
            // Steps back so that the position told is the command's own.
            --p.i;
            p.fail(std::string("unknown command '") + c + "'");
            break;
        }
    }
    if (!p.error.empty()) {
        if (error) *error = p.error;
        return std::nullopt;
    }
    return notes;
}

}  // namespace pc
