#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <vector>

#include "backends/sdl/SdlAudioOutput.h"
#include "sound/CueClips.h"
#include "support/CueList.h"

namespace fw {
namespace {

// What a player hears at full slider: each cue rendered alone through the mixer, no device.
// Every cue's loudest 50 ms has an RMS between -14 and -12 dBFS, so no effect jumps out of the
// mix or hides in it, and none peaks above -3 dBFS (square-wave beeps have little crest, so
// their peaks sit lower, down to -14 dBFS).
constexpr float kPeakRange[] = {-14.0f, -3.0f};
constexpr float kLoudnessRange[] = {-14.0f, -12.0f};

float Decibels(float level) {
    return 20.0f * std::log10(std::max(level, 1e-9f));
}

// The left channel of the whole clip mixed at the given volume by count voices at once.
std::vector<float> Render(const AudioClipPtr& clip, float volume, int count) {
    SdlAudioOutput output{false};
    std::vector<AudioVoice> voices;
    for (int i = 0; i < count; ++i) {
        voices.push_back({static_cast<std::uint64_t>(i + 1), clip, volume, false, false, 0.0f});
    }
    output.Mix(voices);
    const int frames = static_cast<int>(std::ceil(clip->Length() * output.SampleRate()));
    std::vector<float> stereo(static_cast<std::size_t>(frames) * 2);
    output.Render(stereo.data(), frames);
    std::vector<float> left;
    for (int i = 0; i < frames; ++i) {
        left.push_back(stereo[static_cast<std::size_t>(2 * i)]);
    }
    return left;
}

float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

// The RMS of the loudest 50 ms stretch (the whole sound if shorter).
float Loudness(const std::vector<float>& samples) {
    const std::size_t window =
        std::min(samples.size(), static_cast<std::size_t>(SdlAudioOutput::kPreferredRate / 20));
    double sum = 0.0;
    double loudest = 0.0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        sum += static_cast<double>(samples[i]) * samples[i];
        if (i >= window) {
            sum -= static_cast<double>(samples[i - window]) * samples[i - window];
        }
        loudest = std::max(loudest, sum);
    }
    return static_cast<float>(std::sqrt(loudest / static_cast<double>(window)));
}

TEST(MixLevelsTest, EveryCuePeaksAndSoundsAtOneLevelAtFullSlider) {
    std::vector<CueMaker> cues(std::begin(kCueClips), std::end(kCueClips));
    cues.push_back(&CueClips::Ambience);
    for (const CueMaker make : cues) {
        const AudioClipPtr clip = make();
        SCOPED_TRACE(clip->Name());
        const std::vector<float> mixed = Render(clip, 1.0f, 1);
        const float peak = Decibels(Peak(mixed));
        const float loudness = Decibels(Loudness(mixed));
        std::printf("%-20s peak %6.1f dBFS  loudness %6.1f dBFS\n", clip->Name().c_str(), peak,
                    loudness);
        EXPECT_GE(peak, kPeakRange[0]);
        EXPECT_LE(peak, kPeakRange[1]);
        EXPECT_GE(loudness, kLoudnessRange[0]);
        EXPECT_LE(loudness, kLoudnessRange[1]);
    }
}

// A clipped sum sits at full scale most of the time; a limited one only touches it on its peaks.
TEST(MixLevelsTest, ManyVoicesTogetherNeverPassFullScaleNorClip) {
    for (const CueMaker make : {&CueClips::MissionCompleted, &CueClips::CropCutting}) {
        SCOPED_TRACE(make()->Name());
        const std::vector<float> mixed = Render(make(), 1.0f, 24);
        EXPECT_LE(Peak(mixed), 1.0f);
        const auto flat = std::count_if(mixed.begin(), mixed.end(),
                                        [](float sample) { return std::abs(sample) > 0.999f; });
        EXPECT_LT(flat, static_cast<std::ptrdiff_t>(mixed.size() / 20));
    }
}

}  // namespace
}  // namespace fw
