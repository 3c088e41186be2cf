#pragma once
// A tone or a tune on the sound device of a backend (ALSA's, Windows' wave output), which lays
// tones out with add() and is handed what has come due with feed(). The notes are laid out all
// at once, each from the end of the one before, so that the program's waking up late between
// them never shows in the tune; the device is handed the sound a little at a time while the
// program waits for it.
#include <algorithm>
#include <functional>
#include <span>

#include "pc/clock.h"
#include "pc/music.h"

namespace pc {

// Plays `notes` from the program's time `now()` to their end, waiting with `sleepUntil` (both
// on the program's clock); without a device they keep their time in silence. False when the
// device failed part way: the rest is silent, and the device is to be let go.
template <class Device>
bool PlayNotes(Device* device, std::span<const Note> notes, const std::function<Duration()>& now,
               const std::function<void(Duration)>& sleepUntil) {
    Duration end = now();
    if (!device) {
        for (const Note& n : notes) end += n.sounding + n.silence;
        sleepUntil(end);
        return true;
    }
    for (const Note& n : notes) {
        end = device->add(n.hz, n.sounding, end);
        end = device->add(0, n.silence, end);
    }
    for (;;) {
        if (!device->feed(now())) {
            sleepUntil(end);
            return false;
        }
        const Duration t = now();
        if (t >= end) return true;
        sleepUntil(std::min(end, t + Device::kFeedInterval));
    }
}

}  // namespace pc
