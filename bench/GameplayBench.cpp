// The "gameplay" scene headless: loading it, and one frame with the tractor driving.
#include <benchmark/benchmark.h>

#include "backends/headless/ScriptedAdSdk.h"
#include "gameplay/GameController.h"
#include "platform/vehicle/VehicleController.h"
#include "play/Autopilot.h"
#include "play/HeadlessGame.h"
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
    // Up and down the track between the yard and the fields, clear of the buildings.
    const glm::vec3 ends[] = {{0.0f, 0.0f, 12.0f}, {0.0f, 0.0f, 38.0f}};
    Autopilot autopilot(*tractor);
    std::size_t leg = 1;
    int trips = 0;
    autopilot.DriveTo(ends[leg]);
    for (auto _ : state) {
        if (autopilot.Arrived()) {
            leg = 1 - leg;
            ++trips;
            autopilot.DriveTo(ends[leg]);
        }
        autopilot.Steer();
        game.Step();
    }
    state.counters["speed_m_s"] = tractor->Speed();
    state.counters["trips"] = static_cast<double>(trips);
}
// Under three minutes of game time, so the level clock never ends the play mid-run.
BENCHMARK(BM_GameplayFrameDriving)->Unit(benchmark::kMicrosecond)->Iterations(11000);

}  // namespace
}  // namespace fw

BENCHMARK_MAIN();
