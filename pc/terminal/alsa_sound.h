#pragma once
// The speaker's sound on an ALSA device. The device is opened without waiting, so that one
// that is busy counts as none at once, and ALSA's own messages go nowhere: they would be
// written over the screen. feed() tells when the device fails while playing, for it to be let
// go as quietly.
#include <memory>
#include <string>

#include "pc/tone_stream.h"

// ALSA's handle, kept out of this header.
struct _snd_pcm;  // NOLINT(bugprone-reserved-identifier): the name is ALSA's own

namespace pc::terminal {

class AlsaSound {
public:
    // The user's own sound: PipeWire and PulseAudio provide ALSA's default device, and bare
    // ALSA plays it on the card.
    static constexpr const char* kDefaultDevice = "default";
    // How often the program, waiting for a tone, hands the device what has come due, and how
    // far ahead: enough for a late wake-up, and at the end of the wait all of the tone, as the
    // device plays kSoundLead behind.
    static constexpr Duration kFeedInterval = std::chrono::milliseconds(5);
    static constexpr Duration kAhead = std::chrono::milliseconds(15);
    static_assert(kAhead > kSoundLead);

    // The device ready to play; null when there is no such device, it is busy, or it takes
    // none of the speaker's samples.
    static std::unique_ptr<AlsaSound> Open(const std::string& device);
    AlsaSound(const AlsaSound&) = delete;
    AlsaSound& operator=(const AlsaSound&) = delete;
    ~AlsaSound();

    // Lays a tone (0 Hz: a rest) for the device to play; gives the time at which the program is
    // done with it, on the clock of `now`.
    Duration add(double hz, Duration length, Duration now) { return stream_.add(hz, length, now); }
    // Hands the device the samples due by `now`; false when the device has failed.
    bool feed(Duration now);

private:
    explicit AlsaSound(_snd_pcm* pcm) : pcm_(pcm) {}

    _snd_pcm* pcm_;
    ToneStream stream_;
};

}  // namespace pc::terminal
