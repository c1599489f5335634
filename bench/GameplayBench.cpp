// The "gameplay" scene headless: loading it, and one frame with the tractor driving.
#include <benchmark/benchmark.h>

#include "backends/headless/HeadlessGame.h"
#include "backends/headless/ScriptedAdSdk.h"
#include "gameplay/GameController.h"
#include "platform/vehicle/VehicleController.h"
#include "scenes/SceneCatalog.h"

namespace fw {
namespace {

void BM_LoadGameplayScene(benchmark::State& state) {
    SceneRegistry scenes;
    RegisterAllScenes(scenes);
    ScriptedAdSdk ads;
    for (auto _ : state) {
        HeadlessGame game(scenes, {.ads = &ads});
        game.Boot("gameplay");
        game.Step();
    }
}
BENCHMARK(BM_LoadGameplayScene)->Unit(benchmark::kMillisecond);

void BM_GameplayFrameDriving(benchmark::State& state) {
    SceneRegistry scenes;
    RegisterAllScenes(scenes);
    ScriptedAdSdk ads;
    HeadlessGame game(scenes, {.ads = &ads});
    game.Boot("gameplay");
    game.Step(2);
    auto* tractor = GameController::instance->realTractor->GetComponent<VehicleController>();
    float steer = 0.3f;
    int frame = 0;
    for (auto _ : state) {
        // Circle round the yard so the tractor keeps moving without leaving the farm.
        if (++frame % 600 == 0) {
            steer = -steer;
        }
        tractor->SetInputs(1.0f, 0.0f, steer);
        game.Step();
    }
}
BENCHMARK(BM_GameplayFrameDriving)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fw

BENCHMARK_MAIN();
