#include "campaign/SelectionFixture.h"
#include "platform/ui/Slider.h"

namespace fw {
namespace {

using UnlockTest = SelectionFixture;

std::vector<std::pair<std::string, int>> With(
    std::vector<std::pair<std::string, int>> keys,
    const std::vector<std::pair<std::string, int>>& more) {
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
}

TEST_F(UnlockTest, FreshInstallOpensWheatLevelOneAndNoChores) {
    Open({});
    EXPECT_TRUE(Shown(std::string(kMissions) + "Wheat/Active"));
    EXPECT_TRUE(Shown(std::string(kMissions) + "Wheat/Active/Selected"));
    for (const char* locked : {"Rice", "Sunflower", "Onions", "Cotton"}) {
        EXPECT_FALSE(Shown(std::string(kMissions) + locked + "/Active")) << locked;
    }
    EXPECT_TRUE(Shown(std::string(kChores) + "Notice"));
    for (int n = 1; n <= 10; ++n) {
        EXPECT_FALSE(Shown(Chore(n))) << n;
    }
    ASSERT_TRUE(Press(std::string(kMissions) + "Wheat/Active"));
    EXPECT_TRUE(game.IsActive("Canvas/LevelSelectionPanel"));
    EXPECT_EQ(Text("Canvas/LevelSelectionPanel/LevelName"), "Ploughing");
    EXPECT_EQ(Text("Canvas/LevelSelectionPanel/MissionName"), "Wheat");
    EXPECT_EQ(Stored("Mission"), 1);
    EXPECT_TRUE(Shown(Level(1, "Active")));
    for (int n = 2; n <= 7; ++n) {
        EXPECT_TRUE(Shown(Level(n, "Deactive"))) << n;
    }
}

TEST_F(UnlockTest, CompletedMissionOpensTheNextAndMovesTheHighlight) {
    Open(With(LevelsDone(1, 7), LevelsDone(2, 7)));
    EXPECT_TRUE(Shown(std::string(kMissions) + "Sunflower/Active"));
    EXPECT_TRUE(Shown(std::string(kMissions) + "Sunflower/Active/Selected"));
    EXPECT_FALSE(Shown(std::string(kMissions) + "Rice/Active/Selected"));
    EXPECT_FALSE(Shown(std::string(kMissions) + "Wheat/Active/Selected"));
    EXPECT_TRUE(Shown(std::string(kMissions) + "Wheat/Active/CompletedTick"));
    EXPECT_TRUE(Shown(std::string(kMissions) + "Rice/Active/CompletedTick"));
    EXPECT_FALSE(Shown(std::string(kMissions) + "Onions/Active"));
}

TEST_F(UnlockTest, ProgressTicksAndTheNextLevelFollowTheCompletionKeys) {
    Open(With(LevelsDone(1, 7), LevelsDone(2, 3)));
    ASSERT_TRUE(Press(std::string(kMissions) + "Wheat/Active"));
    EXPECT_EQ(Text("Canvas/LevelSelectionPanel/ProgressText"), "100% Completed");
    ASSERT_TRUE(Press("Canvas/LevelSelectionPanel/BackButton"));

    ASSERT_TRUE(Press(std::string(kMissions) + "Rice/Active"));
    EXPECT_FLOAT_EQ(controls.SliderValue("Canvas/LevelSelectionPanel/ProgressBar"), 3.0f / 7.0f);
    EXPECT_EQ(Text("Canvas/LevelSelectionPanel/ProgressText"), "43% Completed");
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(Shown(Level(n, "CompletedTick")), n <= 3);
        EXPECT_EQ(Shown(Level(n, "Completed")), n <= 3);
        EXPECT_EQ(Shown(Level(n, "Completed/SmallTick")), n <= 3);
        EXPECT_EQ(Shown(Level(n, "Active")), n == 4);
        EXPECT_EQ(Shown(Level(n, "Deactive")), n > 4);
    }
    EXPECT_EQ(Text("Canvas/LevelSelectionPanel/LevelName"), "Watering");

