#include "platform/render/QualitySettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fw {
namespace {

// Frames half as long again as a 30 fps budget, for as long as it takes to give up everything.
void MissEverything(QualitySettings& quality) {
    quality.SetAdaptive(true);
    quality.SetVSyncCount(0);
    quality.SetTargetFrameRate(30);
    for (int frame = 0; frame < 400; ++frame) {
        quality.NoteFrame(0.05, 0.05);
    }
}

// Given up to the last step, each level keeps its own look but no further than the level
// below draws, and the shortened view is the last thing it gives.
TEST(QualitySettingsTest, TheLastStepDrawsOnlyAsFarAsTheLevelBelow) {
    struct Case {
        std::string name;
        int level;
        float reach;
        float reachAtTheEnd;
    };
    const std::vector<Case> cases{
        {"High", QualitySettings::High, 500.0f, 250.0f},
        {"Medium", QualitySettings::Medium, 250.0f, 120.0f},
        {"Low keeps the shortest", QualitySettings::Low, 120.0f, 120.0f},
    };
    for (const Case& c : cases) {
        QualitySettings quality;
        quality.SetQualityLevel(c.level);
        EXPECT_EQ(quality.DrawDistance(), c.reach) << c.name;
        MissEverything(quality);
        EXPECT_EQ(quality.SavingsInForce(), static_cast<int>(quality.Savings().size())) << c.name;
        EXPECT_EQ(quality.DrawDistance(), c.reachAtTheEnd) << c.name;
        EXPECT_FALSE(quality.Shadows()) << c.name;
    }
    QualitySettings high;
    high.SetQualityLevel(QualitySettings::High);
    EXPECT_EQ(high.Savings().back(), QualitySettings::Saving::DrawDistance);
}

}  // namespace
}  // namespace fw
