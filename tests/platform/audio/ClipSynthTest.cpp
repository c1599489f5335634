/*
 * Checks that generated sounds have the expected length, loudness and envelope, and that a clip
 * stores them accurately. The synth functions return plain float samples, which can be shaped,
 * joined and then turned into a clip. Peak and Seconds reduce those samples to the numbers that
 * the tests compare.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/audio/ClipSynth.h"

namespace fw {
namespace {

// The largest distance from zero on either side; empty samples give 0.
float Peak(const ClipSynth::Samples& samples) {
    float peak = 0.0f;
    for (const float s : samples) {
        peak = std::max(peak, std::abs(s));
    }
    return peak;
}

float Seconds(const ClipSynth::Samples& samples) {
    return static_cast<float>(samples.size()) / static_cast<float>(ClipSynth::kSampleRate);
}

TEST(ClipSynthTest, EveryWaveHasItsLengthAndStaysWithinItsAmplitude) {
    for (const auto wave : {ClipSynth::Wave::Sine, ClipSynth::Wave::Square,
                            ClipSynth::Wave::Triangle, ClipSynth::Wave::Saw}) {
        const ClipSynth::Samples tone = ClipSynth::Tone(440.0f, 0.5f, wave, 0.3f);
        EXPECT_FLOAT_EQ(Seconds(tone), 0.5f);
        EXPECT_LE(Peak(tone), 0.3f + 1e-6f);
        // The lower bound catches a wave that is silent or much too quiet, which the upper bound
        // alone would accept.
        EXPECT_GT(Peak(tone), 0.25f);
    }
    const ClipSynth::Samples noise = ClipSynth::Noise(0.25f, 0.8f, 7);
    EXPECT_LE(Peak(noise), 0.8f + 1e-6f);
    // The same seed gives the same noise, sample for sample.
    EXPECT_EQ(noise, ClipSynth::Noise(0.25f, 0.8f, 7));
}

TEST(ClipSynthTest, EnvelopeFadesInAndOut) {
    // A square wave keeps a constant magnitude, here 0.5, so the absolute value of a sample reads
    // the envelope directly. Halfway up the attack that is 0.5 * 0.5 = 0.25, at the sustain level
    // again 0.25, and halfway through the release 0.125.
    const ClipSynth::Samples s = ClipSynth::Shaped(
        ClipSynth::Tone(220.0f, 1.0f, ClipSynth::Wave::Square), {0.1f, 0.1f, 0.5f, 0.2f});
    // The time must be below the clip's one second, as 1.0 would index past the end; the last
    // sample is read through back().
    const auto at = [&](float seconds) {
        return std::abs(s[static_cast<std::size_t>(seconds * ClipSynth::kSampleRate)]);
    };
    EXPECT_EQ(at(0.0f), 0.0f);
    EXPECT_NEAR(at(0.05f), 0.25f, 0.01f);
    EXPECT_NEAR(at(0.5f), 0.25f, 0.01f);
    EXPECT_NEAR(at(0.9f), 0.125f, 0.01f);
    EXPECT_LT(std::abs(s.back()), 0.001f);
}

TEST(ClipSynthTest, SequenceJoinsPartsAndAClipKeepsThem) {
    const ClipSynth::Samples jingle =
        ClipSynth::Sequence({ClipSynth::Tone(523.0f, 0.25f), ClipSynth::Chirp(400, 800, 0.5f)});
    // Each part is a whole number of samples, so the total may differ from 0.75 s by rounding; one
    // sample is allowed.
    EXPECT_NEAR(Seconds(jingle), 0.75f, 1.0f / ClipSynth::kSampleRate);
    const AudioClipPtr clip = ClipSynth::Clip("jingle", jingle);
    EXPECT_EQ(clip->SampleRate(), ClipSynth::kSampleRate);
    EXPECT_EQ(clip->SampleCount(), jingle.size());
    // A sample rate of zero is refused at construction.
    EXPECT_THROW(AudioClip("bad", 0, {}), std::invalid_argument);
}

// A clip keeps 16-bit samples: each comes back within half a step of what it was made from,
// full scale stays full scale, and what lies beyond it is held there rather than wrapping round.
TEST(ClipSynthTest, AClipKeepsEachSampleToWithinHalfAStep) {
    // Besides ordinary levels, the cases cover a value too small for one step, which becomes 0,
    // values beyond full scale, and NaN, which is stored as silence.
    const struct {
        float made;
        float kept;
    } cases[] = {{0.0f, 0.0f}, {1.0f, 1.0f},         {-1.0f, -1.0f},
                 {0.5f, 0.5f}, {-0.3333f, -0.3333f}, {1e-6f, 0.0f},
                 {1.5f, 1.0f}, {-7.0f, -1.0f},       {std::nanf(""), 0.0f}};
    std::vector<float> made;
    for (const auto& c : cases) {
        made.push_back(c.made);
    }
    const std::vector<float> kept = AudioClip("levels", ClipSynth::kSampleRate, made).Decoded();
    // The loop below indexes the cases by the decoded size, so a wrong size has to end the test
    // here.
    ASSERT_EQ(kept.size(), made.size());
    constexpr float kHalfStep = 0.5f / AudioClip::kFullScale;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        SCOPED_TRACE(made[i]);
        EXPECT_NEAR(kept[i], cases[i].kept, kHalfStep);
    }
}

}  // namespace
}  // namespace fw
