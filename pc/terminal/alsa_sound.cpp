#include "pc/terminal/alsa_sound.h"

#include <algorithm>
#include <array>
#include <cerrno>

#include "pc/terminal/alsa_library.h"

namespace pc::terminal {
namespace {

// The device's buffer: more than kAhead, in periods of a quarter of it.
constexpr unsigned kBufferMicroseconds = 20'000;

void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// Playing starts with the first period rather than a full buffer, so that a tone is heard as
// soon as it is asked for. A device that will not have it starts a few milliseconds later,
// which is no reason to go without sound.
void StartAtFirstPeriod(const AlsaLibrary& alsa, snd_pcm_t* pcm) {
    snd_pcm_uframes_t buffer = 0, period = 0;
    snd_pcm_sw_params_t* sw = nullptr;
    if (alsa.pcmGetParams(pcm, &buffer, &period) != 0 || alsa.pcmSwParamsMalloc(&sw) != 0) return;
    if (alsa.pcmSwParamsCurrent(pcm, sw) == 0 &&
        alsa.pcmSwParamsSetStartThreshold(pcm, sw, period) == 0)
        alsa.pcmSwParams(pcm, sw);
    alsa.pcmSwParamsFree(sw);
}

}  // namespace

std::unique_ptr<AlsaSound> AlsaSound::Open(const AlsaLibrary& alsa, const char* device) {
    alsa.libErrorSetHandler(IgnoreAlsaMessage);
    snd_pcm_t* pcm = nullptr;
    if (alsa.pcmOpen(&pcm, device, SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) == 0) {
        if (alsa.pcmSetParams(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1,
                              kSampleRate, 1, kBufferMicroseconds) == 0) {
            StartAtFirstPeriod(alsa, pcm);
            return std::unique_ptr<AlsaSound>(new AlsaSound(alsa, pcm));
        }
        alsa.pcmClose(pcm);
    }
    // ALSA keeps the configuration it read for the next device to be opened. The child tries
    // one device for its whole life, so once that is done with, the configuration goes too.
    alsa.configUpdateFreeGlobal();
    return nullptr;
}

AlsaSound::~AlsaSound() {
    alsa_.pcmClose(pcm_);
    alsa_.configUpdateFreeGlobal();
}

bool AlsaSound::feed(Duration now) {
    std::array<std::int16_t, 1024> samples;
    bool recovered = false;
    for (;;) {
        const std::int64_t due = stream_.due(now, kAhead);
        if (due == 0) return true;
        const auto count = static_cast<std::size_t>(std::min<std::int64_t>(due, samples.size()));
        stream_.render(std::span(samples).first(count));
        const snd_pcm_sframes_t written = alsa_.pcmWritei(pcm_, samples.data(), count);
        if (written == -EAGAIN) return true;  // the buffer is full: the rest next time
        if (written < 0) {
            // The device played everything out before a new run of sound, or was suspended:
            // it is started again, once. Anything else is a failure.
            if (recovered) return true;
            const int r = alsa_.pcmRecover(pcm_, static_cast<int>(written), 1);
            if (r == -EAGAIN) return true;
            if (r < 0) return false;
            recovered = true;
            continue;
        }
        stream_.handedOver(written);
        if (static_cast<std::size_t>(written) < count) return true;
    }
}

}  // namespace pc::terminal
