/*
 * Plays campaigns with the bot and checks that each named gallery moment is reached with the
 * expected scene, object and level on show. PlayTo ties the parts together: it looks the moment up
 * by name, runs the bot, and has the bot ask after the moment as it plays. The bot's result then
 * tells a stop at the moment from a stall. Splash::FirstLaunch is static and outlives a game, so
 * the tests set it before building one.
 */
#include "play/GalleryMoment.h"

#include <gtest/gtest.h>

#include <string>

#include "frontend/Splash.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneRegistry.h"
#include "platform/ui/Image.h"
#include "play/AutoplayBot.h"
#include "play/HeadlessGame.h"
#include "scenes/SceneCatalog.h"
#include "state/StringData.h"

namespace fw {
namespace {

// Where a run ended: the bot's own result, and the scene loaded at that point.
struct Stop {
    AutoplayBot::Result result;
    std::string scene;
};

// A fresh campaign played by the bot until the moment comes.
Stop PlayTo(HeadlessGame& game, const std::string& name) {
    // The name must be one that GalleryMoment knows, since the callback below dereferences the
    // optional and EXPECT_TRUE does not end the function.
    std::optional<GalleryMoment> moment = GalleryMoment::Named(name);
    EXPECT_TRUE(moment) << name;
    AutoplayBot bot(game, [](const std::string& /*line*/) {});
    // The play limit is set out of reach, so the run is ended by the moment or by a stall, not by
    // a count of plays.
    const AutoplayBot::Result result = bot.Run(std::numeric_limits<int>::max(), [&] {
        return moment->Reached(game, AutoplayBot::kFrame);
    });
    return {result, game.GetEngine().LoadedSceneName()};
}

// Each picture of the gallery is found by what the screen shows; a renamed panel or a play that
// no longer gets there would leave the gallery a picture short.
TEST(GalleryMomentTest, TheBotReachesEveryMomentOfAFreshCampaign) {
    const struct {
        const char* name;
        const char* scene;
        const char* shown;
        int level;  // the level being played at the moment, 0 for any
    } cases[] = {
        {"plough", "gameplay", "Canvas/GameplayPanel/ProgressBar", 1},
        {"sow", "gameplay", "Canvas/GameplayPanel/ProgressBar", 2},
        {"fertilize", "gameplay", "Canvas/GameplayPanel/ProgressBar", 3},
        {"water", "gameplay", "Canvas/GameplayPanel/ProgressBar", 4},
        {"spray", "gameplay", "Canvas/GameplayPanel/ProgressBar", 5},
        {"harvest", "gameplay", "Canvas/GameplayPanel/ProgressBar", 6},
        {"unload", "gameplay", "StandbyTrolley", 6},
        {"lift", "gameplay", "OnionTrolley", 6},
        {"sell", "gameplay", "RealTrolley/Trailer/Load/WheatLoaded", 7},
        {"haul", "gameplay", "ChoreDropPoints/DropPoint1", 0},
        {"chore", "gameplay", "Canvas/MilkingCows/MilkingUI", 0},
        {"levels", "LevelSelection", "Canvas/LevelSelectionPanel", 0},
        {"hub", "VehicleSelection", "Canvas", 0},
        {"shop", "VehicleSelection", "Canvas/ShopUI", 0},
        {"garage", "mainmenu", "Canvas/SafeArea/GaragePanel", 0},
        {"completion", "gameplay", "Canvas/ObjectiveCompletePanel", 0},
    };
    // Ties the table to the gallery: a moment added there without a row here fails at once.
    ASSERT_EQ(GalleryMoment::Names().size(), std::size(cases));
    SceneRegistry scenes;
    RegisterAllScenes(scenes);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Splash::FirstLaunch = false;
        // A new game for each row starts its campaign from the beginning, so no row relies on
        // progress made by an earlier one.
        HeadlessGame game(scenes);
        const Stop stop = PlayTo(game, c.name);
        // The stall text is printed on failure because it says why the bot got no further.
        ASSERT_TRUE(stop.result.stopped) << stop.result.stall;
        EXPECT_EQ(stop.scene, c.scene);
        EXPECT_TRUE(game.IsActive(c.shown));
        if (c.level > 0) {
            EXPECT_EQ(game.Prefs().GetInt(StringData::kLevel), c.level);
        }
    }
}

TEST(GalleryMomentTest, MidPloughIsTheFirstLevelAboutHalfDone) {
    SceneRegistry scenes;
    RegisterAllScenes(scenes);
    Splash::FirstLaunch = false;
    HeadlessGame game(scenes);
    const Stop stop = PlayTo(game, "plough");
    ASSERT_TRUE(stop.result.stopped) << stop.result.stall;
    EXPECT_EQ(game.Prefs().GetInt(StringData::kLevel), 1);
    // The stop comes in the middle of the first play, so none is counted as completed yet.
    EXPECT_EQ(stop.result.playsCompleted, 0);
    const GameObject* fill = game.Find("Canvas/GameplayPanel/ProgressBar/ProgressFill/Fill");
    ASSERT_NE(fill, nullptr);
    const float done = fill->GetComponent<Image>()->fillAmount;
    // The check is a band, not an exact value: a fill of 0.5 passes, while 0.6 is already too far.
    EXPECT_GE(done, 0.45f);
    EXPECT_LT(done, 0.6f);
    EXPECT_FALSE(GalleryMoment::Named("sunset"));
}

}  // namespace
}  // namespace fw
