/*
 * Builds one small scene holding a slide, two fades, a delayed button and a spinner, then steps it
 * and checks each against the clock. The scene builder fills the fixture's pointers, so they are
 * null until Boot has run. Most checks come in pairs just before and just after a deadline, which
 * pins the moment down to a few frames. Boot takes the time scale, so a test can tell scaled
 * motion from unscaled.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "play/HeadlessGame.h"
#include "scenes/UiKit.h"
#include "ui/ButtonDelay.h"
#include "ui/ButtonSlideAnimation.h"
#include "ui/ColorFading.h"
#include "ui/Rotation.h"
#include "ui/ScrollColorFading.h"

namespace fw {

// Each motion behaviour on a control of a small scene, stepped at 64 frames per second.
class MotionTest : public ::testing::Test {
  protected:
    MotionTest() {
        scenes.Register("motion", [this](Scene& scene) {
            GameObject& canvas = UiKit::Canvas(scene, "Canvas");
            GameObject& button =
                UiKit::Panel(canvas, "Slide", {{0.5f, 0.5f}, {150, 40}, {200, 80}});
            slide = &button.AddComponent<ButtonSlideAnimation>();
            slide->slideFrom = SlideFrom::Left;
            // The builder runs during Boot, so a test that wants another value has to set the
            // fixture's flag first.
            slide->actWhenEnabled = actWhenEnabled;
            rect = button.GetComponent<RectTransform>();
            fade = &UiKit::AddImage(canvas, "Fade", {}, {0.2f, 0.4f, 0.6f, 0.0f});
            fade->Owner().AddComponent<ColorFading>();
            blink = &UiKit::AddImage(canvas, "Blink", {}, {0.9f, 0.8f, 0.7f, 0.8f});
            blink->Owner().AddComponent<ScrollColorFading>();
            delayed = &UiKit::Panel(canvas, "Delayed", {});
            canvas.AddComponent<ButtonDelay>().button = delayed;
            spinner = &scene.CreateObject("Spinner");
            spinner->AddComponent<Rotation>();
        });
    }
    void Boot(float timeScale = 1.0f) {
        // Set ahead of the scene load, so the first frame already runs at this scale.
        game.GetEngine().GetTime().SetTimeScale(timeScale);
        ASSERT_TRUE(game.Boot("motion"));
    }
    float X() const { return rect->anchoredPosition.x; }
    float SpunDegrees() const {
        return glm::degrees(glm::angle(spinner->GetTransform().LocalRotation()));
    }

    SceneRegistry scenes;
    // Built from scenes, so it has to stay declared after it.
    HeadlessGame game{scenes};
    bool actWhenEnabled = true;
    ButtonSlideAnimation* slide = nullptr;
    RectTransform* rect = nullptr;
    Image* fade = nullptr;
    Image* blink = nullptr;
    GameObject* delayed = nullptr;
    GameObject* spinner = nullptr;
};

TEST_F(MotionTest, LeftSlideArrivesExactlyAndEndsTwoSecondsAfterItsFirstFrame) {
    Boot();
    EXPECT_FLOAT_EQ(X(), -2000.0f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 40.0f);
    // 34 frames cover 2125 of the 2150 units and leave X at 125. The next frame has 25 units to
    // go, less than one step, and lands on 150 exactly.
    game.Step(34);  // 62.5 units a frame
    EXPECT_LT(X(), 150.0f);
    game.Step();
    EXPECT_FLOAT_EQ(X(), 150.0f) << "about 0.54 s for 2150 units";
    // This brings the clock to about 1.85 s, short of the stop; the 0.2 s that follow take it past
    // 2 s.
    game.StepSeconds(1.3f);
    EXPECT_FLOAT_EQ(X(), 150.0f);
    EXPECT_TRUE(slide->actNow);
    game.StepSeconds(0.2f);
    EXPECT_FALSE(slide->actNow);
}

TEST_F(MotionTest, SlideMovesInUnscaledTimeButEndsInScaledTime) {
    Boot(0.0f);
    // With time stopped the slide still arrives, but the stop's two seconds have not begun to
    // count down; they run once the scale is back at 1.
    game.StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(X(), 150.0f);
    game.StepSeconds(5.0f);
    EXPECT_TRUE(slide->actNow) << "the stop waits for time to run";
    game.GetEngine().GetTime().SetTimeScale(1.0f);
    game.StepSeconds(2.1f);
    EXPECT_FALSE(slide->actNow);
}

TEST_F(MotionTest, AnimateDuringASlideKeepsItsStop) {
    Boot();
    game.StepSeconds(1.0f);
    // The stop armed on the first frame is still pending, so it is not armed again and falls due
    // at about 2 s. A fresh one would leave actNow true until about 3 s.
    slide->Animate();
    game.StepSeconds(1.1f);
    EXPECT_FALSE(slide->actNow);
}

TEST_F(MotionTest, ShowingAgainStartsAFreshSlide) {
    Boot();
    game.StepSeconds(0.25f);
    slide->Owner().SetActive(false);
    game.StepSeconds(0.25f);
    slide->Owner().SetActive(true);
    EXPECT_FLOAT_EQ(X(), -2000.0f);
    // The first slide's stop would have come at about 2 s; the clock now reads about 2.4 s, and
    // the new slide is only 1.9 s old.
    game.StepSeconds(1.9f);
    EXPECT_TRUE(slide->actNow) << "the first stop was cancelled";
    EXPECT_FLOAT_EQ(X(), 150.0f);
    game.StepSeconds(0.2f);
    EXPECT_FALSE(slide->actNow);
}

TEST_F(MotionTest, WithoutActWhenEnabledTheControlWaitsForAnimate) {
    actWhenEnabled = false;
    Boot();
    game.StepSeconds(1.0f);
    // Awake moves the control to its starting offset even when the slide is not to begin by
    // itself.
    EXPECT_FLOAT_EQ(X(), -2000.0f);
    slide->Animate();
    game.StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(X(), 150.0f);
}

TEST_F(MotionTest, OneTimeFadeSetsTheAlphaInSteps) {
    Boot();
    // The checks fall at about 2.98, 3.03, 3.53 and 4.03 s, around the steps at 3, 3.5 and 4 s.
    game.StepSeconds(2.98f);
    EXPECT_FLOAT_EQ(fade->color.a, 0.0f);
    game.StepSeconds(0.05f);
    EXPECT_FLOAT_EQ(fade->color.a, 0.5f) << "set, not scaled: it started invisible";
    game.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(fade->color.a, 0.25f);
    game.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(fade->color.a, 0.0f);
    EXPECT_FLOAT_EQ(fade->color.r, 0.2f);
    EXPECT_FLOAT_EQ(fade->color.b, 0.6f);
}

TEST_F(MotionTest, ScrollHintBlinksOutEveryFiveSeconds) {
    Boot();
    game.StepSeconds(4.98f);
    EXPECT_FLOAT_EQ(blink->color.a, 0.8f);
    const float expected[] = {0.5f, 0.25f, 0.0f};
    for (const float alpha : expected) {
        // The first step needs just 0.05 s to cross the five second mark from 4.98 s; the other
        // two follow half a second apart.
        game.StepSeconds(alpha == 0.5f ? 0.05f : 0.5f);
        EXPECT_FLOAT_EQ(blink->color.a, alpha);
    }
    // The last step came at about 6 s, and the image is still out at about 10.93 s and back at 0.5
    // by 11.13 s. The five seconds therefore count from the end of one blink to the start of the
    // next.
    game.StepSeconds(4.9f);
    EXPECT_FLOAT_EQ(blink->color.a, 0.0f);
    game.StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(blink->color.a, 0.5f);
    EXPECT_FLOAT_EQ(blink->color.g, 0.8f);
}

TEST_F(MotionTest, FadesAndDelaysHoldWhileTimeIsStopped) {
    Boot(0.0f);
    game.StepSeconds(6.0f);
    EXPECT_FLOAT_EQ(fade->color.a, 0.0f);
    EXPECT_FLOAT_EQ(blink->color.a, 0.8f);
    // The button was hidden at Start, and its wait makes no headway at scale 0.
    EXPECT_FALSE(delayed->ActiveSelf());
    EXPECT_FLOAT_EQ(SpunDegrees(), 0.0f);
}

TEST_F(MotionTest, DelayedButtonAppearsAfterOneAndAHalfSeconds) {
    Boot();
    // One frame lets Start run and hide the button before the first check.
    game.Step();
    EXPECT_FALSE(delayed->ActiveSelf());
    game.StepSeconds(1.45f);
    EXPECT_FALSE(delayed->ActiveSelf());
    game.StepSeconds(0.1f);
    EXPECT_TRUE(delayed->ActiveSelf());
}

TEST_F(MotionTest, SpinTurnsThirtyDegreesASecondAboutUp) {
    Boot();
    // 32 frames at 64 a second are half a second, hence 15 degrees.
    game.Step(32);
    EXPECT_NEAR(SpunDegrees(), 15.0f, 0.01f);
    const glm::vec3 axis = glm::axis(spinner->GetTransform().LocalRotation());
    EXPECT_NEAR(axis.y, 1.0f, 1e-4f);
}

}  // namespace fw
