#include "pc/music.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace std::chrono_literals;

constexpr const char* kTitleTune = "T200;L8;O2;G;O3;C;E;L4;G;L8;G;G;L8;E;E;E;C;E;C;L2;O2;G";

TEST(Music, NoteFrequencies) {
    EXPECT_DOUBLE_EQ(pc::NoteFrequency(46), 440.0);    // A of octave 3
    EXPECT_NEAR(pc::NoteFrequency(37), 261.63, 0.01);  // middle C
    EXPECT_NEAR(pc::NoteFrequency(32), 196.00, 0.01);  // G of octave 2
    // Every note of the seven octaves, above and below the A and across each octave's end, is
    // the A's frequency times the twelfth root of 2 to the power of its distance.
    for (int n = 1; n <= 84; ++n)
        EXPECT_NEAR(pc::NoteFrequency(n) / (440.0 * std::pow(2.0, (n - 46) / 12.0)), 1.0, 1e-12)
            << "note " << n;
}

TEST(Music, TitleTuneNotesAndLengths) {
    auto notes = pc::ParseMusic(kTitleTune);
    ASSERT_TRUE(notes.has_value());
    // G C E G G G E E E C E C G: eighths at tempo 200 last 0.15 s, the quarter 0.3 s, the
    // half 0.6 s; each sounds 7/8 of its length.
    const double g2 = 196.00, c3 = 261.63, e3 = 329.63, g3 = 392.00;
    const std::vector<std::pair<double, double>> expected = {
        {g2, .15}, {c3, .15}, {e3, .15}, {g3, .3},  {g3, .15}, {g3, .15}, {e3, .15},
        {e3, .15}, {e3, .15}, {c3, .15}, {e3, .15}, {c3, .15}, {g2, .6}};
    ASSERT_EQ(notes->size(), expected.size());
    pc::Duration total{};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const pc::Note& n = (*notes)[i];
        EXPECT_NEAR(n.hz, expected[i].first, 0.01) << i;
        const double whole = std::chrono::duration<double>(n.sounding + n.silence).count();
        EXPECT_NEAR(whole, expected[i].second, 1e-6) << i;
        EXPECT_NEAR(std::chrono::duration<double>(n.sounding).count(), whole * 7 / 8, 1e-6) << i;
        total += n.sounding + n.silence;
    }
    EXPECT_NEAR(std::chrono::duration<double>(total).count(), 2.55, 1e-6);
}

TEST(Music, LengthsDotsRestsAndArticulation) {
    auto notes = pc::ParseMusic("T120 L4 C8. P4 MS D ML E N0 > C# < B- MN F");
    ASSERT_TRUE(notes.has_value());
    ASSERT_EQ(notes->size(), 8u);
    auto secs = [](pc::Duration d) { return std::chrono::duration<double>(d).count(); };
    EXPECT_NEAR(secs((*notes)[0].sounding + (*notes)[0].silence), 0.25 * 1.5, 1e-6);  // dotted 8th
    EXPECT_EQ((*notes)[1].hz, 0);                                                     // pause
    EXPECT_NEAR(secs((*notes)[1].silence), 0.5, 1e-6);
    EXPECT_NEAR(secs((*notes)[2].sounding), 0.5 * 3 / 4, 1e-6);         // staccato
    EXPECT_NEAR(secs((*notes)[3].sounding), 0.5, 1e-6);                 // legato
    EXPECT_EQ((*notes)[4].hz, 0);                                       // N0 rests
    EXPECT_NEAR((*notes)[5].hz, pc::NoteFrequency(5 * 12 + 2), 1e-9);   // C# of octave 5
    EXPECT_NEAR((*notes)[6].hz, pc::NoteFrequency(4 * 12 + 11), 1e-9);  // B flat of octave 4
}

TEST(Music, FaultsAreReportedWithTheirPlace) {
    for (const char* bad : {"O7", "L0", "T20", "X", "MQ", "N85", "C65", "O"}) {
        std::string why;
        EXPECT_FALSE(pc::ParseMusic(bad, &why).has_value()) << bad;
        EXPECT_NE(why.find("position"), std::string::npos) << bad << ": " << why;
    }
}

}  // namespace
