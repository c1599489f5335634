#include <gtest/gtest.h>

#include "platform/core/SceneRegistry.h"
#include "play/Monkey.h"
#include "play/MonkeyStores.h"
#include "scenes/SceneCatalog.h"

namespace fw {
namespace {

// Ten seconds of random play in every scene on every kind of store; the long runs are
// `furrowick --headless --monkey SEED`.
constexpr int kFrames = 600;
constexpr std::uint64_t kSeed = 20;

TEST(MonkeyTest, RandomPlayInEverySceneOnEveryStoreBreaksNoInvariant) {
    SceneRegistry scenes;
    RegisterAllScenes(scenes);
    for (const std::string& scene : scenes.Names()) {
        for (const MonkeyStores::Shape shape : MonkeyStores::kShapes) {
            const Monkey::Result result = Monkey::Play(scenes, {kSeed, scene, kFrames}, shape);
            EXPECT_TRUE(result.held) << result.report;
            EXPECT_EQ(result.frames, kFrames) << scene << " on " << MonkeyStores::Name(shape);
        }
    }
}

}  // namespace
}  // namespace fw
