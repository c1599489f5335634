#include <gtest/gtest.h>

#include <string>

#include "app/WindowedGame.h"
#include "frontend/Splash.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "play/AutoplayBot.h"
#include "scenes/SceneCatalog.h"
#include "state/StringData.h"
#include "support/ScreenEnvironment.h"

namespace fw {
namespace {

// Everything before the refuelling chore, the campaign's shortest play.
void CompleteUpToTheFuelChore(PreferenceStore& store) {
    for (int m = 1; m <= 4; ++m) {
        for (int n = 1; n <= (m == 4 ? 5 : 7); ++n) {
            store.SetInt(StringData::LevelCompletionKey(m, n),
                         StringData::LevelCompletionValue(m, n));
        }
    }
    for (int n = 1; n <= 7; ++n) {
        store.SetInt(StringData::ChoreCompletionKey(n), StringData::ChoreCompletionValue(n));
    }
}

TEST(WindowedAutoplayTest, TheBotPlaysAChoreInAWindow) {
    FW_REQUIRE_SCREEN();
    Splash::FirstLaunch = false;
    SceneRegistry scenes;
    RegisterAllScenes(scenes);
    MemoryPreferenceStore store;
    CompleteUpToTheFuelChore(store);
    // As fast as the frames draw: the game is the same frame for frame, only not paced.
    WindowedGame game(scenes, store, {.windowSize = {320, 180}, .realTime = false});
    ASSERT_EQ(game.Open(), DesktopSession::Status::Ok) << game.Session().Error();
    AutoplayBot bot(game, [](const std::string& /*line*/) {});

    const AutoplayBot::Result result = bot.Run(1);

    ASSERT_FALSE(result.stalled) << result.stall;
    EXPECT_FALSE(result.closed);
    EXPECT_EQ(result.playsCompleted, 1);
    EXPECT_EQ(store.GetInt(StringData::ChoreCompletionKey(8)), StringData::ChoreCompletionValue(8));
}

}  // namespace
}  // namespace fw
