/*
 * Checks synthesized sound clips by measuring their decoded samples, with no playback. Peak gives
 * loudness, Crossings a rough pitch, and AmplitudeAt the strength of one chosen frequency; the
 * tests compare these between stretches of a clip. The stretches are given in samples or seconds
 * and must lie inside the clip, as the helpers do no bounds checks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/audio/ClipSynth.h"
#include "sound/CueClips.h"
#include "support/CueList.h"

namespace fw {
namespace {

// Covers from up to but not including to. An empty stretch gives 0.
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
        // The comparison adds 0 or 1. Zero counts as positive, so a step from silence to a
        // positive sample is no crossing.
        count += (samples[i - 1] < 0.0f) != (samples[i] < 0.0f);
    }
    // A sine crosses zero twice a cycle, so 440 Hz gives about 880. The stretch must not be empty,
    // as its length is the divisor.
    return static_cast<float>(count) * ClipSynth::kSampleRate / static_cast<float>(to - from);
}

TEST(CueClipsTest, EveryCueIsShortAudibleAndMadeOnce) {
    for (const CueMaker make : kCueClips) {
        const AudioClipPtr clip = make();
        SCOPED_TRACE(clip->Name());
        EXPECT_EQ(clip->SampleRate(), ClipSynth::kSampleRate);
        EXPECT_GT(clip->Length(), 0.0f);
        // The music is a long loop with its own length check below.
        if (make != &CueClips::Music) {
            EXPECT_LE(clip->Length(), 4.01f);
        }
        const std::vector<float> samples = clip->Decoded();
        const float peak = Peak(samples, 0, samples.size());
        EXPECT_GT(peak, 0.2f);
        EXPECT_LE(peak, 1.0f);
        // Asking again must return the same clip, not a newly synthesized one.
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
        const std::vector<float> samples = c.make()->Decoded();
        SCOPED_TRACE(c.make()->Name());
        // With 1000 samples the early stretch is 0 to 250 and the late one 500 to 750, which
        // leaves the final quarter out.
        const std::size_t quarter = samples.size() / 4;
        const float early = Crossings(samples, 0, quarter);
        const float late =
            Crossings(samples, samples.size() - 2 * quarter, samples.size() - quarter);
        // Equal rates count as not rising.
        EXPECT_EQ(late > early, c.rises) << early << " then " << late;
    }
}

TEST(CueClipsTest, EngineRumbleSwellsOnStartAndDiesAwayOnStop) {
    const std::vector<float> on = CueClips::VehicleOn()->Decoded();
    const std::vector<float> off = CueClips::VehicleOff()->Decoded();
    // Taken from the start clip but used for both, so the stop clip must be at least nine of these
    // tenths long.
    const std::size_t tenth = on.size() / 10;
    EXPECT_LT(Peak(on, 0, tenth), Peak(on, 4 * tenth, 6 * tenth));
    EXPECT_GT(Peak(off, 0, 2 * tenth), 2.0f * Peak(off, 8 * tenth, 9 * tenth));
}

TEST(CueClipsTest, MusicRunsAMinuteWithSectionsThatDiffer) {
    const std::vector<float> music = CueClips::Music()->Decoded();
    ASSERT_GE(CueClips::Music()->Length(), 60.0f);
    EXPECT_NEAR(CueClips::Music()->Length(), 64.0f, 0.01f) << "whole bars, so the loop keeps time";
    // At 64 seconds a section is 16 seconds, eight bars of two seconds.
    const std::size_t section = music.size() / 4;
    for (std::size_t s = 0; s < 4; ++s) {
        EXPECT_GT(Peak(music, s * section, (s + 1) * section), 0.1f) << "section " << s;
    }
    // No section is a copy of another: the first second of each differs sample by sample.
    for (std::size_t a = 0; a < 4; ++a) {
        for (std::size_t b = a + 1; b < 4; ++b) {
            // Adds up absolute differences, so that positive and negative ones cannot cancel out.
            float difference = 0.0f;
            for (std::size_t i = 0; i < ClipSynth::kSampleRate; ++i) {
                difference += std::abs(music[a * section + i] - music[b * section + i]);
            }
            EXPECT_GT(difference, 100.0f) << "sections " << a << " and " << b;
        }
    }
    // It wraps without a click: the loop's two ends are both near silence.
    EXPECT_LT(std::abs(music.back() - music.front()), 0.05f);
}

// The strength of one frequency over a stretch (Goertzel), as the amplitude of a sine there.
float AmplitudeAt(const std::vector<float>& samples, float from, float seconds, float frequency) {
    const auto first = static_cast<std::size_t>(from * ClipSynth::kSampleRate);
    const auto count = static_cast<std::size_t>(seconds * ClipSynth::kSampleRate);
    // The angle the wanted frequency advances in one sample.
    const double w = 2.0 * std::numbers::pi * frequency / ClipSynth::kSampleRate;
    double previous = 0.0;
    double before = 0.0;
    for (std::size_t i = first; i < first + count; ++i) {
        // A resonator tuned to w: it builds up on input at that frequency and stays small for
        // others.
        const double current = samples[i] + 2.0 * std::cos(w) * previous - before;
        before = previous;
        previous = current;
    }
    const double power =
        previous * previous + before * before - 2.0 * std::cos(w) * previous * before;
    // A sine of amplitude A over N samples has a magnitude of about A * N / 2, hence the factor 2
    // / N: 0.1 over 1000 samples gives 50, then 0.1 again.
    return static_cast<float>(2.0 * std::sqrt(power) / static_cast<double>(count));
}

TEST(CueClipsTest, AMelodyNoteHeldOverEighthsRingsThroughThem) {
    constexpr float kSection = 16.0f;
    constexpr float kBar = 2.0f;
    constexpr float kEighth = 0.25f;
    struct Case {
        const char* where;
        float struck;   // seconds into the tune
        int eighthsOn;  // how many eighths after the strike the note still sounds
        float frequency;
    };
    const std::vector<float> music = CueClips::Music()->Decoded();
    // The second case is struck at 16 + 14 = 30 seconds and heard again three eighths later, at
    // 30.75.
    for (const Case& c : {Case{"second section's first bar", kSection, 1, 698.46f},
                          Case{"second section's close", kSection + 7 * kBar, 3, 523.25f},
                          Case{"last section's first bar", 3 * kSection, 1, 440.0f}}) {
        SCOPED_TRACE(c.where);
        const float struck = AmplitudeAt(music, c.struck, kEighth, c.frequency);
        const float later =
            AmplitudeAt(music, c.struck + kEighth * c.eighthsOn, kEighth, c.frequency);
        // A floor under the strike, so that the ratio below compares a real note and not two faint
        // residues.
        EXPECT_GT(struck, 0.03f);
        EXPECT_GT(later, 0.3f * struck);
    }
}

// The jump from the last sample back to the first may be at most half as large again as the
// biggest step inside the clip.
TEST(CueClipsTest, EngineLoopWrapsWithoutAClick) {
    const std::vector<float> engine = CueClips::Engine()->Decoded();
    float largestStep = 0.0f;
    for (std::size_t i = 1; i < engine.size(); ++i) {
        largestStep = std::max(largestStep, std::abs(engine[i] - engine[i - 1]));
    }
    EXPECT_LE(std::abs(engine.front() - engine.back()), largestStep * 1.5f);
}

}  // namespace
}  // namespace fw
