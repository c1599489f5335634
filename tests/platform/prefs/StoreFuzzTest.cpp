#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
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
constexpr int kSuiteInputs = 32;
constexpr std::uint64_t kSuiteSeed = 20;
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
        folder = furrowick::testing::MakeTempFolder("store-fuzz");
        ASSERT_FALSE(folder.empty());
    }
    void TearDown() override { fs::remove_all(folder); }

    // Opens a store on the bytes and plays every scene on it; empty, or what went wrong.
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
        for (const std::string& scene : scenes.Names()) {
            const Monkey::Result result =
                Monkey::Play(scenes, {input, scene, kFramesPerScene}, *store, "fuzzed");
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

    SceneRegistry scenes;
    fs::path folder;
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
        const std::string bytes =
            asItIs ? original : mutator.Mutate(original, folder / "scratch.db");
        std::string edits;
        for (const std::string& edit : asItIs ? std::vector<std::string>{} : mutator.Edits()) {
            edits += "  " + edit + "\n";
        }
        ASSERT_EQ(Feed(bytes, input), "")
            << "input " << input << ", " << origin.filename().string() << " with edits:\n"
            << edits;
    }
}

}  // namespace
}  // namespace fw
