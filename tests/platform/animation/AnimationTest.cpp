/*
 * Checks the three motions of an Animation component, spin, bob and keyframes, by stepping a
 * headless game and comparing the object's transform with poses worked out by hand. Each test
 * passes Boot a function that configures the component while the scene is built, then reads the
 * result through the fixture's pointers. A frame is 1/64 s, so the step counts are chosen to land
 * on quarter, half or whole seconds.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/animation/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "play/HeadlessGame.h"

namespace fw {
namespace {

void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-4f)
        << actual.x << ", " << actual.y << ", " << actual.z;
}

class AnimationTest : public ::testing::Test {
  protected:
    // The rest position is one unit up, so a motion relative to it can be told from one about the
    // origin. The pointers are null until Boot has built the scene.
    void Boot(const std::function<void(Animation&)>& setUp) {
        scenes.Register("s", [setUp](Scene& scene) {
            GameObject& prop = scene.CreateObject("Prop");
            prop.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
            setUp(prop.AddComponent<Animation>());
        });
        ASSERT_TRUE(game.Boot("s"));
        prop = &game.Find("Prop")->GetTransform();
        animation = game.Find("Prop")->GetComponent<Animation>();
    }

    SceneRegistry scenes;
    HeadlessGame game{scenes};
    Transform* prop = nullptr;
    Animation* animation = nullptr;
};

TEST_F(AnimationTest, SpinTurnsWhileOnAndStopsWhenSwitchedOff) {
    Boot([](Animation& a) { a.SetSpin({0, 1, 0}, 90.0f); });
    game.Step(64);
    // After 64 frames, one second at 90 degrees a second, the forward axis has turned from +z to
    // +x.
    ExpectNear(prop->Forward(), {1.0f, 0.0f, 0.0f});
    animation->SetEnabled(false);
    const glm::vec3 stopped = prop->Forward();
    game.Step(64);
    ExpectNear(prop->Forward(), stopped);
}

TEST_F(AnimationTest, BobMovesAboutTheRestPoseAndReturnsThereWhenSwitchedOff) {
    Boot([](Animation& a) { a.SetBob({0.0f, 0.5f, 0.0f}, 1.0f); });
    game.Step(16);
    // At one cycle a second, 16 frames are a quarter cycle and give the upper peak, 1 + 0.5; 48
    // frames are three quarters and give the lower, 1 - 0.5.
    ExpectNear(prop->LocalPosition(), {0.0f, 1.5f, 0.0f});
    game.Step(32);
    ExpectNear(prop->LocalPosition(), {0.0f, 0.5f, 0.0f});
    animation->SetEnabled(false);
    // No step comes before this check: switching off restores the rest pose at once.
    ExpectNear(prop->LocalPosition(), {0.0f, 1.0f, 0.0f});
    game.Step(16);
    ExpectNear(prop->LocalPosition(), {0.0f, 1.0f, 0.0f});
}

TEST_F(AnimationTest, KeyframesLoopAndFollowScaledTime) {
    Boot([](Animation& a) {
        // Each key holds a time, position, rotation in degrees and scale. Positions replace the
        // rest pose instead of adding to it, so y reads 0, not 1. The last key equals the first,
        // so the loop has no jump.
        a.SetKeyframes({{0.0f, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
                        {1.0f, {2, 0, 0}, {0, 90, 0}, {2, 2, 2}},
                        {2.0f, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}}});
    });
    game.Step(32);
    ExpectNear(prop->LocalPosition(), {1.0f, 0.0f, 0.0f});
    ExpectNear(prop->LocalScale(), {1.5f, 1.5f, 1.5f});
    game.Step(32);
    ExpectNear(prop->Forward(), {1.0f, 0.0f, 0.0f});
    game.Step(96);
    // 160 frames in total are 2.5 s, which wraps round the two-second loop to 0.5 s, the same pose
    // as after the first 32 frames.
    ExpectNear(prop->LocalPosition(), {1.0f, 0.0f, 0.0f});

    game.GetEngine().GetTime().SetTimeScale(0.0f);
    game.Step(16);
    ExpectNear(prop->LocalPosition(), {1.0f, 0.0f, 0.0f});
}

}  // namespace
}  // namespace fw
