// How the engine's costs grow with the size of a scene: a frame, a boot, a path lookup, a
// physics step and a scene unload at 1k, 10k and 100k objects or colliders. After the runs a
// table gives each at the three sizes and the growth from 10k to 100k against a straight line
// (1.00 is linear; above 1.50 something grows faster than the scene). Figures are processor
// time, so that other work on the machine moves them less.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vehicle/VehicleController.h"
#include "play/HeadlessGame.h"

namespace fw {
namespace {

constexpr int kRows = 100;              // crops are planted in this many rows under the field
constexpr int kSwayEvery = 10;          // one crop in this many sways every frame
constexpr float kStep = 0.02f;          // one fixed physics step per frame
constexpr int kSettleFrames = 3;        // frames until every collider of a new scene is at rest
constexpr int kFramesAfterUnload = 60;  // frames timed after an unload
constexpr double kLinearLimit = 1.5;    // growth from 10k to 100k allowed over a straight line

// A crop-swaying sort of behaviour: a little arithmetic on its transform every frame.
class Sway : public Behaviour {
  public:
    void Update() override {
        phase += GetTime().DeltaTime();
        GetTransform().SetLocalEulerAngles({0.0f, phase * 10.0f, 0.0f});
    }
    float phase = 0.0f;
};

// The processor time this thread has had: on a busy machine, what the work itself costs.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::string CropName(int index) {
    return "Crop" + std::to_string(index);
}

glm::vec3 CropSpot(int index, int crops) {
    const int side = static_cast<int>(std::sqrt(static_cast<float>(crops))) + 1;
    return {static_cast<float>(index % side) - side / 2.0f, 0.4f,
            static_cast<float>(index / side) - side / 2.0f};
}

// Rows of crops with meshes, one in kSwayEvery swaying: objects without physics.
void PlantField(Scene& scene, int crops) {
    const MaterialRef wheat = Material::Make("Wheat", {0.9f, 0.8f, 0.3f, 1.0f});
    std::vector<GameObject*> rows;
    GameObject& field = scene.CreateObject("Field");
    for (int r = 0; r < kRows; ++r) {
        rows.push_back(&scene.CreateObject("Row" + std::to_string(r), &field));
    }
    for (int i = 0; i < crops; ++i) {
        GameObject& crop =
            scene.CreateObject(CropName(i), rows[static_cast<std::size_t>(i % kRows)]);
        crop.GetTransform().SetLocalPosition(CropSpot(i, crops));
        crop.AddComponent<MeshRenderer>(PrimitiveMesh::Cylinder, wheat);
        if (i % kSwayEvery == 0) {
            crop.AddComponent<Sway>();
        }
    }
}

// Ground, a field of crop triggers and a tractor driving in circles through them.
void PlantColliders(Scene& scene, int crops) {
    GameObject& ground = scene.CreateObject("Ground");
    ground.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
    ground.AddComponent<BoxCollider>().SetSize({400.0f, 1.0f, 400.0f});
    GameObject& field = scene.CreateObject("Field");
    for (int i = 0; i < crops; ++i) {
        GameObject& crop = scene.CreateObject("Crop", &field);
        crop.GetTransform().SetPosition(CropSpot(i, crops));
        BoxCollider& stalk = crop.AddComponent<BoxCollider>();
        stalk.SetSize(glm::vec3(0.4f, 0.8f, 0.4f));
        stalk.SetTrigger(true);
    }
    GameObject& tractor = scene.CreateObject("Tractor");
    BoxCollider& body = tractor.AddComponent<BoxCollider>();
    body.SetCenter({0.0f, 1.0f, 0.0f});
    body.SetSize({1.8f, 1.4f, 3.2f});
    tractor.AddComponent<VehicleController>().SetInputs(1.0f, 0.0f, 0.3f);
}

SceneRegistry Scenes(int size) {
    SceneRegistry scenes;
    scenes.Register("field", [size](Scene& scene) { PlantField(scene, size); });
    scenes.Register("colliders", [size](Scene& scene) { PlantColliders(scene, size); });
    scenes.Register("empty", [](Scene& scene) { scene.CreateObject("Camera"); });
    return scenes;
}

void BM_Frame(benchmark::State& state) {
    const SceneRegistry scenes = Scenes(static_cast<int>(state.range(0)));
    HeadlessGame game(scenes);
    game.Boot("field");
    game.Step(2);
    for (auto _ : state) {
        game.Step();
    }
}

// Building the scene and its first frames, while the physics world takes in every collider.
void BM_Boot(benchmark::State& state) {
    const SceneRegistry scenes = Scenes(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<HeadlessGame>(scenes);
        state.ResumeTiming();
        game->Boot("colliders");
        game->Step(kSettleFrames, kStep);
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
}

// The last crop planted, in the last row: the far end of every walk.
std::string LastCropPath(int size) {
    const int last = size - 1;
    return "Field/Row" + std::to_string(last % kRows) + "/" + CropName(last);
}

// A lookup through the scene's index of names, as a path asked for the first time goes.
void BM_PathLookup(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    const SceneRegistry scenes = Scenes(size);
    HeadlessGame game(scenes);
    game.Boot("field");
    const std::string path = LastCropPath(size);
    const Scene& scene = game.GetEngine().ActiveScene();
    for (auto _ : state) {
        benchmark::DoNotOptimize(scene.Find(path));
    }
    if (!scene.Find(path)) {
        state.SkipWithError("the crop was not found");
    }
}

// The same path asked of the engine again and again, as the game and the bot ask theirs.
void BM_PathLookupAgain(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    const SceneRegistry scenes = Scenes(size);
    HeadlessGame game(scenes);
    game.Boot("field");
    const std::string path = LastCropPath(size);
    for (auto _ : state) {
        benchmark::DoNotOptimize(game.GetEngine().Find(path));
    }
    if (!game.GetEngine().Find(path)) {
        state.SkipWithError("the crop was not found");
    }
}

void BM_PhysicsStep(benchmark::State& state) {
    const SceneRegistry scenes = Scenes(static_cast<int>(state.range(0)));
    HeadlessGame game(scenes);
    game.Boot("colliders");
    game.Step(kSettleFrames, kStep);
    for (auto _ : state) {
        game.Step(1, kStep);
    }
}

// The frame that switches from the collider field to an empty scene, timed alone; the worst of
// the frames after it, which free what the physics world left, is given beside it.
void BM_SceneUnload(benchmark::State& state) {
    const SceneRegistry scenes = Scenes(static_cast<int>(state.range(0)));
    double worstAfter = 0.0;
    for (auto _ : state) {
        HeadlessGame game(scenes);
        game.Boot("colliders");
        game.Step(kSettleFrames, kStep);
        game.GetEngine().LoadScene("empty");
        double start = ThreadSeconds();
        game.Step(1, kStep);
        state.SetIterationTime(ThreadSeconds() - start);
        for (int frame = 0; frame < kFramesAfterUnload; ++frame) {
            start = ThreadSeconds();
            game.Step(1, kStep);
            worstAfter = std::max(worstAfter, ThreadSeconds() - start);
        }
    }
    state.counters["worst_after_us"] = worstAfter * 1e6;
}

void Sizes(benchmark::internal::Benchmark* bench) {
    bench->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_Frame)->Apply(Sizes);
BENCHMARK(BM_Boot)->Apply(Sizes)->Iterations(5);
BENCHMARK(BM_PathLookup)->Apply(Sizes);
BENCHMARK(BM_PathLookupAgain)->Apply(Sizes);
BENCHMARK(BM_PhysicsStep)->Apply(Sizes);
BENCHMARK(BM_SceneUnload)->Apply(Sizes)->UseManualTime()->Iterations(3);

// Prints the usual lines, then one table: each benchmark at each size and its growth from 10k
// to 100k over linear.
class ScalingReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& reports) override {
        ConsoleReporter::ReportRuns(reports);
        for (const Run& run : reports) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration) {
                continue;
            }
            // Processor time, so that a busy machine moves the figures less; the frame that
            // unloads a scene gives its own.
            const double perCall = run.run_name.time_type.empty() ? run.GetAdjustedCPUTime()
                                                                  : run.GetAdjustedRealTime();
            const double microseconds =
                perCall * 1e6 / benchmark::GetTimeUnitMultiplier(run.time_unit);
            table[run.run_name.function_name][std::stoi(run.run_name.args)] = microseconds;
        }
    }

    void PrintTable() const {
        std::printf("\n%-16s %12s %12s %12s %14s\n", "cpu us per call", "1k", "10k", "100k",
                    "100k/10k/10");
        bool allLinear = true;
        for (const auto& [name, sizes] : table) {
            const auto at = [&sizes](int size) {
                const auto it = sizes.find(size);
                return it == sizes.end() ? 0.0 : it->second;
            };
            const double growth = at(10000) > 0.0 ? at(100000) / at(10000) / 10.0 : 0.0;
            const bool linear = growth <= kLinearLimit;
            allLinear = allLinear && linear;
            std::printf("%-16s %12.2f %12.2f %12.2f %11.2f %s\n", name.substr(3).c_str(), at(1000),
                        at(10000), at(100000), growth, linear ? "ok" : "OVER");
        }
        std::printf("growth from 10k to 100k within %.1fx of linear: %s\n", kLinearLimit,
                    allLinear ? "yes" : "NO");
    }

  private:
    std::map<std::string, std::map<int, double>> table;
};

}  // namespace
}  // namespace fw

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    fw::ScalingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintTable();
    benchmark::Shutdown();
    return 0;
}
