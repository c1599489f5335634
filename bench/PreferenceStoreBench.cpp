// The desktop preference store: how long a durable write and a read take.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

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

// The yardstick: the disk's own cost of making a small append durable, the least a synced write
// can take. A shared machine's disk varies from minute to minute, so it is measured between the
// store's writes, in the same run.
class SyncProbe {
  public:
    explicit SyncProbe(const fs::path& path)
        : file(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)) {}
    ~SyncProbe() {
        if (file >= 0) {
            close(file);
        }
    }
    SyncProbe(const SyncProbe&) = delete;
    SyncProbe& operator=(const SyncProbe&) = delete;

    // Microseconds for one append of a page made durable; negative when the disk refused it.
    double Measure() {
        const std::string page(4096, 'p');
        if (write(file, page.data(), page.size()) != static_cast<ssize_t>(page.size())) {
            return -1.0;
        }
        const auto begin = std::chrono::steady_clock::now();
        const bool synced = fdatasync(file) == 0;
        const auto end = std::chrono::steady_clock::now();
        return synced ? std::chrono::duration<double, std::micro>(end - begin).count() : -1.0;
    }

  private:
    int file;
};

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
    constexpr int kProbeEvery = 10;
    SyncProbe probe(scratch.folder / "probe");
    std::vector<double> micros;
    std::vector<double> floor;
    std::int32_t value = 0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        scratch.store->SetInt(keys[value % kKeys], value);
        const auto end = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - begin).count());
        if (value % kProbeEvery == 0) {
            floor.push_back(probe.Measure());
        }
        ++value;
    }
    const double median = Percentile(micros, 0.5);
    const double floorMedian = Percentile(floor, 0.5);
    state.counters["median_us"] = median;
    state.counters["sync_floor_us"] = floorMedian;
    state.counters["median_to_floor"] = floorMedian > 0.0 ? median / floorMedian : 0.0;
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