    // Pressing an open level moves the highlight; a locked one takes the press and does nothing.
    ASSERT_TRUE(Press(Level(2, "Button")));
    EXPECT_TRUE(Shown(Level(2, "Active")));
    EXPECT_FALSE(Shown(Level(4, "Active")));
    EXPECT_EQ(Text("Canvas/LevelSelectionPanel/LevelName"), "Seeding");
    ASSERT_TRUE(Press(Level(6, "Button")));
    EXPECT_TRUE(Shown(Level(2, "Active")));
    EXPECT_FALSE(Shown(Level(6, "Active")));
}

TEST_F(UnlockTest, OpenChoreLocksLevelSixUntilThePairIsDone) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, int>> stored;
        bool choresInFront;
        bool page2;
        bool opened;
        std::vector<int> open;
        std::vector<int> highlighted;
        std::vector<int> ticked;
        bool levelSixOpen;
    };
    const auto done = LevelsDone(1, 5);
    const Case cases[] = {
        {"first chore open", With(done, {{"FC", 1}}), true, false, true, {1}, {1}, {}, false},
        {"second chore open",
         With(done, {{"FC", 2}, {"FC1Completed", 1}}),
         true,
         false,
         false,
         {1, 2},
         {2},
         {1},
         false},
        {"pair done",
         With(done, {{"FC1Completed", 1}, {"FC2Completed", 2}}),
         false,
         false,
         false,
         {1, 2},
         {},
         {1, 2},
         true},
        {"chore seven open", With(done, {{"FC", 7}}), true, true, true, {1, 7}, {1, 7}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneRegistry registry;
        RegisterAllScenes(registry);
        HeadlessGame local(registry, {.ads = &ads});
        for (const char* key : {"StartBoarding", "MissionsBoarding", "LevelsBoarding"}) {
            local.Prefs().SetInt(key, 1);
        }
        for (const auto& [key, value] : c.stored) {
            local.Prefs().SetInt(key, value);
        }
        ASSERT_TRUE(local.Boot("LevelSelection"));
        local.Step(2);
        const auto shown = [&local](const std::string& path) {
            const GameObject* object = local.Find(path);
            return object && object->ActiveSelf();
        };
        EXPECT_EQ(local.IsActive(std::string(kChores) + "Page1"), c.choresInFront && !c.page2);
        EXPECT_EQ(local.IsActive(std::string(kChores) + "Page2"), c.choresInFront && c.page2);
        EXPECT_EQ(local.IsActive(std::string(kMissions) + "Wheat"), !c.choresInFront);
        EXPECT_FALSE(shown(std::string(kChores) + "Notice"));
        EXPECT_EQ(shown(std::string(kChores) + "Opened"), c.opened);
        for (int n = 1; n <= 10; ++n) {
            const auto has = [n](const std::vector<int>& list) {
                return std::find(list.begin(), list.end(), n) != list.end();
            };
            EXPECT_EQ(shown(Chore(n)), has(c.open)) << n;
            EXPECT_EQ(shown(Chore(n) + "/Selected"), has(c.highlighted)) << n;
            EXPECT_EQ(shown(Chore(n) + "/CompletedTick"), has(c.ticked)) << n;
        }
        ControlDriver driver(local.GetEngine());
        if (c.choresInFront) {
            ASSERT_TRUE(driver.PressAndStep(std::string(kHome) + "/MissionsTab", local));
        }
        ASSERT_TRUE(driver.PressAndStep(std::string(kMissions) + "Wheat/Active", local));
        EXPECT_EQ(shown(Level(6, "Active")), c.levelSixOpen);
        EXPECT_EQ(shown(Level(6, "Deactive")), !c.levelSixOpen);
        EXPECT_EQ(driver.Text("Canvas/LevelSelectionPanel/LevelName"),
                  c.levelSixOpen ? "Harvesting" : "Spraying");
    }
}

TEST_F(UnlockTest, NextLevelRequestOpensThatMissionsListAndIsForgotten) {
    Open(With(LevelsDone(1, 7),
              {{"LevelSelection", 2}, {"FarmChoreSelection", 1}, {"21Completed", 21}}));
    EXPECT_TRUE(game.IsActive("Canvas/LevelSelectionPanel"));
    EXPECT_EQ(Text("Canvas/LevelSelectionPanel/MissionName"), "Rice");
    EXPECT_EQ(Text("Canvas/LevelSelectionPanel/LevelName"), "Seeding");
    EXPECT_EQ(Stored("Mission"), 2);
    game.StepSeconds(0.9f);
    EXPECT_TRUE(Has("LevelSelection"));
    game.StepSeconds(0.2f);
    EXPECT_FALSE(Has("LevelSelection"));
    EXPECT_FALSE(Has("FarmChoreSelection"));
}

}  // namespace
}  // namespace fw
