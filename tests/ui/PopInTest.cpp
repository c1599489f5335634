/*
 * Shows a hidden dialog and follows its scale frame by frame: growing in running time, whole at
 * once in a stopped game, and held to the fitted size when the dialog is too big. Boot builds the
 * scene with the dialog inactive, so each test picks the moment it appears. The dialog's x scale
 * stands for its size throughout.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "play/ControlDriver.h"
#include "play/HeadlessGame.h"
#include "scenes/UiKit.h"
#include "ui/FitToParent.h"
#include "ui/PopIn.h"

namespace fw {
namespace {

// A hidden dialog with a button off its centre, on a 1920x1080 canvas; `fitted` makes the
// dialog too big for the screen, so that it is fitted to half its size.
class PopInTest : public ::testing::Test {
  protected:
    void Boot(bool fitted = false) {
        scenes.Register("dialog", [this, fitted](Scene& scene) {
            GameObject& canvas = UiKit::Canvas(scene, "Canvas");
            dialog = &UiKit::Panel(canvas, "Dialog", {UiKit::kCentre, {0, 0}, {800, 600}});
            pop = &dialog->AddComponent<PopIn>();
            if (fitted) {
                // Twice the canvas on both axes: 1920 / 3840 and 1080 / 2160 both give a scale of
                // 0.5.
                dialog->AddComponent<FitToParent>().minSize = {3840.0f, 2160.0f};
            }
            // Its right edge is at 300 + 100 = 400, the dialog's own edge, so the button shifts on
            // screen as the dialog grows.
            UiKit::AddButton(*dialog, "Ok", {UiKit::kCentre, {300, -250}, {200, 100}}, "OK",
                             [this] { ++presses; });
            dialog->SetActive(false);
        });
        ASSERT_TRUE(game.Boot("dialog"));
        game.Step();
    }
    float Scale() const { return dialog->GetTransform().LocalScale().x; }

    SceneRegistry scenes;
    // The order of these members matters: the game takes scenes, and the controls take the game's
    // engine.
    HeadlessGame game{scenes};
    ControlDriver controls{game.GetEngine()};
    GameObject* dialog = nullptr;
    PopIn* pop = nullptr;
    int presses = 0;
};

TEST_F(PopInTest, GrowsToItsSizeInGameTimeAndTakesPressesFromTheFirstFrame) {
    Boot();
    dialog->SetActive(true);
    // Checked before any step: the starting scale is in place as soon as the dialog is made
    // active.
    EXPECT_FLOAT_EQ(Scale(), pop->from);
    ASSERT_TRUE(controls.PressAndStep("Canvas/Dialog/Ok", game));
    EXPECT_EQ(presses, 1) << "pressed while it grows";
    float last = Scale();
    EXPECT_GT(last, pop->from);
    EXPECT_LT(last, 1.0f);
    for (float t = 0.0f; t < pop->duration; t += HeadlessGame::kDefaultDelta) {
        game.Step();
        // Equal is allowed, since the scale may already have reached 1 before the loop ends.
        EXPECT_GE(Scale(), last);
        last = Scale();
    }
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    dialog->SetActive(false);
    dialog->SetActive(true);
    EXPECT_FLOAT_EQ(Scale(), pop->from) << "pops again each time it is shown";
}

TEST_F(PopInTest, APausedGameShowsItWholeAtOnce) {
    Boot();
    game.GetEngine().GetTime().SetTimeScale(0.0f);
    dialog->SetActive(true);
    game.Step();
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(PopInTest, AFittedDialogPopsToItsFittedSize) {
    Boot(true);
    dialog->SetActive(true);
    for (float t = 0.0f; t < pop->duration + 0.1f; t += HeadlessGame::kDefaultDelta) {
        game.Step();
        // Popping and fitting both bear on this one scale, so it is checked on every frame, and
        // once more after the pop is over.
        EXPECT_LE(Scale(), 0.5f) << "never bigger than the screen has room for";
    }
    EXPECT_FLOAT_EQ(Scale(), 0.5f);
    game.Step();
    EXPECT_FLOAT_EQ(Scale(), 0.5f);
}

}  // namespace
}  // namespace fw
