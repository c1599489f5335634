// One headless frame of a busy scene, and the memory an idle headless scene takes.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "play/HeadlessGame.h"

namespace fw {
namespace {

constexpr int kObjects = 2000;
// Each crop whose index divides by kObjects / kBehaviours gets a Sway: 2000 / 500 = 4, so crops 0,
// 4, ... 1996 make exactly 500. Keep this between 1 and kObjects, since a larger value makes the
// quotient 0 and the remainder in BuildBusyScene undefined.
constexpr int kBehaviours = 500;

// A crop-swaying sort of behaviour: a little arithmetic on its transform every frame.
class Sway : public Behaviour {
  public:
    void Update() override {
        phase += GetTime().DeltaTime();
        GetTransform().SetLocalEulerAngles({0.0f, phase * 10.0f, 0.0f});
    }
    float phase = 0.0f;
};

void BuildBusyScene(Scene& scene) {
    const MaterialRef wheat = Material::Make("Wheat", {0.9f, 0.8f, 0.3f, 1.0f});
    GameObject& field = scene.CreateObject("Field");
    for (int i = 0; i < kObjects; ++i) {
        GameObject& crop = scene.CreateObject("Crop" + std::to_string(i), &field);
        // Rows of 50 along x, one unit apart: crop 123 stands at x = 23, z = 2, and 2000 crops
        // fill 40 rows.
        crop.GetTransform().SetLocalPosition(
            {static_cast<float>(i % 50), 0.0f, static_cast<float>(i / 50)});
        crop.AddComponent<MeshRenderer>(PrimitiveMesh::Cylinder, wheat);
        if (i % (kObjects / kBehaviours) == 0) {
            crop.AddComponent<Sway>();
        }
    }
}

// Linux reports VmRSS in kilobytes; stol skips the blanks before the number and stops at the unit.
// The result is 0 when the file or the line is absent.
long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return 0;
}

void BM_HeadlessFrame(benchmark::State& state) {
    SceneRegistry scenes;
    scenes.Register("busy", BuildBusyScene);
    HeadlessGame game(scenes);
    game.Boot("busy");
    // Stepped before the timed loop, so that work done only on the first frames stays out of the
    // figure.
    game.Step(2);
    for (auto _ : state) {
        game.Step();
    }
    state.counters["resident_MB"] = static_cast<double>(ResidentKilobytes()) / 1024.0;
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);

void BM_IdleSceneMemory(benchmark::State& state) {
    SceneRegistry scenes;
    scenes.Register("idle", [](Scene& scene) { scene.CreateObject("Camera"); });
    for (auto _ : state) {
        HeadlessGame game(scenes);
        game.Boot("idle");
        game.Step(60);
        // Read while the game is still alive, as it is destroyed at the end of each iteration. The
        // figure covers the whole process, not the scene alone.
        state.counters["resident_MB"] = static_cast<double>(ResidentKilobytes()) / 1024.0;
    }
}
BENCHMARK(BM_IdleSceneMemory)->Iterations(1);

}  // namespace
}  // namespace fw

BENCHMARK_MAIN();
