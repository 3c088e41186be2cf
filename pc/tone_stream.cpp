#include "pc/tone_stream.h"

#include <algorithm>

namespace pc {
namespace {

// The sample at which a time from the start of the run falls. Each length is laid from the
// exact end of the one before, so the fractions of a sample never add up over a tune.
std::int64_t SampleAt(Duration d) {
    if (d <= Duration::zero()) return 0;
    constexpr std::int64_t kNanos = 1'000'000'000;
    return (d.count() * kSampleRate + kNanos / 2) / kNanos;
}

// The integral of a square wave of period 1 (+1 in its first half, -1 in its second) from 0.
double SquareIntegral(double cycles) {
    // Never negative: the fraction is what is left of a cut towards zero, which, unlike floor,
    // takes nothing of the maths library.
    const double f = cycles - static_cast<double>(static_cast<std::int64_t>(cycles));
    return f < 0.5 ? f : 1 - f;
}

// The nearest sample value, halves away from zero as lround gives it; by hand, as that is all
// the programs would take of the maths library, whose loading costs more memory than this.
std::int16_t Nearest(double x) {
    return static_cast<std::int16_t>(x < 0 ? x - 0.5 : x + 0.5);
}

}  // namespace

Duration ToneStream::add(double hz, Duration length, Duration now) {
    if (now >= origin_ + laidOut_) {
        origin_ = now;
        laidOut_ = Duration::zero();
        segments_.clear();
        handedOver_ = 0;
        lay(0, kSoundLead);
    } else if (const Duration since = now - (origin_ + laidOut_ - kSoundLead);
               since > Duration::zero()) {
        lay(0, since);  // what the program did in between, heard as the silence it was
    }
    lay(hz, length);
    return origin_ + laidOut_ - kSoundLead;
}

void ToneStream::lay(double hz, Duration length) {
    const std::int64_t begin = SampleAt(laidOut_);
    laidOut_ += length;
    const std::int64_t end = SampleAt(laidOut_);
    if (hz > 0 && end > begin) segments_.push_back(Segment{hz, begin, end});
}

std::int64_t ToneStream::due(Duration now, Duration ahead) const {
    const std::int64_t until = std::min(SampleAt(laidOut_), SampleAt(now - origin_ + ahead));
    return std::max<std::int64_t>(0, until - handedOver_);
}

void ToneStream::render(std::span<std::int16_t> out) const {
    constexpr double kRampSamples = kSampleRate * std::chrono::duration<double>(kToneRamp).count();
    auto segment = segments_.begin();
    for (std::size_t k = 0; k < out.size(); ++k) {
        const std::int64_t i = handedOver_ + static_cast<std::int64_t>(k);
        while (segment != segments_.end() && segment->end <= i) ++segment;
        if (segment == segments_.end() || segment->begin > i) {
            out[k] = 0;
            continue;
        }
        // Each sample is the square wave's mean over the sample's time, so that its edges fall
        // between samples where the exact frequency puts them.
        const double step = segment->hz / kSampleRate;
        const double from = static_cast<double>(i - segment->begin) * step;
        const double square = (SquareIntegral(from + step) - SquareIntegral(from)) / step;
        const double fromEdge =
            static_cast<double>(std::min(i - segment->begin, segment->end - 1 - i)) + 0.5;
        const double ramp = std::min(1.0, fromEdge / kRampSamples);
        out[k] = Nearest(kToneAmplitude * square * ramp);
    }
}

void ToneStream::handedOver(std::int64_t count) {
    handedOver_ += count;
    while (!segments_.empty() && segments_.front().end <= handedOver_) segments_.pop_front();
}

bool ToneStream::handedOverAll() const {
    return handedOver_ >= SampleAt(laidOut_);
}

}  // namespace pc
