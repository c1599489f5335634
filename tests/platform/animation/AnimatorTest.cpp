/*
 * Drives an Animator's state machine through its bool parameters and checks both the state it is
 * in and where its path state has carried the object. Boot builds the states and transitions, the
 * tests then set parameters, and a change of state shows after the next step. Distances follow
 * from frames of 1/64 s at the path's speed. The parent's offset of ten units makes local and
 * world waypoints differ, so mixing up the two spaces would show.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "play/HeadlessGame.h"

namespace fw {
namespace {

void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-4f)
        << actual.x << ", " << actual.y << ", " << actual.z;
}

// A walker under a yard moved off the origin, with a route animator: Idle, then "Go" sends it
// along a 4-unit route at 2 units per second, and it settles in "Arrived" once there.
class AnimatorTest : public ::testing::Test {
  protected:
    void Boot(AnimationPath::Space space, std::vector<glm::vec3> waypoints) {
        scenes.Register("s", [space, waypoints](Scene& scene) {
            GameObject& yard = scene.CreateObject("Yard");
            yard.GetTransform().SetLocalPosition({10.0f, 0.0f, 0.0f});
            GameObject& walker = scene.CreateObject("Walker", &yard);
            auto& animator = walker.AddComponent<Animator>();
            animator.AddBool("Go");
            animator.AddBool("Idle", true);
            // Both conditions must hold before the walker leaves. The parameter "Idle" shares its
            // name with the state but is separate, and it starts true, so setting "Go" alone
            // changes nothing.
            animator.AddState("Idle").AddTransition({"Walk", {{"Idle", false}, {"Go", true}}});
            animator.AddState("Walk")
                .SetPath({waypoints, space, 2.0f, true})
                .AddTransition({"Arrived", {}, true});
            animator.AddState("Arrived");
        });
        ASSERT_TRUE(game.Boot("s"));
        walker = &game.Find("Yard/Walker")->GetTransform();
        animator = game.Find("Yard/Walker")->GetComponent<Animator>();
    }

    SceneRegistry scenes;
    HeadlessGame game{scenes};
    Transform* walker = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ParametersSwitchStatesWhenEveryConditionHolds) {
    Boot(AnimationPath::Space::Local, {{0, 0, 2}, {2, 0, 2}});
    game.Step();
    EXPECT_EQ(animator->CurrentState(), "Idle");
    animator->SetBool("Go", true);
    game.Step(4);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    animator->SetBool("Idle", false);
    game.Step();
    EXPECT_EQ(animator->CurrentState(), "Walk");
    EXPECT_FALSE(animator->CurrentStateDone());

    animator->SetBool("Bank", true);
    // Setting an unknown parameter does not create it; it still reads false, and the mistake is
    // logged.
    EXPECT_FALSE(animator->GetBool("Bank"));
    EXPECT_TRUE(game.App().Logged("has no parameter 'Bank'"));
}

TEST_F(AnimatorTest, PathStateCarriesTheObjectToItsEndOnTime) {
    struct Case {
        AnimationPath::Space space;
        std::vector<glm::vec3> waypoints;
    };
    // Both routes are the same in the world, since the yard adds 10 to x. The path starts where
    // the walker stands, at its local origin, so the length is 2 + 2 = 4.
    for (const Case& c : {Case{AnimationPath::Space::Local, {{0, 0, 2}, {2, 0, 2}}},
                          Case{AnimationPath::Space::World, {{10, 0, 2}, {12, 0, 2}}}}) {
        SCOPED_TRACE(c.space == AnimationPath::Space::Local ? "local" : "world");
        Boot(c.space, c.waypoints);
        animator->SetBool("Idle", false);
        animator->SetBool("Go", true);
        // Four units at two units a second: 128 frames of 1/64 s.
        game.Step(127);
        EXPECT_FALSE(animator->CurrentStateDone());
        // 127 frames cover 127 / 64 * 2 = 3.96875 units: 2 along the first leg and 1.96875 along
        // the second. The frame that enters "Walk" already moves the walker, or this would fall
        // short.
        ExpectNear(walker->LocalPosition(), {1.96875f, 0.0f, 2.0f});
        game.Step();
        EXPECT_TRUE(animator->CurrentStateDone());
        ExpectNear(walker->LocalPosition(), {2.0f, 0.0f, 2.0f});
        ExpectNear(walker->Forward(), {1.0f, 0.0f, 0.0f});
        game.Step();
        EXPECT_EQ(animator->CurrentState(), "Arrived");
        ExpectNear(walker->Position(), {12.0f, 0.0f, 2.0f});
        // The next pass boots the same fixture again, so this yard is removed before another
        // "Yard/Walker" is looked up.
        game.GetEngine().Destroy(*game.Find("Yard"));
        game.Step();
    }
}

TEST_F(AnimatorTest, SwitchedOffAnimatorFreezesAndCarriesOnWhenSwitchedOn) {
    Boot(AnimationPath::Space::Local, {{0, 0, 4}});
    animator->SetBool("Idle", false);
    animator->SetBool("Go", true);
    game.Step(32);
    animator->SetEnabled(false);
    game.Step(32);
    ExpectNear(walker->LocalPosition(), {0.0f, 0.0f, 1.0f});
    animator->SetEnabled(true);
    game.Step(32);
    // The 32 frames spent switched off do not count: two halves of a second at 2 units per second
    // make 2 units, where counting them would give 3.
    ExpectNear(walker->LocalPosition(), {0.0f, 0.0f, 2.0f});
}

}  // namespace
}  // namespace fw
