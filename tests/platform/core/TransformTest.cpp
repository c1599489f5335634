#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "play/HeadlessGame.h"

namespace fw {
namespace {

bool Near(glm::vec3 a, glm::vec3 b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-3f));
}

TEST(Transform, EulerAnglesRoundTripAndPointTheAxes) {
    struct Case {
        glm::vec3 euler;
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
    EXPECT_TRUE(Near(hitch.Position(), {8, 0, 5}));
    EXPECT_TRUE(Near(hitch.EulerAngles(), {0, 90, 0}));

    // Attaching keeps the plough where it stands in the world.
    GameObject& plough = *game.Find("Plough");
    plough.SetParent(game.Find("Tractor/Hitch"));
    EXPECT_TRUE(Near(plough.GetTransform().Position(), {3, 0, 3}));
    EXPECT_EQ(game.Find("Tractor/Hitch/Plough"), &plough);
    game.Find("Tractor")->GetTransform().SetPosition({0, 0, 0});
    EXPECT_TRUE(Near(plough.GetTransform().Position(), {-7, 0, -2}));
    game.Find("Tractor")->SetActive(false);
    EXPECT_FALSE(plough.ActiveInHierarchy());
    EXPECT_TRUE(plough.ActiveSelf());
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
    EXPECT_EQ(order, (std::vector<std::string>{"Strip", "Clock", "Pause", "Wallet"}));
    EXPECT_EQ(game.Find("Canvas/Pause")->GetTransform().SiblingIndex(), 2u);
}

}  // namespace
}  // namespace fw
