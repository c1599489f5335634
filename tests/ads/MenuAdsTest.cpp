#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "frontend/Splash.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/core/Engine.h"
#include "play/ControlDriver.h"
#include "play/HeadlessGame.h"
#include "scenes/SceneCatalog.h"

namespace fw {

namespace {
const std::string kOffers = "Canvas/SafeArea/BuyCoinsPanel/Offers/Viewport/Content/";
}  // namespace

// The main menu's ads on the ad network that ships with the game: the coin offers show the
// rewarded ad that is ready, and the player closes it as on a phone.
class MenuAdsTest : public ::testing::Test {
  protected:
    MenuAdsTest() {
        RegisterAllScenes(scenes);
        Splash::FirstLaunch = false;
        network.emplace(game.Device());
        game.GetEngine().GetServices().ads = &*network;
    }

    // A returning player's menu, whose first-time hints are seen.
    void OpenOffers() {
        for (const char* key : {"StartBoarding", "StoreBoarding"}) {
            game.Prefs().SetInt(key, 1);
        }
        ASSERT_TRUE(game.Boot("mainmenu"));
        game.StepSeconds(1.0f);
        ASSERT_TRUE(controls.PressAndStep("Canvas/SafeArea/Header/Plus", game));
    }
    // Presses the offer and says whether an ad came up.
    bool PressShowsAnAd(const std::string& offer) {
        EXPECT_TRUE(controls.PressAndStep(kOffers + offer + "/Button", game));
        game.Step();
        return network->CurrentOverlay().showing;
    }
    void Close() {
        network->CloseOverlay();
        game.Step(2);
    }

    long Logged(const std::string& line) {
        const std::vector<std::string>& lines = game.App().LogLines();
        return std::count(lines.begin(), lines.end(), line);
    }

    std::optional<LocalAdNetwork> network;  // outlives the game, whose wrappers hold its ads
    SceneRegistry scenes;
    HeadlessGame game{scenes};
    ControlDriver controls{game.GetEngine()};
};

TEST_F(MenuAdsTest, EveryPressShowsAnAdWhetherThePlayerWatchedTheLastOrClosedItEarly) {
    OpenOffers();
    // Watched to its reward; the next ad loads while this one is still up.
    ASSERT_TRUE(PressShowsAnAd("Offer500"));
    game.StepSeconds(3.0f);
    ASSERT_TRUE(network->CurrentOverlay().RewardEarned());
    Close();
    EXPECT_TRUE(PressShowsAnAd("OfferCoins"));

    // Closed at once, before its reward.
    Close();
    game.StepSeconds(1.0f);
    EXPECT_TRUE(PressShowsAnAd("Offer1000"));
}

TEST_F(MenuAdsTest, OfflineTheMenuAsksAgainAfterWaitsThatDoubleToAMinute) {
    game.Device().SetReachability(InternetReachability::NotReachable);
    OpenOffers();
    // Each answer takes half a second; the waits after it are 1, 2, 4, 8, 16, 32 and 60 s, so
    // ten minutes hold the first request and 14 more.
    constexpr float kFrame = 1.0f / 16.0f;
    game.StepSeconds(599.0f, kFrame);
    EXPECT_EQ(Logged("Interstitial is requested"), 15);
    EXPECT_EQ(Logged("Rewarded Ad is requested"), 15);

    // Online again, the next attempt fills, and the press that follows shows the ad.
    game.Device().SetReachability(InternetReachability::ViaLocalAreaNetwork);
    game.StepSeconds(61.0f, kFrame);
    EXPECT_EQ(Logged("Rewarded Ad is requested"), 16);
    EXPECT_TRUE(PressShowsAnAd("Offer500"));
}

}  // namespace fw
