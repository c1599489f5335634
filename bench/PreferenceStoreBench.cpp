// The desktop preference store: how long a durable write and a read take.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "platform/prefs/SqlitePreferenceStore.h"

namespace fw {
namespace {

namespace fs = std::filesystem;

constexpr int kKeys = 200;  // about what a long-played game holds

// A store in a fresh folder beside the build, on the disk a player's data folder is on.
class ScratchStore {
  public:
    ScratchStore() {
        std::string pattern = (fs::current_path() / "prefs-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            return;
        }
        folder = pattern;
        std::string error;
        store = SqlitePreferenceStore::Open(folder / "prefs.db", {}, error);
        for (int i = 0; i < kKeys; ++i) {
            store->SetInt(Key(i), i);
        }
    }
    ~ScratchStore() {
        store.reset();
        if (!folder.empty()) {
            fs::remove_all(folder);
        }
    }
    ScratchStore(const ScratchStore&) = delete;
    ScratchStore& operator=(const ScratchStore&) = delete;

    static std::string Key(int i) { return "TSkin" + std::to_string(i) + "_Bought"; }

    fs::path folder;
    std::unique_ptr<SqlitePreferenceStore> store;
};

double Percentile(std::vector<double>& samples, double fraction) {
    const auto at = samples.begin() + static_cast<long>(fraction * (samples.size() - 1));
    std::nth_element(samples.begin(), at, samples.end());
    return *at;
}

// Each write is timed on its own: a checkpoint now and then makes the mean say little.
void BM_DurableWrite(benchmark::State& state) {
    ScratchStore scratch;
    if (!scratch.store) {
        state.SkipWithError("no scratch store in the current folder");
        return;
    }
    std::vector<std::string> keys;
    for (int i = 0; i < kKeys; ++i) {
        keys.push_back(ScratchStore::Key(i));
    }
    std::vector<double> micros;
    std::int32_t value = 0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        scratch.store->SetInt(keys[value % kKeys], value);
        const auto end = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - begin).count());
        ++value;
    }
    state.counters["median_us"] = Percentile(micros, 0.5);
    state.counters["p99_us"] = Percentile(micros, 0.99);
    state.counters["max_us"] = Percentile(micros, 1.0);
}
BENCHMARK(BM_DurableWrite)->Iterations(20000);

void BM_Read(benchmark::State& state) {
    ScratchStore scratch;
    if (!scratch.store) {
        state.SkipWithError("no scratch store in the current folder");
        return;
    }
    const std::string key = ScratchStore::Key(kKeys / 2);
    for (auto _ : state) {
        benchmark::DoNotOptimize(scratch.store->GetInt(key));
    }
}
BENCHMARK(BM_Read);

void BM_OpenStore(benchmark::State& state) {
    ScratchStore scratch;
    if (!scratch.store) {
        state.SkipWithError("no scratch store in the current folder");
        return;
    }
    const fs::path path = scratch.store->Path();
    scratch.store.reset();
    std::string error;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SqlitePreferenceStore::Open(path, {}, error));
    }
}
BENCHMARK(BM_OpenStore)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fw

BENCHMARK_MAIN();
