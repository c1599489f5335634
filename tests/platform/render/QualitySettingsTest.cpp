#include "platform/render/QualitySettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fw {
namespace {

// Frames a third as long again as a 30 fps budget, short of two steps' assumed saving, until the
// picture gives up one more step.
void StepDown(QualitySettings& quality) {
    const int before = quality.SavingsInForce();
    for (int frame = 0; frame < 100 && quality.SavingsInForce() == before; ++frame) {
        quality.NoteFrame(0.045, 0.045);
    }
}

struct Look {
    float scale;
    bool shadows;
    int samples;
    float reach;
};

bool operator==(const Look& a, const Look& b) {
    return a.scale == b.scale && a.shadows == b.shadows && a.samples == b.samples &&
           a.reach == b.reach;
}

std::ostream& operator<<(std::ostream& out, const Look& look) {
    return out << "scale " << look.scale << ", shadows " << look.shadows << ", " << look.samples
               << " samples, reach " << look.reach;
}

Look LookOf(const QualitySettings& quality) {
    return {quality.RenderScale(), quality.Shadows(), quality.MsaaSamples(),
            quality.DrawDistance()};
}

// Step by step each level gives up its smaller costs first and its view last; at the end every
// level draws the world at half size, plainly, no further than Low does.
TEST(QualitySettingsTest, EachLevelGivesUpItsCostsInTurnDownToAHalfSizePlainPicture) {
    struct Case {
        std::string name;
        int level;
        std::vector<Look> looks;
    };
    const std::vector<Case> cases{
        {"High",
         QualitySettings::High,
         {{1.0f, true, 4, 500.0f},
          {0.85f, true, 4, 500.0f},
          {0.7f, true, 4, 500.0f},
          {0.7f, false, 4, 500.0f},
          {0.7f, false, 0, 500.0f},
          {0.7f, false, 0, 250.0f},
          {0.5f, false, 0, 250.0f},
          {0.5f, false, 0, 120.0f}}},
        {"Medium",
         QualitySettings::Medium,
         {{1.0f, true, 2, 250.0f},
          {0.85f, true, 2, 250.0f},
          {0.7f, true, 2, 250.0f},
          {0.7f, false, 2, 250.0f},
          {0.7f, false, 0, 250.0f},
          {0.7f, false, 0, 120.0f},
          {0.5f, false, 0, 120.0f}}},
        {"Low",
         QualitySettings::Low,
         {{1.0f, false, 0, 120.0f},
          {0.85f, false, 0, 120.0f},
          {0.7f, false, 0, 120.0f},
          {0.5f, false, 0, 120.0f}}},
    };
    for (const Case& c : cases) {
        QualitySettings quality;
        quality.SetQualityLevel(c.level);
        quality.SetAdaptive(true);
        quality.SetVSyncCount(0);
        quality.SetTargetFrameRate(30);
        ASSERT_EQ(quality.Savings().size() + 1, c.looks.size()) << c.name;
        for (std::size_t step = 0; step < c.looks.size(); ++step) {
            EXPECT_EQ(LookOf(quality), c.looks[step]) << c.name << ", step " << step;
            StepDown(quality);
        }
        EXPECT_EQ(quality.SavingsInForce(), static_cast<int>(quality.Savings().size())) << c.name;
    }
}

}  // namespace
}  // namespace fw
