#include "pc/windows/wave_sound.h"

#include <algorithm>

namespace pc::windows {

std::unique_ptr<WaveSound> WaveSound::Open() {
    WAVEFORMATEX format{};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = 1;
    format.nSamplesPerSec = kSampleRate;
    format.wBitsPerSample = 16;
    format.nBlockAlign = 2;
    format.nAvgBytesPerSec = kSampleRate * 2;
    HWAVEOUT device = nullptr;
    if (waveOutOpen(&device, WAVE_MAPPER, &format, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR)
        return nullptr;
    return std::unique_ptr<WaveSound>(new WaveSound(device));
}

WaveSound::~WaveSound() {
    waveOutReset(device_);
    for (const auto& block : playing_)
        waveOutUnprepareHeader(device_, &block->header, sizeof(WAVEHDR));
    waveOutClose(device_);
}

void WaveSound::reclaim() {
    std::erase_if(playing_, [&](const std::unique_ptr<Block>& block) {
        if (!(block->header.dwFlags & WHDR_DONE)) return false;
        waveOutUnprepareHeader(device_, &block->header, sizeof(WAVEHDR));
        return true;
    });
}

bool WaveSound::feed(Duration now) {
    reclaim();
    const std::int64_t due = stream_.due(now, kAhead);
    if (due == 0) return true;
    auto block = std::make_unique<Block>();
    block->samples.resize(static_cast<std::size_t>(due));
    stream_.render(block->samples);
    block->header.lpData = reinterpret_cast<LPSTR>(block->samples.data());
    block->header.dwBufferLength = static_cast<DWORD>(block->samples.size() * sizeof(std::int16_t));
    if (waveOutPrepareHeader(device_, &block->header, sizeof(WAVEHDR)) != MMSYSERR_NOERROR)
        return false;
    if (waveOutWrite(device_, &block->header, sizeof(WAVEHDR)) != MMSYSERR_NOERROR) {
        waveOutUnprepareHeader(device_, &block->header, sizeof(WAVEHDR));
        return false;
    }
    stream_.handedOver(due);
    playing_.push_back(std::move(block));
    return true;
}

}  // namespace pc::windows
