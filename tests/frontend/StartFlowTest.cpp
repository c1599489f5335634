/*
 * Follows a launch from the Start scene through the terms, the steering choice and the splash
 * screen to the menu. The steering panel comes up only while no scheme is stored, so the
 * ControlSet key decides which way a launch goes. Time is counted in frames of 1/64 second, and
 * the scene loads finish some frames after they are requested, so the tests step until the new
 * scene's name appears.
 */
#include "frontend/MenuFixture.h"
#include "frontend/Splash.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"

namespace fw {

namespace {
// These are full paths from the canvas down. They go to Press and Shown as they are, since Ui()
// would add the prefix a second time.
const std::string kTerms = "Canvas/SafeArea/TermsPanel";
const std::string kControls = "Canvas/SafeArea/ControlsPanel";
}  // namespace

class StartFlowTest : public MenuFixture {
  protected:
    // Stops at the first frame in which the scene is loaded, or when the time is up; 0.5 seconds
    // allows 32 frames. It reports nothing on a timeout, so the caller must check SceneName()
    // afterwards.
    void StepUntilScene(const std::string& name, float seconds) {
        for (float t = 0.0f; t < seconds && SceneName() != name; t += 1.0f / 64.0f) {
            game.Step();
        }
    }
};

TEST_F(StartFlowTest, FirstLaunchGoesThroughTermsControlsAndSplashToTheMenu) {
    Boot("Start");
    EXPECT_TRUE(Shown(kTerms));
    // With the two frames from Boot this is about 0.93 seconds, and the next wait brings it to
    // about 1.13, one on each side of the full second.
    game.StepSeconds(0.9f);
    EXPECT_FALSE(Shown(kTerms + "/Agree")) << "agree appears only after a second";
    game.StepSeconds(0.2f);
    ASSERT_TRUE(Press(kTerms + "/Agree"));
    EXPECT_FALSE(Shown(kTerms));
    ASSERT_TRUE(Shown(kControls));
    EXPECT_FALSE(Has("ControlSet"));

    ASSERT_TRUE(Press(kControls + "/Confirm"));
    EXPECT_EQ(Stored("ControlSet"), 1) << "confirming without a choice picks the wheel";
    StepUntilScene("SplashScreen", 0.5f);
    ASSERT_EQ(SceneName(), "SplashScreen");

    game.StepSeconds(1.5f);
    // Half of the 3 seconds have passed. The tolerance of 0.03 is 0.09 seconds, which covers the
    // few frames around the scene change.
    EXPECT_NEAR(controls.Fill("Canvas/SafeArea/LoadingBar/Fill"), 0.5f, 0.03f);
    EXPECT_EQ(SceneName(), "SplashScreen");
    StepUntilScene("mainmenu", 1.7f);
    EXPECT_EQ(SceneName(), "mainmenu");
}

TEST_F(StartFlowTest, LaterLaunchesSkipTheControlsPanelAndKeepTheScheme) {
    Boot("Start", {{"ControlSet", 2}});
    game.StepSeconds(1.1f);
    ASSERT_TRUE(Press(kTerms + "/Agree"));
    EXPECT_FALSE(Shown(kControls));
    StepUntilScene("SplashScreen", 0.5f);
    EXPECT_EQ(SceneName(), "SplashScreen");
    EXPECT_EQ(Stored("ControlSet"), 2);
}

TEST_F(StartFlowTest, PickingTheButtonsSchemeStoresItAtOnceAndConfirmKeepsIt) {
    Boot("Start");
    game.StepSeconds(1.1f);
    ASSERT_TRUE(Press(kTerms + "/Agree"));
    ASSERT_TRUE(Press(kControls + "/Buttons"));
    // Checked before Confirm, which must then leave the 2 alone and not store its default of 1.
    EXPECT_EQ(Stored("ControlSet"), 2);
    EXPECT_TRUE(Shown(kControls + "/Buttons/Selected"));
    EXPECT_FALSE(Shown(kControls + "/Buttons/Plain"));
    EXPECT_FALSE(Shown(kControls + "/Wheel/Selected"));
    EXPECT_TRUE(Shown(kControls + "/Wheel/Plain"));
    ASSERT_TRUE(Press(kControls + "/Confirm"));
    EXPECT_EQ(Stored("ControlSet"), 2);
}

// The agree button shows selected: at a keyboard Enter takes it, and then the controls' Confirm.
TEST_F(StartFlowTest, EnterAgreesAndConfirmsTheSteering) {
    Boot("Start");
    Input& input = game.GetEngine().GetInput();
    // Down for one frame and up for the next, so that the second call is a new press and not the
    // first one still held.
    const auto enter = [&] {
        input.SetKey(Key::Enter, true);
        game.Step();
        input.SetKey(Key::Enter, false);
        game.Step();
    };
    game.StepSeconds(1.1f);
    enter();
    EXPECT_FALSE(Shown(kTerms));
    ASSERT_TRUE(Shown(kControls));
    enter();
    EXPECT_EQ(Stored("ControlSet"), 1);
    StepUntilScene("SplashScreen", 0.5f);
    EXPECT_EQ(SceneName(), "SplashScreen");
}

TEST_F(StartFlowTest, TermsLinkOpensTheTermsPage) {
    Boot("Start");
    ASSERT_TRUE(Press(kTerms + "/TermsLink"));
    ASSERT_EQ(game.App().OpenedURLs().size(), 1u);
    EXPECT_EQ(game.App().OpenedURLs()[0], "https://furrowick.example/terms");
}

TEST_F(StartFlowTest, SplashRequestsTheMenuOnceWhenTheBarIsFull) {
    Boot("SplashScreen");
    GameObject* splashObject = game.Find("Splash");
    ASSERT_NE(splashObject, nullptr);
    Splash* splash = splashObject->GetComponent<Splash>();
    // Two frames have run; 189 more make 191/64 s, one frame short of the 3 seconds.
    game.Step(189);
    EXPECT_LT(splash->laodingFill->fillAmount, 1.0f);
    // This frame makes 192/64, exactly 3 seconds. A float holds 1/64 without error, so the bar
    // fills on this very frame.
    game.Step(1);
    // The splash pointer belongs to this scene, so its fields are read before the wait for the
    // menu replaces it.
    ASSERT_EQ(SceneName(), "SplashScreen") << "the load is asynchronous";
    EXPECT_FLOAT_EQ(splash->laodingFill->fillAmount, 1.0f);
    EXPECT_FLOAT_EQ(splash->loadingValue, splash->totalTime);
    EXPECT_FALSE(splash->isLoadScene);
    StepUntilScene("mainmenu", 0.5f);
    EXPECT_EQ(SceneName(), "mainmenu");
}

}  // namespace fw
