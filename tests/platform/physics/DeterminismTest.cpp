/*
 * Plays one scripted crash twice and demands identical results. Each run builds its own game,
 * steps it for eight seconds and samples positions and angles once a second into a flat list.
 * Before the lists are compared, the first one must show that crates moved, since a pile nobody
 * touched would match trivially.
 */
#include <algorithm>
#include <glm/geometric.hpp>
#include <vector>

#include "PhysicsFixture.h"
#include "platform/vehicle/VehicleController.h"

namespace fw {
namespace {

// A pile of crates knocked over by a tractor that drives into it while turning.
void BuildPile(Scene& scene) {
    AddGround(scene);
    for (int i = 0; i < 8; ++i) {
        // Three columns at x = -1, 0.05 and 1.1, and rows at y = 0.5, 1.51 and 2.52: unit crates
        // start 5 cm apart sideways and 1 cm apart in height, so none overlap.
        const float x = static_cast<float>(i % 3) * 1.05f - 1.0f;
        const float y = 0.5f + static_cast<float>(i / 3) * 1.01f;
        AddBox(scene, "Crate" + std::to_string(i), {x, y, 12.0f}, glm::vec3(1.0f))
            .Owner()
            .AddComponent<Rigidbody>()
            .mass = 20.0f;
    }
    GameObject& tractor = scene.CreateObject("Tractor");
    BoxCollider& body = tractor.AddComponent<BoxCollider>();
    body.SetCenter({0.0f, 1.0f, 0.0f});
    body.SetSize({1.8f, 1.4f, 3.2f});
    tractor.AddComponent<VehicleController>().SetInputs(0.8f, 0.0f, 0.04f);
}

std::vector<glm::vec3> PlayPile() {
    PhysicsGame game(BuildPile);
    EXPECT_TRUE(game.Booted());
    std::vector<glm::vec3> poses;
    for (int second = 0; second < 8; ++second) {
        game.StepSeconds(1.0f);
        for (int i = 0; i < 8; ++i) {
            const Transform& crate = game.Object("Crate" + std::to_string(i)).GetTransform();
            poses.push_back(crate.Position());
            poses.push_back(crate.EulerAngles());
        }
        // Each second adds 8 crates times 2 vectors plus the tractor, 17 entries; the test's
        // indexing relies on this order.
        poses.push_back(game.Position("Tractor"));
    }
    return poses;
}

TEST(DeterminismTest, TheSameRunTwiceEndsInTheSameState) {
    const std::vector<glm::vec3> first = PlayPile();
    // The tractor really reached the pile and scattered it.
    constexpr std::size_t kPerSecond = 17;
    const std::size_t last = first.size() - kPerSecond;
    float farthest = 0.0f;
    // Steps of two pick the positions and skip the angles between them. The baseline is the sample
    // after the first second, not the starting layout.
    for (std::size_t i = 0; i < 16; i += 2) {
        farthest = std::max(farthest, glm::length(first[last + i] - first[i]));
    }
    EXPECT_GT(farthest, 1.0f);
    // Exact equality, with no tolerance: a difference in the last bit of one float fails the test.
    EXPECT_EQ(PlayPile(), first);
}

}  // namespace
}  // namespace fw
