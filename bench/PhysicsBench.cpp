/*
 * Times 20 ms frames of a farm made of box colliders, with 0, 250 and 1000 crop triggers, so that
 * the cost of the triggers shows against the same scene without them. Each size registers a
 * builder that captures its crop count, makes sure the engine has a physics world, and then boots
 * the scene. A stretch of untimed frames runs before the measured ones.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehicleController.h"
#include "play/HeadlessGame.h"

namespace fw {
namespace {

BoxCollider& AddBox(Scene& scene, std::string name, glm::vec3 position, glm::vec3 size,
                    GameObject* parent = nullptr) {
    GameObject& object = scene.CreateObject(std::move(name), parent);
    object.GetTransform().SetPosition(position);
    BoxCollider& box = object.AddComponent<BoxCollider>();
    box.SetSize(size);
    // Handing back the collider lets callers chain on it: SetTrigger for stalks and the header,
    // Owner to give a crate its Rigidbody.
    return box;
}

// A field of crop triggers, a few loose crates and a tractor driving in circles through them.
void BuildFarm(Scene& scene, int crops) {
    AddBox(scene, "Ground", {0.0f, -0.5f, 0.0f}, {200.0f, 1.0f, 200.0f});
    GameObject& field = scene.CreateObject("Field");
    // The extra 1 makes up for the truncated root, so the square grid holds every crop: 1000 gives
    // 31 + 1 = 32, and 32 x 32 = 1024.
    const int side = static_cast<int>(std::sqrt(static_cast<float>(crops))) + 1;
    for (int i = 0; i < crops; ++i) {
        const glm::vec3 at{static_cast<float>(i % side) - side / 2.0f, 0.4f,
                           static_cast<float>(i / side) - side / 2.0f};
        GameObject& row = scene.CreateObject("Crop", &field);
        AddBox(scene, "Stalk", at, glm::vec3(0.4f, 0.8f, 0.4f), &row).SetTrigger(true);
    }
    for (int i = 0; i < 20; ++i) {
        // Five by four crates, one unit apart and 0.9 wide, so neighbours start 0.1 apart, and
        // 0.05 above the ground's top at y = 0.
        AddBox(scene, "Crate", {20.0f + static_cast<float>(i % 5), 0.5f, static_cast<float>(i / 5)},
               glm::vec3(0.9f))
            .Owner()
            .AddComponent<Rigidbody>();
    }
    GameObject& tractor = scene.CreateObject("Tractor");
    BoxCollider& body = tractor.AddComponent<BoxCollider>();
    body.SetCenter({0.0f, 1.0f, 0.0f});
    body.SetSize({1.8f, 1.4f, 3.2f});
    AddBox(scene, "Header", {0.0f, 0.5f, 2.2f}, {3.0f, 0.6f, 0.8f}, &tractor).SetTrigger(true);
    tractor.AddComponent<VehicleController>().SetInputs(1.0f, 0.0f, 0.3f);
}

// One frame of 20 ms: one physics step with its syncing, driving and events.
void BM_FarmFrame(benchmark::State& state) {
    const int crops = static_cast<int>(state.range(0));
    SceneRegistry scenes;
    scenes.Register("farm", [crops](Scene& scene) { BuildFarm(scene, crops); });
    HeadlessGame game(scenes);
    Engine& engine = game.GetEngine();
    // Done before Boot, so the world exists when the scene's colliders are built, and a second one
    // is never added.
    if (!engine.System<PhysicsWorld>()) {
        engine.AddSystem(std::make_unique<PhysicsWorld>(engine));
    }
    game.Boot("farm");
    // 100 frames of 0.02 s let two seconds of game time pass before timing starts.
    game.Step(100, 0.02f);
    for (auto _ : state) {
        game.Step(1, 0.02f);
    }
}
BENCHMARK(BM_FarmFrame)->Arg(0)->Arg(250)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fw

BENCHMARK_MAIN();
