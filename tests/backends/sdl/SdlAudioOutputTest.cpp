#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "backends/sdl/SdlAudioOutput.h"
#include "platform/audio/AudioClip.h"

namespace fw {
namespace {

constexpr int kRate = SdlAudioOutput::kPreferredRate;
// Clips keep 16-bit samples, each within half a step of what it was made from; a sum or a
// difference of two is within a step.
constexpr float kRounding = 1.0f / AudioClip::kFullScale;

// A clip whose every sample says where it is: sample i is i / count (at the device's rate
// unless told otherwise), so the mixed output shows the playback position.
AudioClipPtr Ramp(int count, int rate = kRate) {
    std::vector<float> samples(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        samples[static_cast<std::size_t>(i)] = static_cast<float>(i) / static_cast<float>(count);
    }
    return std::make_shared<AudioClip>("ramp", rate, samples);
}

AudioClipPtr Level(float value, int count) {
    return std::make_shared<AudioClip>("level", kRate,
                                       std::vector<float>(static_cast<std::size_t>(count), value));
}

class SdlAudioOutputTest : public ::testing::Test {
  protected:
    // The left channel of the next frames (both channels carry the same mono mix).
    std::vector<float> Next(int frames) {
        std::vector<float> stereo(static_cast<std::size_t>(frames) * 2);
        output.Render(stereo.data(), frames);
        std::vector<float> left;
        for (int i = 0; i < frames; ++i) {
            EXPECT_EQ(stereo[static_cast<std::size_t>(2 * i)],
                      stereo[static_cast<std::size_t>(2 * i + 1)]);
            left.push_back(stereo[static_cast<std::size_t>(2 * i)]);
        }
        return left;
    }

    SdlAudioOutput output{false};
};

TEST_F(SdlAudioOutputTest, PlaysVoicesFromTheirPositionAndHoldsThemInPlace) {
    const AudioClipPtr clip = Ramp(1000);
    AudioVoice voice{1, clip, 1.0f, false, false, 0.0f};
    output.Mix({voice});
    EXPECT_NEAR(Next(100).back(), 0.099f, kRounding);

    voice.held = true;
    output.Mix({voice});
    for (const float s : Next(100)) {
        ASSERT_EQ(s, 0.0f);
    }
    voice.held = false;
    output.Mix({voice});
    EXPECT_NEAR(Next(1).front(), 0.1f, kRounding) << "resumes where it was held";

    // A voice the game started before the output saw it begins at its reported time.
    output.Mix({voice, AudioVoice{2, Ramp(kRate), 1.0f, false, false, 0.5f}});
    const float mixed = Next(1).front();
    EXPECT_NEAR(mixed, 0.101f + 0.5f, kRounding);

    output.Mix({});
    EXPECT_EQ(output.ChannelCount(), 0u);
    EXPECT_EQ(Next(10).back(), 0.0f);
}

TEST_F(SdlAudioOutputTest, PitchGlidesToItsNewSpeedOverOneBuffer) {
    AudioVoice voice{1, Ramp(10000), 1.0f, false, false, 0.0f, 2.0f};
    output.Mix({voice});
    EXPECT_NEAR(Next(100).back(), 0.0198f, kRounding) << "twice as fast from the start";
    voice.pitch = 1.0f;
    output.Mix({voice});
    const std::vector<float> glide = Next(100);
    // The step eases from 2 to 1 over the buffer: 150 samples on, not 100 or 200.
    EXPECT_NEAR(glide.back() - 0.0198f, 0.0150f, 2e-4f);
    EXPECT_NEAR(Next(100).back() - glide.back(), 0.0100f, kRounding)
        << "then steady at the new pitch";
}

TEST_F(SdlAudioOutputTest, OneShotsEndAndLoopsWrap) {
    output.Mix({AudioVoice{1, Ramp(10), 0.5f, false, false, 0.0f},
                AudioVoice{2, Ramp(10), 0.5f, true, false, 0.0f}});
    const std::vector<float> out = Next(25);
    // Frames 0-9 carry both voices; after that only the loop, starting over at 0.
    EXPECT_NEAR(out[9], 0.9f, kRounding);
    EXPECT_NEAR(out[10], 0.0f, kRounding);
    EXPECT_NEAR(out[13], 0.15f, kRounding);
    EXPECT_NEAR(out[24], 0.2f, kRounding);
}

TEST_F(SdlAudioOutputTest, ResamplesSlowerClipsByInterpolating) {
    output.Mix({AudioVoice{1, Ramp(100, kRate / 2), 1.0f, false, false, 0.0f}});
    const std::vector<float> out = Next(4);
    EXPECT_NEAR(out[1], 0.005f, kRounding) << "half-way between the first two samples";
    EXPECT_NEAR(out[2], 0.01f, kRounding);
}

TEST_F(SdlAudioOutputTest, VolumeChangesEaseOverOneBufferAndTheMixIsLimited) {
    AudioVoice voice{1, Level(0.5f, 10000), 1.0f, true, false, 0.0f};
    output.Mix({voice});
    EXPECT_NEAR(Next(8).front(), 0.5f, kRounding);
    voice.volume = 0.5f;
    output.Mix({voice});
    const std::vector<float> eased = Next(8);
    EXPECT_GT(eased.front(), 0.25f);
    EXPECT_NEAR(eased.back(), 0.25f, kRounding);

    output.Mix({AudioVoice{2, Level(0.8f, 100), 1.0f, false, false, 0.0f},
                AudioVoice{3, Level(0.8f, 100), 1.0f, false, false, 0.0f}});
    EXPECT_NEAR(Next(1).front(), 1.0f, kRounding);
}

// At the device's rate and full volume the mixer hands on each sample as it was made, but for
// the half step the clip rounded it by: the same sound as floats, in half the room.
TEST_F(SdlAudioOutputTest, AClipPlaysBackWithinHalfAStepOfWhatItWasMadeFrom) {
    constexpr int kCount = 2000;
    std::vector<float> made;
    for (int i = 0; i < kCount; ++i) {
        made.push_back(std::sin(0.37f * static_cast<float>(i)) * (i % 2 == 0 ? 1.0f : 0.61f));
    }
    made.front() = 1.0f;
    made.back() = -1.0f;
    output.Mix({AudioVoice{1, std::make_shared<AudioClip>("made", kRate, made), 1.0f, false, false,
                           0.0f}});
    const std::vector<float> played = Next(kCount);
    for (std::size_t i = 0; i < made.size(); ++i) {
        ASSERT_NEAR(played[i], made[i], 0.5f / AudioClip::kFullScale + 1e-7f) << "sample " << i;
    }
}

}  // namespace
}  // namespace fw
