#pragma once
// Tunes in the PC's music-macro notation: T tempo, L length, O octave, > and < octave up and
// down, notes A to G with # or + (sharp) and - (flat), N note number, P pause, dots, and the
// articulations MN (normal), ML (legato) and MS (staccato). MF and MB are accepted; the tune
// always plays to its end before the program goes on.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pc/clock.h"

namespace pc {

struct Note {
    double hz = 0;        // 0: a rest
    Duration sounding{};  // how long the note sounds
    Duration silence{};   // the gap after it (articulation), or the whole of a rest
    friend bool operator==(const Note&, const Note&) = default;
};

// Frequency of note number 1..84 (1 is the C of octave 0; middle C, the C of octave 3, is 37).
double NoteFrequency(int noteNumber);

// The notes of a tune, or nullopt with the reason and the position of the fault.
std::optional<std::vector<Note>> ParseMusic(std::string_view tune, std::string* error = nullptr);

}  // namespace pc
