#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "platform/input/Input.h"

namespace fw {
namespace {

class BackButtonTest : public MenuFixture {
  protected:
    BackButtonTest() { hintsSeen = true; }
    void Back() {
        Input& input = game.GetEngine().GetInput();
        input.SetKey(Key::Back, true);
        game.Step();
        input.SetKey(Key::Back, false);
        game.Step();
    }
};

// The phone's back button closes whichever panel of the main menu is open, as its X does.
TEST_F(BackButtonTest, BackClosesEachMenuPanel) {
    OpenMenu();
    for (const auto& p : kMenuPanels) {
        SCOPED_TRACE(p.panel);
        ASSERT_TRUE(Press(Ui(p.opener)));
        game.StepSeconds(kSlideIn);
        ASSERT_TRUE(Shown(Ui(p.panel)));
        Back();
        game.StepSeconds(kSlideIn);
        EXPECT_FALSE(Shown(Ui(p.panel)));
        EXPECT_EQ(SceneName(), "mainmenu");
    }
}

// On the selection screens back goes back a screen.
TEST_F(BackButtonTest, BackLeavesTheLevelListForTheMissions) {
    Boot("LevelSelection");
    ASSERT_TRUE(Press("Canvas/MissionSelectionPanel/MissionsSection/Wheat/Active"));
    ASSERT_TRUE(Shown("Canvas/LevelSelectionPanel"));
    Back();
    EXPECT_FALSE(Shown("Canvas/LevelSelectionPanel"));
    EXPECT_TRUE(Shown("Canvas/MissionSelectionPanel"));
}

}  // namespace
}  // namespace fw
