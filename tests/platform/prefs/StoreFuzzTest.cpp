#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/core/SceneRegistry.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "platform/prefs/StoreMutator.h"
#include "play/Monkey.h"
#include "scenes/SceneCatalog.h"
#include "support/TempFolder.h"

namespace fw {
namespace {

namespace fs = std::filesystem;

// The suite feeds every corpus file and a few mutations of each; FURROWICK_FUZZ_INPUTS and
// FURROWICK_FUZZ_SEED ask for a longer run.
//
// Every input is opened as a store, which is where hostile bytes are read, and takes a write.
// The scenes see a store only through their reads, so they play on a store only when it gives,
// under a key some scene has read, an answer they have not been given yet: a value read every
// way (as a whole number, as a float, as a finite float, or that it is not there) or a
// recording's bytes. Every answer any input hands out under such a key reaches the scenes; a
// store that only combines answers they have had already is not played again.
constexpr int kSuiteInputs = 128;
constexpr std::uint64_t kSuiteSeed = 20;
// A key no scene reads.
constexpr std::string_view kProbeKey = "StoreFuzzProbe";
// A long run says how far it has come every so many inputs.
constexpr std::uint64_t kProgressEvery = 10000;
// Frames of random play in each scene on what was opened.
constexpr int kFramesPerScene = 20;

std::uint64_t Setting(const char* name, std::uint64_t otherwise) {
    const char* text = std::getenv(name);
    return text ? std::strtoull(text, nullptr, 10) : otherwise;
}

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// RAM-backed where the system has it: the store syncs every write, and it is the store's reading
// of the bytes that is under test, not the disk.
fs::path FolderParent() {
    const fs::path memory = "/dev/shm";
    std::error_code code;
    return fs::is_directory(memory, code) ? memory : fs::temp_directory_path();
}

template <typename T>
void Append(std::string& text, T value) {
    text.append(reinterpret_cast<const char*>(&value), sizeof value);
}

struct KeysRead {
    std::set<std::string, std::less<>> values;
    std::set<std::string, std::less<>> recordings;
};

// The store as the scenes see it, noting every key they read.
class ReadLog : public PreferenceStore {
  public:
    ReadLog(PreferenceStore& store, KeysRead& keys) : store(store), keys(keys) {}

    std::int32_t GetInt(std::string_view key) const override {
        keys.values.emplace(key);
        return store.GetInt(key);
    }
    float GetFloat(std::string_view key) const override {
        keys.values.emplace(key);
        return store.GetFloat(key);
    }
    bool HasKey(std::string_view key) const override {
        keys.values.emplace(key);
        return store.HasKey(key);
    }
    std::vector<std::uint8_t> GetRecording(std::string_view key) const override {
        keys.recordings.emplace(key);
        return store.GetRecording(key);
    }
    void SetInt(std::string_view key, std::int32_t value) override { store.SetInt(key, value); }
    void SetFloat(std::string_view key, float value) override { store.SetFloat(key, value); }
    void DeleteKey(std::string_view key) override { store.DeleteKey(key); }
    void SetRecording(std::string_view key, std::span<const std::uint8_t> bytes) override {
        store.SetRecording(key, bytes);
    }

