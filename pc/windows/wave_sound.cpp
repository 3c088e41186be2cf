/*
 * Plays the tone stream through waveOut: feed() opens the device when samples are due, renders
 * them into a block and queues it, and playing_ owns the block until the device marks it done.
 * Once the time from openUntil() has come, closeIfPlayedOut() closes the device or puts that time
 * off. A null device_ means closed.
 */
#include "pc/windows/wave_sound.h"

#include <algorithm>

namespace pc::windows {
namespace {

// How long after a run's end the wave output may still be playing it: the device plays behind
// the program.
constexpr Duration kPlayOut = std::chrono::milliseconds(100);

}  // namespace

std::unique_ptr<WaveSound> WaveSound::Open() {
    std::unique_ptr<WaveSound> sound(new WaveSound);
    if (!sound->open()) return nullptr;
    sound->close();
    return sound;
}

bool WaveSound::open() {
    WAVEFORMATEX format{};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = 1;
    format.nSamplesPerSec = kSampleRate;
    format.wBitsPerSample = 16;
    format.nBlockAlign = 2;
    format.nAvgBytesPerSec = kSampleRate * 2;
    return waveOutOpen(&device_, WAVE_MAPPER, &format, 0, 0, CALLBACK_NULL) == MMSYSERR_NOERROR;
}

void WaveSound::close() {
    // The reset must come first: it marks queued blocks as done, and a block still queued can be
    // neither unprepared nor freed.
    waveOutReset(device_);
    for (const auto& block : playing_)
        waveOutUnprepareHeader(device_, &block->header, sizeof(WAVEHDR));
    playing_.clear();
    waveOutClose(device_);
    device_ = nullptr;
}

WaveSound::~WaveSound() {
    if (device_) close();
}

void WaveSound::reclaim() {
    std::erase_if(playing_, [&](const std::unique_ptr<Block>& block) {
        if (!(block->header.dwFlags & WHDR_DONE)) return false;
        waveOutUnprepareHeader(device_, &block->header, sizeof(WAVEHDR));
        return true;
    });
}

bool WaveSound::feed(Duration now) {
    if (device_) reclaim();
    const std::int64_t due = stream_.due(now, kAhead);
    if (due == 0) return true;
    if (!device_ && !open()) return false;
    auto block = std::make_unique<Block>();
    block->samples.resize(static_cast<std::size_t>(due));
    stream_.render(block->samples);
    block->header.lpData = reinterpret_cast<LPSTR>(block->samples.data());
    // The length is in bytes: 100 samples make 200.
    block->header.dwBufferLength = static_cast<DWORD>(block->samples.size() * sizeof(std::int16_t));
    if (waveOutPrepareHeader(device_, &block->header, sizeof(WAVEHDR)) != MMSYSERR_NOERROR)
        return false;
    if (waveOutWrite(device_, &block->header, sizeof(WAVEHDR)) != MMSYSERR_NOERROR) {
        waveOutUnprepareHeader(device_, &block->header, sizeof(WAVEHDR));
        return false;
    }
    // Counted only once the device has taken the block. Moving the pointer leaves the header,
    // which the device still uses, at its address.
    stream_.handedOver(due);
    playing_.push_back(std::move(block));
    return true;
}

std::optional<Duration> WaveSound::openUntil() const {
    if (!device_) return std::nullopt;
    return runEnd_ + kPlayOut;
}

// With a run ending at 2000 ms, openUntil() gives 2100; if a block is still playing then, runEnd_
// becomes 2100 and the next try comes at 2200.
void WaveSound::closeIfPlayedOut() {
    if (!device_) return;
    reclaim();
    if (playing_.empty()) close();
    else runEnd_ += kPlayOut;  // not yet: tried again a little later
}

}  // namespace pc::windows
