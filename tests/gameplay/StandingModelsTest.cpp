#include <gtest/gtest.h>

#include <algorithm>
#include <glm/mat4x4.hpp>
#include <limits>
#include <string>

#include "gameplay/GameplayFixture.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/Models.h"

namespace fw {
namespace {

// The ground the farm's vehicles park on, and how far a part may dip into it or hover over it
// before a player sees the machine sunk or floating.
constexpr float kGround = 0.0f;
constexpr float kSink = 0.1f;
constexpr float kHover = 0.08f;

// The lowest point of everything drawn under the object, in the world.
float Lowest(const GameObject& object) {
    float lowest = std::numeric_limits<float>::max();
    for (const MeshRenderer* renderer : object.GetComponentsInChildren<MeshRenderer>()) {
        const glm::mat4 world = renderer->Owner().GetTransform().LocalToWorld();
        const auto reach = [&](glm::vec3 local) {
            lowest = std::min(lowest, glm::vec3(world * glm::vec4(local, 1.0f)).y);
        };
        if (renderer->model) {
            for (const Mesh::Vertex& vertex : renderer->model->Vertices()) {
                reach(vertex.position);
            }
            continue;
        }
        for (int corner = 0; corner < 8; ++corner) {
            reach(
                {corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f});
        }
    }
    return lowest;
}

// Each vehicle and machine as a level opens: parked on its wheels, feet or blades, neither
// floating over the grass nor sunk into it.
TEST(StandingModelsTest, EveryVehicleAndMachineStandsOnTheGroundWhereItParks) {
    const struct {
        const char* name;
        int mission;
        int level;
        const char* object;
    } cases[] = {
        {"plough", 1, 1, "Plough"},
        {"seeder", 1, 2, "Seeder"},
        {"spreader", 1, 3, "Seeder"},
        {"water tanker", 1, 4, "WaterTank"},
        {"sprayer", 1, 5, "Sprayer"},
        {"tractor", 1, 1, "RealTractor"},
        {"harvester", 1, 6, "RealHarvester"},
        {"tractor with the onion plucker", 4, 6, "RealTractor"},
        {"trolley", 1, 7, "RealTrolley"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedAdSdk ads;
        OwnPlay play(ads);
        ASSERT_TRUE(play.Boot({{"Mission", c.mission}, {"Level", c.level}}));
        const GameObject* object = play.game.Find(c.object);
        ASSERT_NE(object, nullptr);
        const float lowest = Lowest(*object);
        EXPECT_GT(lowest, kGround - kSink);
        EXPECT_LT(lowest, kGround + kHover);
    }
}

// Fertilizing is done with the seeder's hitch and controls, but a player should see a spreader
// on it, and a seeder again when sowing.
TEST(StandingModelsTest, TheSeederLooksLikeASpreaderOnlyWhileFertilizing) {
    for (const int level : {2, 3}) {
        ScriptedAdSdk ads;
        OwnPlay play(ads);
        ASSERT_TRUE(play.Boot({{"Mission", 1}, {"Level", level}}));
        const MeshRef& look = level == 3 ? Models::Spreader() : Models::Seeder();
        EXPECT_EQ(GameController::instance->seederMesh->model, look) << "level " << level;
    }
}

}  // namespace
}  // namespace fw
