#pragma once
// The speaker's sound on an ALSA device, played in the sound's child process (sound_child.h).
// The device is opened without waiting, so that one that is busy counts as none at once, and
// ALSA's own messages go nowhere: they would be written over the screen. feed() tells when the
// device fails while playing, for it to be let go as quietly.
#include <memory>

#include "pc/tone_stream.h"

// ALSA's handle, kept out of this header.
struct _snd_pcm;  // NOLINT(bugprone-reserved-identifier): the name is ALSA's own

namespace pc::terminal {

struct AlsaLibrary;

class AlsaSound {
public:
    // The user's own sound: PipeWire and PulseAudio provide ALSA's default device, and bare
    // ALSA plays it on the card.
    static constexpr const char* kDefaultDevice = "default";
    // How often what has come due is handed to the device while there is sound to play, and
    // how far ahead: enough for a late wake-up, and by the end of a tone all of it, as the
    // device plays kSoundLead behind.
    static constexpr Duration kFeedInterval = std::chrono::milliseconds(5);
    static constexpr Duration kAhead = std::chrono::milliseconds(15);
    static_assert(kAhead > kSoundLead);

    // The device ready to play, through `alsa`; null when there is no such device, it is busy,
    // or it takes none of the speaker's samples.
    static std::unique_ptr<AlsaSound> Open(const AlsaLibrary& alsa, const char* device);
    AlsaSound(const AlsaSound&) = delete;
    AlsaSound& operator=(const AlsaSound&) = delete;
    ~AlsaSound();

    // Lays a tone (0 Hz: a rest) for the device to play, from `at` on the clock of feed().
    void add(double hz, Duration length, Duration at) { stream_.add(hz, length, at); }
    // Drops what is laid out and not yet handed over.
    void hush() { stream_ = ToneStream(); }
    // Whether some of what is laid out is still to be handed over.
    bool playing() const { return !stream_.handedOverAll(); }
    // Hands the device the samples due by `now`; false when the device has failed.
    bool feed(Duration now);

private:
    AlsaSound(const AlsaLibrary& alsa, _snd_pcm* pcm) : alsa_(alsa), pcm_(pcm) {}

    const AlsaLibrary& alsa_;
    _snd_pcm* pcm_;
    ToneStream stream_;
};

}  // namespace pc::terminal
