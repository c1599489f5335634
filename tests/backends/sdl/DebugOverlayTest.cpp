#include "backends/sdl/DebugOverlay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/QualitySettings.h"

namespace fw {
namespace {

// Frames noted at 40 fps: their busy time and their whole length, for a number of seconds.
struct Frames {
    double busy;
    double length;
    double seconds;
};

// What F3 says of the quality: the player's fixed level as such, and with adaptive quality
// the step, what it gives up, what the rule is doing and why it last moved.
TEST(DebugOverlayTest, TheQualityLineSaysWhatTheRuleDoesAndWhy) {
    struct Case {
        std::string name;
        bool adaptive;
        std::vector<Frames> frames;
        std::vector<std::string> says;
    };
    const std::vector<Case> cases{
        {"the player's fixed level", false, {{0.05, 0.05, 3.0}}, {"High quality, fixed"}},
        {"just started", true, {{0.02, 0.025, 0.5}}, {"step 0 of 7", "measuring"}},
        {"holding with room to spare", true, {{0.02, 0.025, 1.5}}, {"step 0 of 7", "\nholding"}},
        {"twice over budget: two steps at once",
         true,
         {{0.05, 0.05, 1.1}},
         {"step 2 of 7, render 70%", "measuring; stepped down: over budget"}},
        {"woken late", true, {{0.02, 0.03, 1.1}}, {"stepped down: frames lost to late wake-ups"}},
        {"everything given up",
         true,
         {{0.06, 0.06, 30.0}},
         {"step 7 of 7, render 50%, shadows off, antialiasing off, shorter view, shortest view",
          "missing, nothing left to give"}},
        {"room again",
         true,
         {{0.05, 0.05, 1.1}, {0.004, 0.025, 1.5}},
         {"step 2 of 7", "room above: waiting to step up"}},
        {"back up",
         true,
         {{0.05, 0.05, 1.1}, {0.004, 0.025, 6.0}},
         {"step 1 of 7", "stepped up: room; trying this step, 1 of 30 s"}},
        {"given back, so the next try waits longer",
         true,
         {{0.03, 0.03, 1.1}, {0.004, 0.025, 6.0}, {0.03, 0.03, 0.5}, {0.004, 0.025, 3.5}},
         {"step 1 of 7", "of 8 s\nroom above: waiting longer, the step above was given back"}},
    };
    for (const Case& c : cases) {
        QualitySettings quality;
        quality.SetQualityLevel(QualitySettings::High);
        quality.SetAdaptive(c.adaptive);
        quality.SetVSyncCount(0);
        quality.SetTargetFrameRate(40);
        for (const Frames& frames : c.frames) {
            for (double t = 0.0; t < frames.seconds; t += frames.length) {
                quality.NoteFrame(frames.busy, frames.length);
            }
        }
        const std::string line = DebugOverlay::DescribeQuality(quality);
        for (const std::string& part : c.says) {
            EXPECT_NE(line.find(part), std::string::npos) << c.name << ": " << line;
        }
    }
}

}  // namespace
}  // namespace fw
