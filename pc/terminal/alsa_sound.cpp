#include "pc/terminal/alsa_sound.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <array>
#include <cerrno>

namespace pc::terminal {
namespace {

// The device's buffer: more than kAhead, in periods of a quarter of it.
constexpr unsigned kBufferMicroseconds = 20'000;

void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// Playing starts with the first period rather than a full buffer, so that a tone is heard as
// soon as it is asked for. A device that will not have it starts a few milliseconds later,
// which is no reason to go without sound.
void StartAtFirstPeriod(snd_pcm_t* pcm) {
    snd_pcm_uframes_t buffer = 0, period = 0;
    snd_pcm_sw_params_t* sw = nullptr;
    if (snd_pcm_get_params(pcm, &buffer, &period) != 0 || snd_pcm_sw_params_malloc(&sw) != 0)
        return;
    if (snd_pcm_sw_params_current(pcm, sw) == 0 &&
        snd_pcm_sw_params_set_start_threshold(pcm, sw, period) == 0)
        snd_pcm_sw_params(pcm, sw);
    snd_pcm_sw_params_free(sw);
}

// ALSA keeps the configuration it read for the next device to be opened. A program tries one
// device for its whole run, so once that is done with, the configuration goes too.
void ForgetConfiguration() {
    snd_config_update_free_global();
}

}  // namespace

std::unique_ptr<AlsaSound> AlsaSound::Open(const std::string& device) {
    snd_lib_error_set_handler(IgnoreAlsaMessage);
    snd_pcm_t* pcm = nullptr;
    if (snd_pcm_open(&pcm, device.c_str(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) == 0) {
        if (snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1,
                               kSampleRate, 1, kBufferMicroseconds) == 0) {
            StartAtFirstPeriod(pcm);
            return std::unique_ptr<AlsaSound>(new AlsaSound(pcm));
        }
        snd_pcm_close(pcm);
    }
    ForgetConfiguration();
    return nullptr;
}

AlsaSound::~AlsaSound() {
    snd_pcm_close(pcm_);
    ForgetConfiguration();
}

bool AlsaSound::feed(Duration now) {
    std::array<std::int16_t, 1024> samples;
    bool recovered = false;
    for (;;) {
        const std::int64_t due = stream_.due(now, kAhead);
        if (due == 0) return true;
        const auto count = static_cast<std::size_t>(std::min<std::int64_t>(due, samples.size()));
        stream_.render(std::span(samples).first(count));
        const snd_pcm_sframes_t written = snd_pcm_writei(pcm_, samples.data(), count);
        if (written == -EAGAIN) return true;  // the buffer is full: the rest next time
        if (written < 0) {
            // The device played everything out before a new run of sound, or was suspended:
            // it is started again, once. Anything else is a failure.
            if (recovered) return true;
            const int r = snd_pcm_recover(pcm_, static_cast<int>(written), 1);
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
