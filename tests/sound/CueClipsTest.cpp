#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/ClipSynth.h"
#include "sound/CueClips.h"
#include "support/CueList.h"

namespace fw {
namespace {

float Peak(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    float peak = 0.0f;
    for (std::size_t i = from; i < to; ++i) {
        peak = std::max(peak, std::abs(samples[i]));
    }
    return peak;
}

// Sign changes per second over a stretch: follows the pitch of a tonal clip.
float Crossings(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    int count = 0;
    for (std::size_t i = from + 1; i < to; ++i) {
        count += (samples[i - 1] < 0.0f) != (samples[i] < 0.0f);
    }
    return static_cast<float>(count) * ClipSynth::kSampleRate / static_cast<float>(to - from);
}

TEST(CueClipsTest, EveryCueIsShortAudibleAndMadeOnce) {
    for (const CueMaker make : kCueClips) {
        const AudioClipPtr clip = make();
        SCOPED_TRACE(clip->Name());
        EXPECT_EQ(clip->SampleRate(), ClipSynth::kSampleRate);
        EXPECT_GT(clip->Length(), 0.0f);
        EXPECT_LE(clip->Length(), 4.01f);
        const float peak = Peak(clip->Samples(), 0, clip->Samples().size());
        EXPECT_GT(peak, 0.2f);
        EXPECT_LE(peak, 1.0f);
        EXPECT_EQ(make(), clip);
    }
}

TEST(CueClipsTest, TunesThatCarryAMeaningMoveTheRightWay) {
    struct Case {
        CueMaker make;
        bool rises;
    };
    for (const Case& c :
         {Case{&CueClips::Ok, true}, Case{&CueClips::Cancel, false}, Case{&CueClips::Failed, false},
          Case{&CueClips::Revive, true}, Case{&CueClips::CoinsReceived, true}}) {
        const std::vector<float>& samples = c.make()->Samples();
        SCOPED_TRACE(c.make()->Name());
        const std::size_t quarter = samples.size() / 4;
        const float early = Crossings(samples, 0, quarter);
        const float late =
            Crossings(samples, samples.size() - 2 * quarter, samples.size() - quarter);
        EXPECT_EQ(late > early, c.rises) << early << " then " << late;
    }
}

TEST(CueClipsTest, EngineRumbleSwellsOnStartAndDiesAwayOnStop) {
    const std::vector<float>& on = CueClips::VehicleOn()->Samples();
    const std::vector<float>& off = CueClips::VehicleOff()->Samples();
    const std::size_t tenth = on.size() / 10;
    EXPECT_LT(Peak(on, 0, tenth), Peak(on, 4 * tenth, 6 * tenth));
    EXPECT_GT(Peak(off, 0, 2 * tenth), 2.0f * Peak(off, 8 * tenth, 9 * tenth));
}

}  // namespace
}  // namespace fw
