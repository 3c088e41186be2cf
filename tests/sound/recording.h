#pragma once
// A recording of the programs' sound as ALSA's file plugin writes it (16-bit samples, one
// channel, 48000 a second: what the programs ask the device for), read back as tones.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace terminal_testing {

// How the recording is written: what the programs ask the device for.
constexpr double kSamplesPerMs = 48.0;

// ALSA's configuration whose default device records into `file`: each program that opens the
// device adds to it, so a run across the switch is one recording.
inline std::string RecordingConfig(const std::filesystem::path& file) {
    return "pcm.!default {\n"
           "    type file\n"
           "    slave.pcm { type null }\n"
           "    file \"| cat >> " + file.string() + "\"\n"
           "    format raw\n"
           "}\n";
}

// The samples of a recording's bytes.
inline std::vector<std::int16_t> Samples(const std::string& bytes) {
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

// A tone heard in the recording: its frequency, how long it sounded and the silence after it
// (to the next tone or to the end of the recording), in milliseconds.
struct Heard {
    double hz, ms, silenceMs;
};

// The tones of a recording. A tone is a stretch of samples with no silence of a millisecond or
// more in it; its frequency is taken from its first and last rising edges, each placed between
// the two samples it falls between.
inline std::vector<Heard> Tones(const std::vector<std::int16_t>& s) {
    const std::size_t gap = 48;
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    for (std::size_t i = 0; i < s.size();) {
        if (s[i] == 0) {
            ++i;
            continue;
        }
        std::size_t last = i;
        for (std::size_t j = i; j < s.size() && j - last <= gap; ++j)
            if (s[j] != 0) last = j;
        spans.emplace_back(i, last + 1);
        i = last + 1;
    }
    std::vector<Heard> heard;
    for (std::size_t k = 0; k < spans.size(); ++k) {
        const auto [from, to] = spans[k];
        std::vector<double> rising;
        for (std::size_t i = from + 1; i < to; ++i)
            if (s[i - 1] < 0 && s[i] >= 0)
                rising.push_back(static_cast<double>(i - 1) + s[i - 1] / double(s[i - 1] - s[i]));
        const double hz = rising.size() < 2 ? 0
                                            : static_cast<double>(rising.size() - 1) /
                                                  ((rising.back() - rising.front()) /
                                                   (kSamplesPerMs * 1000));
        const std::size_t next = k + 1 < spans.size() ? spans[k + 1].first : s.size();
        heard.push_back(Heard{hz, static_cast<double>(to - from) / kSamplesPerMs,
                              static_cast<double>(next - to) / kSamplesPerMs});
    }
    return heard;
}

inline std::string Describe(const std::vector<Heard>& heard) {
    std::string text;
    for (const Heard& h : heard)
        text += std::to_string(h.hz) + " Hz " + std::to_string(h.ms) + " ms, then " +
                std::to_string(h.silenceMs) + " ms silent\n";
    return text;
}

// One clock tick of the PC, 18.2 to the second, in milliseconds.
constexpr double kTick = 1000 / 18.2;

// A tone within 1% of its frequency and 5 ms of its length.
inline void ExpectTone(const Heard& heard, double hz, double ms, const std::string& what) {
    EXPECT_NEAR(heard.hz, hz, hz / 100) << what;
    EXPECT_NEAR(heard.ms, ms, 5) << what;
}

// The handicapper's title tune, the first thirteen tones of its run.
inline void ExpectTitleTune(const std::vector<Heard>& heard) {
    ASSERT_GE(heard.size(), 13u) << Describe(heard);
    // The tune, T200;L8;O2;G;O3;C;E;L4;G;L8;G;G;L8;E;E;E;C;E;C;L2;O2;G: at tempo 200 a
    // quarter lasts 60/200 s, so an eighth 150 ms, a quarter 300 ms and a half 600 ms, seven
    // eighths of each sounded. Octave 3 starts at middle C.
    constexpr double G2 = 196.00, C3 = 261.63, E3 = 329.63, G3 = 392.00;
    const struct {
        double hz, ms;
    } tune[] = {{G2, 150}, {C3, 150}, {E3, 150}, {G3, 300}, {G3, 150}, {G3, 150}, {E3, 150},
                {E3, 150}, {E3, 150}, {C3, 150}, {E3, 150}, {C3, 150}, {G2, 600}};
    for (std::size_t i = 0; i < 13; ++i) {
        const std::string what = "note " + std::to_string(i + 1) + "\n" + Describe(heard);
        ExpectTone(heard[i], tune[i].hz, tune[i].ms * 7 / 8, what);
        // After the last note comes the next sound the program makes, not a part of the tune.
        if (i < 12) {
            EXPECT_NEAR(heard[i].silenceMs, tune[i].ms / 8, 5) << what;
        } else {
            EXPECT_GE(heard[i].silenceMs, tune[i].ms / 8 - 5) << what;
        }
    }
}

}  // namespace terminal_testing
