#pragma once
// The PC speaker: tones of a frequency and a length, the standard beep, and tunes.
// A tone holds the program until it has sounded, as the speaker did.
#include <string_view>
#include <vector>

#include "pc/clock.h"
#include "pc/music.h"

namespace pc {

// What a backend does with sound: play (or record) it, taking the time it lasts.
class Sound {
public:
    virtual ~Sound() = default;
    virtual void tone(double hz, Duration length) = 0;
    // A tune to its end: each note sounded, then the silence after it.
    virtual void play(const std::vector<Note>& notes) = 0;
    // The standard beep (800 Hz, a quarter of a second), also sounded for the bell character.
    virtual void beep() = 0;
};

inline constexpr double kBeepHz = 800;
inline constexpr Duration kBeepLength = std::chrono::milliseconds(250);

class Speaker {
public:
    explicit Speaker(Sound& sound) : sound_(sound) {}
    void tone(double hz, Ticks length) { sound_.tone(hz, ToDuration(length)); }
    void beep() { sound_.beep(); }
    // Plays a tune to its end. A tune that does not parse plays nothing; every tune of the
    // programs is parsed by a test.
    void play(std::string_view tune);

private:
    Sound& sound_;
};

}  // namespace pc
