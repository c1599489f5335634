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

struct Stop {
    AutoplayBot::Result result;
    std::string scene;
};

// A fresh campaign played by the bot until the moment comes.
Stop PlayTo(HeadlessGame& game, const std::string& name) {
    std::optional<GalleryMoment> moment = GalleryMoment::Named(name);
    EXPECT_TRUE(moment) << name;
    AutoplayBot bot(game, [](const std::string& /*line*/) {});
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
    } cases[] = {
        {"plough", "gameplay", "Canvas/GameplayPanel/ProgressBar"},
        {"harvest", "gameplay", "Canvas/GameplayPanel/ProgressBar"},
        {"chore", "gameplay", "Canvas/MilkingCows/MilkingUI"},
        {"hub", "VehicleSelection", "Canvas"},
        {"shop", "VehicleSelection", "Canvas/ShopUI"},
        {"garage", "mainmenu", "Canvas/SafeArea/GaragePanel"},
        {"completion", "gameplay", "Canvas/ObjectiveCompletePanel"},
    };
    ASSERT_EQ(GalleryMoment::Names().size(), std::size(cases));
    SceneRegistry scenes;
    RegisterAllScenes(scenes);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Splash::FirstLaunch = false;
        HeadlessGame game(scenes);
        const Stop stop = PlayTo(game, c.name);
        ASSERT_TRUE(stop.result.stopped) << stop.result.stall;
        EXPECT_EQ(stop.scene, c.scene);
        EXPECT_TRUE(game.IsActive(c.shown));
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
    EXPECT_EQ(stop.result.playsCompleted, 0);
    const GameObject* fill = game.Find("Canvas/GameplayPanel/ProgressBar/ProgressFill/Fill");
    ASSERT_NE(fill, nullptr);
    const float done = fill->GetComponent<Image>()->fillAmount;
    EXPECT_GE(done, 0.45f);
    EXPECT_LT(done, 0.6f);
    EXPECT_FALSE(GalleryMoment::Named("sunset"));
}

}  // namespace
}  // namespace fw
