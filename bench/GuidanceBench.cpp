// What showing the way costs a headless frame: the goal guide with its marker, the edge arrow and
// the small map, on the largest field (34 checkpoints on the map, the nearest one sought every
// frame), beside the same frame with the three switched off.
#include <benchmark/benchmark.h>

#include <chrono>

#include "backends/headless/ScriptedAdSdk.h"
#include "gameplay/GameController.h"
#include "gameplay/GoalArrow.h"
#include "gameplay/GoalGuide.h"
#include "gameplay/MiniMap.h"
#include "platform/core/GameObject.h"
#include "platform/vehicle/VehicleController.h"
#include "play/Autopilot.h"
#include "play/HeadlessGame.h"
#include "scenes/SceneCatalog.h"

namespace fw {
namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from) {
    return std::chrono::duration<double>(Clock::now() - from).count();
}

void BM_GuidanceAndMapPerFrame(benchmark::State& state) {
    SceneRegistry scenes;
    RegisterAllScenes(scenes);
    ScriptedAdSdk ads;
    HeadlessGame game(scenes, {.ads = &ads});
    for (const char* key : {"JoystickBoarding", "ControlsBoarding", "FieldBoarding"}) {
        game.Prefs().SetInt(key, 1);
    }
    game.Prefs().SetInt("Mission", 5);
    game.Prefs().SetInt("Level", 5);
    game.Boot("gameplay");
    game.Step(2);
    GameController& play = *GameController::instance;
    // The sprayer on, the field's route shown and its entrance passed: every checkpoint counts.
    game.Find("Sprayer")->SetParent(play.realTractor);
    play.LevelsWaypoints();
    game.Find("Routes/Mission5Waypoints/FieldEntrance")->SetActive(false);
    GoalGuide& guide = *GoalGuide::instance;
    GoalArrow& arrow = *game.Find("Canvas/GameplayPanel/Guidance")->GetComponent<GoalArrow>();
    MiniMap& map = *game.Find("Canvas/GameplayPanel/MiniMap")->GetComponent<MiniMap>();
    Behaviour* const parts[] = {&guide, &arrow, &map};

    auto* tractor = play.realTractor->GetComponent<VehicleController>();
    const glm::vec3 ends[] = {{0.0f, 0.0f, 12.0f}, {0.0f, 0.0f, 38.0f}};
    Autopilot autopilot(*tractor);
    std::size_t leg = 1;
    autopilot.DriveTo(ends[leg]);
    const auto frame = [&] {
        if (autopilot.Arrived()) {
            leg = 1 - leg;
            autopilot.DriveTo(ends[leg]);
        }
        autopilot.Steer();
        const Clock::time_point start = Clock::now();
        game.Step();
        return Seconds(start);
    };
    double with = 0.0;
    double without = 0.0;
    double alone = 0.0;
    for (auto _ : state) {
        with += frame();
        for (Behaviour* part : parts) {
            part->SetEnabled(false);
        }
        without += frame();
        for (Behaviour* part : parts) {
            part->SetEnabled(true);
        }
        // The three on their own, as the frame runs them.
        const Clock::time_point start = Clock::now();
        guide.Update();
        arrow.LateUpdate();
        map.LateUpdate();
        const double spent = Seconds(start);
        alone += spent;
        state.SetIterationTime(spent);
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["frame_with_us"] = with / frames * 1e6;
    state.counters["frame_without_us"] = without / frames * 1e6;
    state.counters["guidance_and_map_us"] = alone / frames * 1e6;
    state.counters["map_points"] = static_cast<double>(guide.FieldTargets().size());
}
// Two frames an iteration, under the level's clock.
BENCHMARK(BM_GuidanceAndMapPerFrame)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(4000);

}  // namespace
}  // namespace fw

BENCHMARK_MAIN();
