// The whole campaign played headless by the bot on one core, from a fresh store to the last
// play: the wall time it takes, the game time it covers, and how many times faster than real
// time that is (the yardstick: a player would need the game time itself).
#include <benchmark/benchmark.h>
#include <sched.h>

#include <chrono>
#include <string>

#include "play/AutoplayBot.h"
#include "play/HeadlessGame.h"
#include "scenes/SceneCatalog.h"

namespace fw {
namespace {

constexpr double kTargetTimesRealTime = 1000.0;

// Keeps this process on the first processor it may use, so that the figure is one core's.
bool PinToOneCore() {
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof(allowed), &allowed) != 0) {
        return false;
    }
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (!CPU_ISSET(cpu, &allowed)) {
            continue;
        }
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(cpu, &one);
        return sched_setaffinity(0, sizeof(one), &one) == 0;
    }
    return false;
}

void BM_HeadlessCampaign(benchmark::State& state) {
    if (!PinToOneCore()) {
        state.SkipWithError("could not keep to one core");
        return;
    }
    SceneRegistry scenes;
    RegisterAllScenes(scenes);
    double wallSeconds = 0.0;
    double gameSeconds = 0.0;
    bool complete = true;
    for (auto _ : state) {
        HeadlessGame game(scenes);
        AutoplayBot bot(game, [](const std::string&) {});
        const auto start = std::chrono::steady_clock::now();
        const AutoplayBot::Result result = bot.Run();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        wallSeconds += took.count();
        gameSeconds += result.gameSeconds;
        complete = complete && result.campaignComplete;
    }
    if (!complete) {
        state.SkipWithError("the bot did not finish the campaign");
        return;
    }
    const double runs = static_cast<double>(state.iterations());
    const double timesRealTime = gameSeconds / wallSeconds;
    state.counters["wall_s"] = wallSeconds / runs;
    state.counters["game_s"] = gameSeconds / runs;
    state.counters["x_real_time"] = timesRealTime;
    state.SetLabel(timesRealTime >= kTargetTimesRealTime ? "target 1000x met"
                                                         : "target 1000x MISSED");
}
BENCHMARK(BM_HeadlessCampaign)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace fw

BENCHMARK_MAIN();
