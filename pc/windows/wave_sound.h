#pragma once
// The speaker's sound on the Windows wave output (winmm's waveOut): the samples of the tone
// stream handed over in blocks as they come due, each block played right after the one before.
// A system without a sound device has no wave output to open, and the tones keep their time in
// silence; a device that fails while playing is let go as quietly. The wave output is open only
// while a run of sound plays: an open one costs the process time even when silent (under Wine
// it is mixed in the process), and a program waiting for a key costs none.
#include <windows.h>

#include <memory>
#include <optional>
#include <vector>

#include "pc/tone_stream.h"

namespace pc::windows {

class WaveSound {
public:
    // How often the program, waiting for a tone, hands the device what has come due, and how
    // far ahead: the wave output starts playing only with enough of a run in hand (Wine's with
    // less than some 50 ms leaves a hole in the first note).
    static constexpr Duration kFeedInterval = std::chrono::milliseconds(5);
    static constexpr Duration kAhead = std::chrono::milliseconds(100);
    static_assert(kAhead > kSoundLead);

    // The default wave output, tried once; null when there is none or it takes none of the
    // speaker's samples.
    static std::unique_ptr<WaveSound> Open();
    WaveSound(const WaveSound&) = delete;
    WaveSound& operator=(const WaveSound&) = delete;
    ~WaveSound();

    // Lays a tone (0 Hz: a rest) for the device to play; gives the time at which the program is
    // done with it, on the clock of `now`.
    Duration add(double hz, Duration length, Duration now) {
        return runEnd_ = stream_.add(hz, length, now);
    }
    // Hands the device the samples due by `now`, opening it for a new run; false when the
    // device has failed.
    bool feed(Duration now);
    // When the wave output may have played everything out, to be let go; nullopt when it is
    // closed.
    std::optional<Duration> openUntil() const;
    // Closes the wave output if it has played everything.
    void closeIfPlayedOut();

private:
    WaveSound() = default;
    bool open();
    void close();
    // Takes back the blocks the device has played.
    void reclaim();

    struct Block {
        WAVEHDR header{};
        std::vector<std::int16_t> samples;
    };
    HWAVEOUT device_ = nullptr;
    ToneStream stream_;
    Duration runEnd_{};
    std::vector<std::unique_ptr<Block>> playing_;
};

}  // namespace pc::windows
