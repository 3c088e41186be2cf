#include "pc/tone_stream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "pc/clock.h"

namespace {

using namespace std::chrono_literals;
using pc::Duration;

constexpr double kRate = pc::kSampleRate;

// Every sample due by `now`, handed over as a device takes them.
std::vector<std::int16_t> Take(pc::ToneStream& stream, Duration now, Duration ahead = 0ms) {
    std::vector<std::int16_t> out(static_cast<std::size_t>(stream.due(now, ahead)));
    stream.render(out);
    stream.handedOver(static_cast<std::int64_t>(out.size()));
    return out;
}

std::size_t Samples(Duration d) {
    return static_cast<std::size_t>(std::llround(std::chrono::duration<double>(d).count() * kRate));
}

// The frequency of a stretch of square wave, from its first and last rising edges, each placed
// between the two samples it falls between.
double Frequency(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
    std::vector<double> rising;
    for (std::size_t i = from + 1; i < to; ++i)
        if (s[i - 1] < 0 && s[i] >= 0)
            rising.push_back(static_cast<double>(i - 1) + s[i - 1] / double(s[i - 1] - s[i]));
    if (rising.size() < 2) return 0;
    return static_cast<double>(rising.size() - 1) / ((rising.back() - rising.front()) / kRate);
}

// The longest run of samples near silence in [from, to).
int LongestQuiet(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
    int run = 0, longest = 0;
    for (std::size_t i = from; i < to; ++i) {
        run = std::abs(s[i]) < 100 ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

TEST(ToneStream, ATuneIsLaidEndToEndAfterTheLeadWithoutGapsOrDrift) {
    pc::ToneStream stream;
    const Duration tick = pc::ToDuration(pc::Ticks(1));
    // Asked for as a program asks: each note as the one before is done with.
    Duration now = 5s;
    now = stream.add(500, tick, now);
    EXPECT_EQ(now, 5s + tick) << "the program waits the tone's own length";
    for (int i = 0; i < 4; ++i) now = stream.add(500, tick, now);
    now = stream.add(0, 100ms, now);  // a rest
    now = stream.add(1100, tick, now);
    const Duration total = 5 * tick + 100ms + tick;
    EXPECT_EQ(now, 5s + total);

    const std::vector<std::int16_t> s = Take(stream, now + 1s);
    ASSERT_EQ(s.size(), Samples(pc::kSoundLead + total)) << "no fraction of a sample lost";
    const std::size_t lead = Samples(pc::kSoundLead), one = Samples(tick), five = Samples(5 * tick);
    EXPECT_EQ(LongestQuiet(s, 0, lead), static_cast<int>(lead));
    // Five ticks of 500 Hz: between one and the next only the ramps' dip, no silence.
    EXPECT_LE(LongestQuiet(s, lead + 1, lead + five - 1), 3);
    EXPECT_NEAR(Frequency(s, lead, lead + one), 500, 0.05);
    EXPECT_EQ(LongestQuiet(s, lead + five, lead + five + Samples(100ms)),
              static_cast<int>(Samples(100ms)));
    EXPECT_NEAR(Frequency(s, lead + five + Samples(100ms), s.size()), 1100, 0.1);
}

TEST(ToneStream, FrequenciesAreExactAndEachToneRisesAndFallsWithoutAClick) {
    for (const double hz : {37.0, 196.0, 261.63, 1100.0, 4186.01, 7902.13}) {
        SCOPED_TRACE(hz);
        pc::ToneStream stream;
        stream.add(hz, 300ms, 0ms);
        const std::vector<std::int16_t> s = Take(stream, 1s);
        const std::size_t lead = Samples(pc::kSoundLead);
        EXPECT_NEAR(Frequency(s, lead, s.size()), hz, hz * 0.001);
        int peak = 0;
        for (const std::int16_t x : s) peak = std::max(peak, std::abs(int(x)));
        EXPECT_NEAR(peak, pc::kToneAmplitude, 1);
        // The first and last samples are near silence, and no step from one sample to the next
        // within the ramps is more than a square wave's edge allows.
        EXPECT_LT(std::abs(int(s[lead])), peak / 40);
        EXPECT_LT(std::abs(int(s.back())), peak / 40);
        for (const std::size_t i : {lead + 1, s.size() - 1})
            EXPECT_LT(std::abs(int(s[i]) - int(s[i - 1])), peak / 20) << i;
    }
}

TEST(ToneStream, SamplesComeDueAsTimeGoesOnAndANewRunStartsOnceAllIsPlayed) {
    pc::ToneStream stream;
    EXPECT_EQ(stream.due(0ms, 1s), 0) << "nothing laid out";
    EXPECT_TRUE(stream.handedOverAll());
    const Duration done = stream.add(800, 100ms, 1s);
    EXPECT_EQ(done, 1s + 100ms);
    EXPECT_EQ(stream.due(1s, 15ms), static_cast<std::int64_t>(Samples(15ms)));
    EXPECT_EQ(Take(stream, 1s + 40ms, 15ms).size(), Samples(55ms));
    EXPECT_EQ(stream.due(1s + 40ms, 15ms), 0) << "handed over already";
    EXPECT_EQ(stream.due(5s, 15ms), static_cast<std::int64_t>(Samples(110ms - 55ms)))
        << "never past what is laid out";
    EXPECT_FALSE(stream.handedOverAll()) << "the last of the tone is still to be handed over";
    Take(stream, 5s);
    EXPECT_TRUE(stream.handedOverAll());

    // Asked for a little after the last one ended, while the device still plays its lead: the
    // silence in between is kept, and the program waits the tone's whole length.
    EXPECT_EQ(stream.add(1200, 100ms, done + 4ms), done + 104ms);
    const std::vector<std::int16_t> next = Take(stream, 5s);
    ASSERT_EQ(next.size(), Samples(104ms));
    EXPECT_NEAR(LongestQuiet(next, 0, next.size()), static_cast<int>(Samples(4ms)), 2);
    EXPECT_NEAR(Frequency(next, Samples(4ms), next.size()), 1200, 0.1);

    // Asked for once everything has been played: a new run from its lead.
    EXPECT_EQ(stream.add(1200, 100ms, 2s), 2s + 100ms);
    EXPECT_EQ(stream.due(2s, 0ms), 0) << "the new run starts at its own first sample";
    EXPECT_EQ(Take(stream, 3s).size(), Samples(pc::kSoundLead + 100ms));
}

}  // namespace
