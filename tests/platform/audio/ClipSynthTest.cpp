#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/audio/ClipSynth.h"

namespace fw {
namespace {

float Peak(const AudioClip& clip) {
    float peak = 0.0f;
    for (const float s : clip.Samples()) {
        peak = std::max(peak, std::abs(s));
    }
    return peak;
}

TEST(ClipSynthTest, EveryWaveHasItsLengthAndStaysWithinItsAmplitude) {
    for (const auto wave : {ClipSynth::Wave::Sine, ClipSynth::Wave::Square,
                            ClipSynth::Wave::Triangle, ClipSynth::Wave::Saw}) {
        const AudioClipPtr tone = ClipSynth::Tone("t", 440.0f, 0.5f, wave, 0.3f);
        EXPECT_FLOAT_EQ(tone->Length(), 0.5f);
        EXPECT_LE(Peak(*tone), 0.3f + 1e-6f);
        EXPECT_GT(Peak(*tone), 0.25f);
    }
    const AudioClipPtr noise = ClipSynth::Noise("n", 0.25f, 0.8f, 7);
    EXPECT_LE(Peak(*noise), 0.8f + 1e-6f);
    EXPECT_EQ(noise->Samples(), ClipSynth::Noise("n", 0.25f, 0.8f, 7)->Samples());
}

TEST(ClipSynthTest, EnvelopeFadesInAndOut) {
    const AudioClipPtr square = ClipSynth::Tone("s", 220.0f, 1.0f, ClipSynth::Wave::Square);
    const AudioClipPtr shaped = ClipSynth::Shaped(*square, {0.1f, 0.1f, 0.5f, 0.2f});
    const auto& s = shaped->Samples();
    const auto at = [&](float seconds) {
        return std::abs(s[static_cast<std::size_t>(seconds * ClipSynth::kSampleRate)]);
    };
    EXPECT_EQ(at(0.0f), 0.0f);
    EXPECT_NEAR(at(0.05f), 0.25f, 0.01f);
    EXPECT_NEAR(at(0.5f), 0.25f, 0.01f);
    EXPECT_NEAR(at(0.9f), 0.125f, 0.01f);
    EXPECT_LT(std::abs(s.back()), 0.001f);
}

TEST(ClipSynthTest, SequenceJoinsPartsOfOneRate) {
    const AudioClipPtr jingle = ClipSynth::Sequence(
        "jingle", {ClipSynth::Tone("a", 523.0f, 0.25f), ClipSynth::Chirp("b", 400, 800, 0.5f)});
    EXPECT_NEAR(jingle->Length(), 0.75f, 1.0f / ClipSynth::kSampleRate);
    const auto odd = std::make_shared<const AudioClip>("odd", 8000, std::vector<float>(80));
    EXPECT_THROW(ClipSynth::Sequence("x", {jingle, odd}), std::invalid_argument);
    EXPECT_THROW(AudioClip("bad", 0, {}), std::invalid_argument);
}

}  // namespace
}  // namespace fw
