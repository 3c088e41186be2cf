#pragma once
// The speaker's sound as samples for a sound device: the tones and rests the programs ask for,
// laid out on the program's own time as a square wave at each tone's exact frequency, 16-bit,
// one channel.
//
// A backend hands the device the samples as they come due, a little ahead of time, while the
// program waits for its tone. The device plays a short lead behind the program, so that a note
// asked for as the one before ends follows it without a gap; a run of sound starts afresh once
// the device has played everything out. Each tone rises and falls over a millisecond, so that
// no note starts or stops with a click.
#include <cstdint>
#include <deque>
#include <span>

#include "pc/clock.h"

namespace pc {

inline constexpr int kSampleRate = 48000;
// A quarter of full scale: a square wave is loud for its amplitude.
inline constexpr double kToneAmplitude = 0.25 * 32767;
inline constexpr Duration kToneRamp = std::chrono::milliseconds(1);
// The silence a run of sound starts with: how far the device plays behind the program.
inline constexpr Duration kSoundLead = std::chrono::milliseconds(10);

class ToneStream {
public:
    // Lays a tone of `hz` (0: a rest) for `length` from `now`, after the silence since the
    // program's last sound ended, or starts a new run at `now` when the device has played
    // everything. Gives the time at which the program is done with it. All times are from one
    // clock.
    Duration add(double hz, Duration length, Duration now);

    // The samples to hand the device by `now`: those up to `ahead` past it, never beyond what
    // is laid out, less those handed over already.
    std::int64_t due(Duration now, Duration ahead) const;
    // Writes the next samples, from the first one not yet handed over, into `out`.
    void render(std::span<std::int16_t> out) const;
    // Counts `count` more samples as handed over.
    void handedOver(std::int64_t count);
    // Whether every sample laid out so far has been handed over.
    bool handedOverAll() const;

private:
    struct Segment {
        double hz;
        std::int64_t begin, end;  // samples from the start of the run
    };
    void lay(double hz, Duration length);

    Duration origin_{};   // when the run started
    Duration laidOut_{};  // the length of the run so far, lead included
    std::deque<Segment> segments_;
    std::int64_t handedOver_ = 0;
};

}  // namespace pc
