#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <string>
#include <vector>

#include "backends/headless/ScriptedAdSdk.h"
#include "gameplay/GameplayFixture.h"
#include "gameplay/TreeSway.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "play/HeadlessGame.h"
#include "scenes/SceneCatalog.h"
#include "support/DrawnFrames.h"

namespace fw {
namespace {

constexpr float kDelta = 1.0f / 30.0f;
constexpr float kWatch = 12.0f;        // seconds: several gusts
constexpr float kSlack = 0.05f;        // degrees past the strongest lean allowed for rounding
constexpr float kSwayed = 1.0f;        // degrees between a tree's least and most lean
constexpr float kApart = 0.5f;         // degrees between two trees that count as not in step
constexpr float kStandsStill = 1e-4f;  // metres a foot may move

struct Tree {
    const Transform* transform;
    const TreeSway* sway;
};

std::vector<Tree> TreesOf(Engine& engine) {
    std::vector<Tree> trees;
    for (const GameObject* root : engine.ActiveScene().Roots()) {
        for (const TreeSway* sway : root->GetComponentsInChildren<TreeSway>()) {
            for (const Transform* tree : sway->GetTransform().Children()) {
                trees.push_back({tree, sway});
            }
        }
    }
    return trees;
}

// Degrees between a tree's trunk and its group's up.
float Lean(const Tree& tree) {
    const glm::vec3 up = tree.transform->LocalRotation() * glm::vec3(0.0f, 1.0f, 0.0f);
    return glm::degrees(std::acos(std::clamp(up.y, -1.0f, 1.0f)));
}

// How far a tree's top has gone downwind, per metre of trunk.
float Downwind(const Tree& tree) {
    const glm::vec3 up = tree.transform->LocalRotation() * glm::vec3(0.0f, 1.0f, 0.0f);
    return glm::dot(glm::vec2(up.x, up.z),
                    glm::normalize(glm::vec2(tree.sway->wind.x, tree.sway->wind.z)));
}

struct Seen {
    float least = 180.0f;
    float most = 0.0f;
};

class TreesTest : public ::testing::TestWithParam<const char*> {
  protected:
    TreesTest() { RegisterAllScenes(scenes); }

    SceneRegistry scenes;
    ScriptedAdSdk ads;
    DrawnFrames drawn;
};

// In the hub's yard, behind the menu and on the farm every tree leans a little downwind about
// its foot and eases back, never further than its group allows, and not all in step.
TEST_P(TreesTest, SwayGentlyDownwindAboutTheirFeet) {
    HeadlessGame game(scenes, {.ads = &ads});
    SeeThePlayHints(game.Prefs());
    ASSERT_TRUE(game.Boot(GetParam()));
    game.GetEngine().SetRenderer(&drawn);
    const std::vector<Tree> trees = TreesOf(game.GetEngine());
    ASSERT_GT(trees.size(), 1u);
    std::vector<glm::vec3> feet;
    for (const Tree& tree : trees) {
        feet.push_back(tree.transform->LocalPosition());
    }
    std::vector<Seen> seen(trees.size());
    bool apart = false;
    for (float t = 0.0f; t < kWatch; t += kDelta) {
        game.Step(1, kDelta);
        for (std::size_t i = 0; i < trees.size(); ++i) {
            const float lean = Lean(trees[i]);
            ASSERT_LE(lean, trees[i].sway->lean + kSlack) << trees[i].transform->Owner().Name();
            ASSERT_GE(Downwind(trees[i]), 0.0f) << trees[i].transform->Owner().Name();
            ASSERT_LT(glm::distance(trees[i].transform->LocalPosition(), feet[i]), kStandsStill);
            seen[i].least = std::min(seen[i].least, lean);
            seen[i].most = std::max(seen[i].most, lean);
            apart = apart || std::abs(lean - Lean(trees[0])) > kApart;
        }
    }
    EXPECT_TRUE(apart);
    for (std::size_t i = 0; i < trees.size(); ++i) {
        EXPECT_GT(seen[i].most - seen[i].least, kSwayed) << trees[i].transform->Owner().Name();
    }
}

// With no frames drawn the wind costs nothing: every tree keeps the turn it was planted with.
TEST_F(TreesTest, StandStillWhileNothingIsDrawn) {
    HeadlessGame game(scenes, {.ads = &ads});
    ASSERT_TRUE(game.Boot("VehicleSelection"));
    const std::vector<Tree> trees = TreesOf(game.GetEngine());
    std::vector<glm::quat> planted;
    for (const Tree& tree : trees) {
        planted.push_back(tree.transform->LocalRotation());
    }
    game.Step(static_cast<int>(kWatch / kDelta), kDelta);
    for (std::size_t i = 0; i < trees.size(); ++i) {
        EXPECT_EQ(trees[i].transform->LocalRotation(), planted[i])
            << trees[i].transform->Owner().Name();
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, TreesTest,
                         ::testing::Values("VehicleSelection", "mainmenu", "gameplay"));

// The wind keeps the game's clock: ten seconds at 30 frames a second leave each tree leaning as
// ten seconds at 120 do.
TEST(TreesClockTest, TenSecondsOfWindAreTheSameAtAnyFrameRate) {
    SceneRegistry scenes;
    RegisterAllScenes(scenes);
    DrawnFrames drawn;
    const auto leans = [&](float delta) {
        HeadlessGame game(scenes);
        EXPECT_TRUE(game.Boot("VehicleSelection"));
        game.GetEngine().SetRenderer(&drawn);
        game.Step(static_cast<int>(std::lround(10.0f / delta)), delta);
        std::vector<float> leans;
        for (const Tree& tree : TreesOf(game.GetEngine())) {
            leans.push_back(Lean(tree));
        }
        return leans;
    };
    const std::vector<float> slow = leans(1.0f / 30.0f);
    const std::vector<float> fast = leans(1.0f / 120.0f);
    ASSERT_EQ(slow.size(), fast.size());
    for (std::size_t i = 0; i < slow.size(); ++i) {
        EXPECT_NEAR(slow[i], fast[i], 0.05f) << i;
    }
}

}  // namespace
}  // namespace fw
