/*
 * Follows a launch from the selection screen to the scene it leads to. A press or direct call
 * stores the choice and raises the loading panel; the tests then step time to either side of the
 * interstitial and of the scene change.
 */
#include "campaign/SelectionFixture.h"
#include "platform/ui/Text.h"

namespace fw {
namespace {

using LaunchTest = SelectionFixture;

TEST_F(LaunchTest, PlayControlStoresTheLevelAndReachesTheHubWithOneInterstitial) {
    // "FC" and level 6 are left over from an earlier choice. With levels 1 and 2 done, PLAY must
    // store 3 and drop the chore.
    Open({{"11Completed", 11}, {"12Completed", 12}, {"FC", 1}, {"Level", 6}});
    ASSERT_TRUE(Press(std::string(kHome) + "/MissionsTab"));
    ASSERT_TRUE(Press(std::string(kMissions) + "Wheat/Active"));
    ASSERT_TRUE(Press("Canvas/LevelSelectionPanel/PlayButton"));
    EXPECT_EQ(Stored("Level"), 3);
    EXPECT_FALSE(Has("FC"));
    EXPECT_TRUE(game.IsActive("Canvas/LoadingPanel"));
    const int before = InterstitialsAsked();
    // The interstitial falls between 1.4 and 1.6 s, the scene change between 3.4 and 3.7 s.
    game.StepSeconds(1.4f);
    EXPECT_EQ(InterstitialsAsked(), before);
    game.StepSeconds(0.2f);
    EXPECT_EQ(InterstitialsAsked(), before + 1);
    game.StepSeconds(1.8f);
    EXPECT_EQ(Loaded(), "LevelSelection");
    game.StepSeconds(0.3f);
    EXPECT_EQ(Loaded(), "VehicleSelection");
    EXPECT_EQ(InterstitialsAsked(), before + 1);
}

TEST_F(LaunchTest, ChoreCardStoresTheChoreAndReachesTheHub) {
    Open({{"15Completed", 15}, {"FC", 1}});
    ASSERT_TRUE(Press(Chore(1)));
    EXPECT_EQ(Stored("FC"), 1);
    game.StepSeconds(3.6f);
    EXPECT_EQ(Loaded(), "VehicleSelection");
    EXPECT_EQ(Stored("FC"), 1);
}

TEST_F(LaunchTest, PlayWithoutAMatchKeepsTheLevelButStillLaunchesTheMission) {
    Open({{"Level", 4}, {"FC", 2}});
    selection->OnClickLevelButtons(0);
    // The level is looked up by the name on display, so a text matching no level leaves the stored
    // 4 alone.
    selection->currentLevelName->text = "Nothing chosen";
    selection->OnClickPlay();
    EXPECT_EQ(Stored("Level"), 4);
    EXPECT_FALSE(Has("FC"));
    EXPECT_TRUE(game.IsActive("Canvas/LoadingPanel"));
    EXPECT_TRUE(game.IsActive("Canvas/LoadingPanel/Text1"));
    const int before = InterstitialsAsked();
    game.StepSeconds(2.05f);
    EXPECT_EQ(InterstitialsAsked(), before + 1);
    EXPECT_FALSE(game.IsActive("Canvas/LoadingPanel/Text1"));
    EXPECT_TRUE(game.IsActive("Canvas/LoadingPanel/Text2"));
    // This launch takes longer: still here after 3.95 s, in the play after 4.15 s.
    game.StepSeconds(1.9f);
    EXPECT_EQ(Loaded(), "LevelSelection");
    game.StepSeconds(0.2f);
    EXPECT_EQ(Loaded(), "gameplay");
}

TEST_F(LaunchTest, EqualLevelNamesPlayTheLowerLevel) {
    Open({});
    // Levels 2 and 5 now share a name; the lower one wins.
    selection->level5_Name = selection->level2_Name;
    selection->OnClickLevelButtons(0);
    selection->currentLevelName->text = selection->level2_Name;
    selection->ChooseLevelToPlay();
    EXPECT_EQ(Stored("Level"), 2);
}

TEST_F(LaunchTest, BackGoesToTheMainMenuAfterItsInterstitial) {
    Open({});
    ASSERT_TRUE(Press(std::string(kHome) + "/BackButton"));
    EXPECT_TRUE(game.IsActive("Canvas/LoadingPanel"));
    const int before = InterstitialsAsked();
    game.StepSeconds(1.6f);
    EXPECT_EQ(InterstitialsAsked(), before + 1);
    game.StepSeconds(1.8f);
    EXPECT_EQ(Loaded(), "LevelSelection");
    EXPECT_EQ(selection->NextSceneName, "");
    game.StepSeconds(0.2f);
    EXPECT_EQ(Loaded(), "mainmenu");
}

}  // namespace
}  // namespace fw