  private:
    PreferenceStore& store;
    KeysRead& keys;
};

// What the store hands out under the keys: for a value, every reading of it; for a recording,
// its bytes.
std::vector<std::string> Answers(const PreferenceStore& store, const KeysRead& keys) {
    std::vector<std::string> answers;
    for (const std::string& key : keys.values) {
        std::string& text = answers.emplace_back(key).append(1, '\0');
        Append(text, store.HasKey(key));
        Append(text, store.GetInt(key));
        Append(text, std::bit_cast<std::uint32_t>(store.GetFloat(key)));
        const std::optional<float> finite = store.GetFiniteFloat(key);
        Append(text, finite.has_value());
        Append(text, std::bit_cast<std::uint32_t>(finite.value_or(0.0f)));
    }
    for (const std::string& key : keys.recordings) {
        const std::vector<std::uint8_t> bytes = store.GetRecording(key);
        std::string& text = answers.emplace_back(key).append(1, '\1');
        text.append(bytes.begin(), bytes.end());
    }
    return answers;
}

std::vector<fs::path> Corpus() {
    std::vector<fs::path> files;
    for (const auto& entry :
         fs::directory_iterator(fs::path(FURROWICK_SOURCE_DIR) / "tests/platform/prefs/corpus")) {
        files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

class StoreFuzzTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterAllScenes(scenes);
        folder = furrowick::testing::MakeTempFolder("store-fuzz", FolderParent());
        ASSERT_FALSE(folder.empty());
    }
    void TearDown() override { fs::remove_all(folder); }

    // Opens a store on the bytes and, when it hands out what no store before it did, plays every
    // scene on it; empty, or what went wrong.
    std::string Feed(const std::string& bytes, std::uint64_t input) {
        const fs::path place = folder / "store";
        fs::remove_all(place);
        fs::create_directories(place);
        const fs::path path = place / "prefs.db";
        std::ofstream(path, std::ios::binary) << bytes;
        std::vector<std::string> said;
        std::string error;
        const auto store = SqlitePreferenceStore::Open(
            path, [&said](std::string_view line) { said.emplace_back(line); }, error);
        if (!store) {
            return "the store did not open: " + error;
        }
        const std::string kept = KeptAside(place, bytes, said);
        if (!kept.empty()) {
            return kept;
        }
        // Every store takes a write, whether or not the scenes play on it.
        store->SetInt(kProbeKey, 1);
        store->DeleteKey(kProbeKey);
        if (!Unplayed(*store)) {
            return {};
        }
        ReadLog scenesRead(*store, read);
        for (const std::string& scene : scenes.Names()) {
            const Monkey::Result result =
                Monkey::Play(scenes, {input, scene, kFramesPerScene}, scenesRead, "fuzzed");
            if (!result.held) {
                return result.report;
            }
        }
        return {};
    }

    // A file the store would not read is kept as it was, beside the fresh one.
    static std::string KeptAside(const fs::path& place, const std::string& bytes,
                                 const std::vector<std::string>& said) {
        const bool unreadable = std::ranges::any_of(said, [](const std::string& line) {
            return line.find("could not be read") != line.npos;
        });
        if (!unreadable) {
            return {};
        }
        for (const auto& entry : fs::directory_iterator(place)) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("prefs.db.unreadable-") && Read(entry.path()) == bytes) {
                return {};
            }
        }
        return "an unreadable store was not kept as it was: " + said.front();
    }

    // Whether the store hands out, under a key some scene has read, an answer the scenes have
    // not been given yet; if so, all its answers count as given, as the scenes are to play on it.
    bool Unplayed(const PreferenceStore& store) {
        std::vector<std::string> answers = Answers(store, read);
        const bool unplayed =
            storesPlayed == 0 || std::ranges::any_of(answers, [this](const std::string& answer) {
                return !given.contains(answer);
            });
        if (unplayed) {
            given.insert(answers.begin(), answers.end());
            ++storesPlayed;
        }
        return unplayed;
    }

    // A line for a long run to show how far it has come, every input so far having passed.
    void Summary(std::uint64_t inputs) const {
        std::printf(
            "store fuzz: %llu inputs opened; every scene played on %llu of them, reading %zu "
            "keys, and was given %zu different answers\n",
            static_cast<unsigned long long>(inputs), static_cast<unsigned long long>(storesPlayed),
            read.values.size() + read.recordings.size(), given.size());
        std::fflush(stdout);
    }

    SceneRegistry scenes;
    fs::path folder;
    KeysRead read;                          // every key the scenes have read
    std::unordered_set<std::string> given;  // every answer the scenes have been given
    std::uint64_t storesPlayed = 0;
};

TEST_F(StoreFuzzTest, MutatedStoresOpenKeepWhatTheyCannotTrustAndBootEveryScene) {
    const std::vector<fs::path> corpus = Corpus();
    ASSERT_FALSE(corpus.empty());
    const std::uint64_t inputs = Setting("FURROWICK_FUZZ_INPUTS", kSuiteInputs);
    StoreMutator mutator(Setting("FURROWICK_FUZZ_SEED", kSuiteSeed));
    for (std::uint64_t input = 0; input < inputs; ++input) {
        const fs::path& origin = corpus[input % corpus.size()];
        const std::string original = Read(origin);
        // The corpus itself first, as it is.
        const bool asItIs = input < corpus.size();
        const std::string bytes = asItIs ? original : mutator.Mutate(original);
        std::string edits;
        for (const std::string& edit : asItIs ? std::vector<std::string>{} : mutator.Edits()) {
            edits += "  " + edit + "\n";
        }
        ASSERT_EQ(Feed(bytes, input), "")
            << "input " << input << ", " << origin.filename().string() << " with edits:\n"
            << edits;
        if ((input + 1) % kProgressEvery == 0) {
            Summary(input + 1);
        }
    }
    Summary(inputs);
}

}  // namespace
}  // namespace fw
