/*
 * Checks the geometry and the sibling order of transforms. Rotations are tested on their own; the
 * rest boots small scenes and reads world values through chains of parents. The widest test
 * applies a series of changes to the levels above one object and compares each result with a
 * matrix multiplied out afresh from the local values, so the expected value does not depend on the
 * world position under test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/epsilon.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "play/HeadlessGame.h"

namespace fw {
namespace {

// Compares component by component with a tolerance of 0.001, enough for rounded constants such as
// 0.866. Angles get no wrapping: 0 and 360 degrees would count as different.
bool Near(glm::vec3 a, glm::vec3 b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-3f));
}

TEST(Transform, EulerAnglesRoundTripAndPointTheAxes) {
    struct Case {
        glm::vec3 euler;
        // Left at zero where only the round trip is checked.
        glm::vec3 forward;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 1}},
        {{0, 90, 0}, {1, 0, 0}},           // yaw right
        {{30, 0, 0}, {0, -0.5f, 0.866f}},  // pitch tips forward down
        {{10, 200, 30}, {}},
        {{80, 45, 270}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        const glm::quat q = Transform::QuatFromEuler(c.euler);
        // The angles must come back in the form they were given: 200 and 270, not -160 and -90.
        EXPECT_TRUE(Near(Transform::EulerFromQuat(q), c.euler));
        if (glm::length(c.forward) > 0.0f) {
            EXPECT_TRUE(Near(q * glm::vec3(0, 0, 1), c.forward));
        }
    }
}

TEST(Transform, WorldAndLocalFollowTheParent) {
    SceneRegistry scenes;
    scenes.Register("s", [](Scene& scene) {
        GameObject& tractor = scene.CreateObject("Tractor");
        tractor.GetTransform().SetLocalPosition({10, 0, 5});
        tractor.GetTransform().SetLocalEulerAngles({0, 90, 0});
        GameObject& hitch = scene.CreateObject("Hitch", &tractor);
        hitch.GetTransform().SetLocalPosition({0, 0, -2});
        scene.CreateObject("Plough").GetTransform().SetLocalPosition({3, 0, 3});
    });
    HeadlessGame game(scenes);
    ASSERT_TRUE(game.Boot("s"));
    Transform& hitch = game.Find("Tractor/Hitch")->GetTransform();
    // The tractor's yaw of 90 degrees turns the offset (0, 0, -2) into (-2, 0, 0); added to (10,
    // 0, 5) this gives (8, 0, 5).
    EXPECT_TRUE(Near(hitch.Position(), {8, 0, 5}));
    EXPECT_TRUE(Near(hitch.EulerAngles(), {0, 90, 0}));

    // Attaching keeps the plough where it stands in the world.
    GameObject& plough = *game.Find("Plough");
    plough.SetParent(game.Find("Tractor/Hitch"));
    EXPECT_TRUE(Near(plough.GetTransform().Position(), {3, 0, 3}));
    EXPECT_EQ(game.Find("Tractor/Hitch/Plough"), &plough);
    game.Find("Tractor")->GetTransform().SetPosition({0, 0, 0});
    // The tractor moved by (-10, 0, -5) without turning, so the plough goes from (3, 0, 3) to (-7,
    // 0, -2).
    EXPECT_TRUE(Near(plough.GetTransform().Position(), {-7, 0, -2}));
    game.Find("Tractor")->SetActive(false);
    EXPECT_FALSE(plough.ActiveInHierarchy());
    // Hiding a parent leaves the child's own flag alone.
    EXPECT_TRUE(plough.ActiveSelf());
}

// The world matrix multiplied out from the locals, level by level.
glm::mat4 WalkToWorld(const Transform& t) {
    // Read from right to left: a point is scaled, then rotated, then moved. In another order the
    // local position would itself be scaled or rotated.
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), t.LocalPosition()) *
                            glm::toMat4(t.LocalRotation()) *
                            glm::scale(glm::mat4(1.0f), t.LocalScale());
    // The parent's matrix stands on the left because it applies after the local one; the recursion
    // ends at a root.
    return t.Parent() ? WalkToWorld(*t.Parent()) * local : local;
}

// Positions read after each change on any level above: every read sees the change, however
// recently the same position was read.
TEST(Transform, AWorldPositionFollowsEveryChangeAboveIt) {
    SceneRegistry scenes;
    scenes.Register("s", [](Scene& scene) {
        GameObject& farm = scene.CreateObject("Farm");
        GameObject& tractor = scene.CreateObject("Tractor", &farm);
        GameObject& hitch = scene.CreateObject("Hitch", &tractor);
        scene.CreateObject("Plough", &hitch).GetTransform().SetLocalPosition({0, 0, -1});
        hitch.GetTransform().SetLocalPosition({0, 0, -2});
        scene.CreateObject("Shed").GetTransform().SetLocalPosition({50, 0, 0});
    });
    HeadlessGame game(scenes);
    ASSERT_TRUE(game.Boot("s"));
    // Looks the path up at the moment of the call and dereferences the result, so the object must
    // exist there by then.
    const auto at = [&game](const char* path) -> Transform& {
        return game.Find(path)->GetTransform();
    };
    struct Change {
        const char* name;
        std::function<void()> apply;
    };
    // The changes build on one another and their order matters: once the tractor is parked, its
    // path starts with "Shed", and the last entry relies on that.
    const Change changes[] = {
        {"farm moved",
         [&] {
             at("Farm").SetLocalPosition({10, 0, 5});
         }},
        {"tractor turned",
         [&] {
             // The plough stands 3 behind the tractor, which is at (10, 0, 5); the turn takes it
             // from (10, 0, 2) to (7, 0, 5).
             at("Farm/Tractor").SetLocalEulerAngles({0, 90, 0});
         }},
        {"hitch rotated",
         [&] {
             at("Farm/Tractor/Hitch").SetLocalRotation(Transform::QuatFromEuler({10, 0, 0}));
         }},
        {"farm scaled",
         [&] {
             at("Farm").SetLocalScale({2, 2, 2});
         }},
        {"tractor placed in the world",
         [&] {
             // Under a farm at (10, 0, 5) with scale 2, this world position corresponds to the
             // local position (-6.5, 0.5, -0.5).
             at("Farm/Tractor").SetPosition({-3, 1, 4});
         }},
        {"tractor turned in the world",
         [&] {
             at("Farm/Tractor").SetRotation(Transform::QuatFromEuler({0, -45, 0}));
         }},
        {"hitch rotated by",
         [&] {
             at("Farm/Tractor/Hitch").Rotate({0, 30, 0});
         }},
        {"tractor looking at the shed",
         [&] {
             at("Farm/Tractor").LookAt({50, 0, 0});
         }},
        {"tractor parked in the shed", [&] { at("Farm/Tractor").SetParent(&at("Shed"), false); }},
        {"tractor taken out", [&] { at("Shed/Tractor").SetParent(nullptr, false); }},
    };
    // Taken once as a reference, since the plough's path changes when the tractor gets another
    // parent.
    const Transform& plough = at("Farm/Tractor/Hitch/Plough");
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        (void)plough.Position();
        // Follows directly on a read of the position, so a value held over from that read would
        // show up as a mismatch below.
        change.apply();
        const glm::mat4 world = WalkToWorld(plough);
        // The fourth component of 1 makes the matrix's translation count. The origin shows only
        // where the plough is; the point (1, 2, 3) also brings in its rotation and scale.
        EXPECT_TRUE(Near(plough.Position(), glm::vec3(world * glm::vec4(0, 0, 0, 1))));
        EXPECT_TRUE(
            Near(plough.TransformPoint({1, 2, 3}), glm::vec3(world * glm::vec4(1, 2, 3, 1))));
    }
}

TEST(Transform, MovingToEitherEndOfTheSiblingsKeepsTheOthersInOrder) {
    SceneRegistry scenes;
    scenes.Register("s", [](Scene& scene) {
        GameObject& canvas = scene.CreateObject("Canvas");
        for (const char* name : {"Wallet", "Clock", "Pause", "Strip"}) {
            scene.CreateObject(name, &canvas);
        }
    });
    HeadlessGame game(scenes);
    ASSERT_TRUE(game.Boot("s"));
    game.Find("Canvas/Strip")->GetTransform().SetAsFirstSibling();
    game.Find("Canvas/Wallet")->GetTransform().SetAsLastSibling();
    game.Find("Canvas")->GetTransform().SetAsFirstSibling();  // no parent: nothing to move
    game.Find("Canvas")->GetTransform().SetAsLastSibling();
    std::vector<std::string> order;
    for (const GameObject* child : game.Find("Canvas")->Children()) {
        order.push_back(child->Name());
    }
    // The first move gives Strip, Wallet, Clock, Pause; the second takes Wallet to the end.
    // Indices count from 0, so Pause is at 2.
    EXPECT_EQ(order, (std::vector<std::string>{"Strip", "Clock", "Pause", "Wallet"}));
    EXPECT_EQ(game.Find("Canvas/Pause")->GetTransform().SiblingIndex(), 2u);
}

}  // namespace
}  // namespace fw
