#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "backends/headless/ScriptedAdSdk.h"
#include "gameplay/AnimalIdle.h"
#include "gameplay/GameplayFixture.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "play/HeadlessGame.h"
#include "scenes/SceneCatalog.h"
#include "support/DrawnFrames.h"

namespace fw {
namespace {

constexpr float kDelta = 1.0f / 30.0f;
constexpr float kWatch = 90.0f;   // seconds: every animal feeds and walks more than once
constexpr float kSlack = 0.01f;   // metres past its range allowed for rounding
constexpr float kStirred = 0.2f;  // metres from home that count as having walked
constexpr float kDipped = 20.0f;  // degrees of head down that count as feeding
constexpr float kSwung = 5.0f;    // degrees of a leg's swing that count as a step

std::vector<AnimalIdle*> AnimalsOf(Engine& engine) {
    std::vector<AnimalIdle*> animals;
    for (const GameObject* root : engine.ActiveScene().Roots()) {
        for (AnimalIdle* animal : root->GetComponentsInChildren<AnimalIdle>()) {
            animals.push_back(animal);
        }
    }
    return animals;
}

float Pitch(const GameObject* part) {
    return part ? part->GetTransform().LocalEulerAngles().x : 0.0f;
}

float Strayed(const AnimalIdle& animal) {
    const glm::vec3 d = animal.GetTransform().LocalPosition() - animal.Home();
    return glm::length(glm::vec2(d.x, d.z));
}

// What an animal did while watched.
struct Seen {
    float farthest = 0.0f;
    bool fed = false;
    bool nodded = false;  // its head moved while down: bites or pecks
    bool stepped = false;
    float lastHead = 0.0f;
};

class AnimalsTest : public ::testing::TestWithParam<const char*> {
  protected:
    AnimalsTest() { RegisterAllScenes(scenes); }

    SceneRegistry scenes;
    ScriptedAdSdk ads;
    DrawnFrames drawn;
};

// In the hub's yard, behind the menu and about the farm's chore places every animal feeds with
// its head down, walks with its legs swinging and never leaves the circle it lives in.
TEST_P(AnimalsTest, FeedAndWalkAboutTheirHomes) {
    HeadlessGame game(scenes, {.ads = &ads});
    SeeThePlayHints(game.Prefs());
    ASSERT_TRUE(game.Boot(GetParam()));
    game.GetEngine().SetRenderer(&drawn);
    const std::vector<AnimalIdle*> animals = AnimalsOf(game.GetEngine());
    ASSERT_FALSE(animals.empty());
    std::vector<Seen> seen(animals.size());
    for (float t = 0.0f; t < kWatch; t += kDelta) {
        game.Step(1, kDelta);
        for (std::size_t i = 0; i < animals.size(); ++i) {
            const AnimalIdle& animal = *animals[i];
            Seen& s = seen[i];
            s.farthest = std::max(s.farthest, Strayed(animal));
            ASSERT_LE(Strayed(animal), animal.range + kSlack) << animal.Owner().Name();
            const float head = Pitch(animal.head);
            if (!animal.Walking() && head > kDipped) {
                s.fed = true;
                s.nodded = s.nodded || std::abs(head - s.lastHead) > 0.5f;
            }
            s.lastHead = head;
            s.stepped =
                s.stepped || (animal.Walking() && std::abs(Pitch(animal.legs[0])) > kSwung &&
                              std::abs(Pitch(animal.legs[1])) > kSwung);
        }
    }
    for (std::size_t i = 0; i < animals.size(); ++i) {
        SCOPED_TRACE(animals[i]->Owner().Name());
        EXPECT_GT(seen[i].farthest, kStirred);
        EXPECT_TRUE(seen[i].fed);
        EXPECT_TRUE(seen[i].nodded);
        EXPECT_TRUE(seen[i].stepped);
    }
}

// With no frames drawn the animals cost nothing: each stays on the spot it was placed on.
TEST_F(AnimalsTest, StandStillWhileNothingIsDrawn) {
    HeadlessGame game(scenes, {.ads = &ads});
    ASSERT_TRUE(game.Boot("VehicleSelection"));
    const std::vector<AnimalIdle*> animals = AnimalsOf(game.GetEngine());
    ASSERT_FALSE(animals.empty());
    std::vector<glm::vec3> placed;
    for (const AnimalIdle* animal : animals) {
        placed.push_back(animal->GetTransform().LocalPosition());
    }
    game.Step(static_cast<int>(std::lround(20.0f / kDelta)), kDelta);
    for (std::size_t i = 0; i < animals.size(); ++i) {
        EXPECT_EQ(animals[i]->GetTransform().LocalPosition(), placed[i])
            << animals[i]->Owner().Name();
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, AnimalsTest,
                         ::testing::Values("VehicleSelection", "mainmenu", "gameplay"));

// The animals keep the game's clock: a minute at 30 frames a second leaves each where a minute at
// 120 does.
TEST(AnimalsClockTest, AMinuteIsAMinuteAtAnyFrameRate) {
    SceneRegistry scenes;
    RegisterAllScenes(scenes);
    DrawnFrames drawn;
    const auto where = [&](float delta) {
        HeadlessGame game(scenes);
        EXPECT_TRUE(game.Boot("VehicleSelection"));
        game.GetEngine().SetRenderer(&drawn);
        game.Step(static_cast<int>(std::lround(60.0f / delta)), delta);
        std::vector<glm::vec3> spots;
        for (const AnimalIdle* animal : AnimalsOf(game.GetEngine())) {
            spots.push_back(animal->GetTransform().LocalPosition());
        }
        return spots;
    };
    const std::vector<glm::vec3> slow = where(1.0f / 30.0f);
    const std::vector<glm::vec3> fast = where(1.0f / 120.0f);
    ASSERT_EQ(slow.size(), fast.size());
    for (std::size_t i = 0; i < slow.size(); ++i) {
        EXPECT_LT(glm::distance(slow[i], fast[i]), 0.15f) << i;
    }
}

}  // namespace
}  // namespace fw
