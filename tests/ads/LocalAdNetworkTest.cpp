/*
 * Runs the ad wrappers against the local ad network with its latency cut to one frame, so the
 * answer to a load arrives on the following step. The fixture plugs the network into the engine's
 * services before the menu boots, and the tests then request and show ads through the wrappers'
 * instances. Results are read from the held ads, the network's overlay and the log, where counting
 * a request's line counts the requests.
 */
#include <algorithm>
#include <optional>

#include "AdSceneTest.h"
#include "platform/ads/LocalAdNetwork.h"

namespace fw {
namespace {

constexpr float kFrame = 1.0f / 64.0f;

// The wrappers on the network that ships with the game, answering one frame after a load.
class LocalAdNetworkTest : public ::testing::Test {
  protected:
    LocalAdNetworkTest() {
        LocalAdNetwork::Options options;
        options.latency = kFrame;
        // The game is declared after the network, so its device exists only once all members are
        // built; that is why the network is made here and not in its declaration.
        network.emplace(game.Device(), options);
        game.GetEngine().GetServices().ads = &*network;
        Engine& engine = game.GetEngine();
        // Added only when the engine has none, so that two pumps never run side by side.
        if (!engine.System<AdSdkPump>()) {
            engine.AddSystem(std::make_unique<AdSdkPump>(engine));
        }
        scenes.Register(kMenuScene, BuildAdScene);
    }
    void BootMenu() {
        ASSERT_TRUE(game.Boot(kMenuScene));
        game.Step(1, kFrame);
    }
    long Logged(const std::string& line) {
        const Lines& lines = game.App().LogLines();
        return std::count(lines.begin(), lines.end(), line);
    }

    std::optional<LocalAdNetwork> network;  // outlives the game, whose wrappers hold its ads
    SceneRegistry scenes;
    HeadlessGame game{scenes};
};

TEST_F(LocalAdNetworkTest, OfflineRetriesBackOffToAMinuteAndTheBannerAsksOnce) {
    game.Device().SetReachability(InternetReachability::NotReachable);
    BootMenu();
    YandexBanner::instance->RequestBanner();
    YandexInterstitial::instance->RequestInterstitial();
    YandexRewarded::instance->RequestRewardedAd();
    // Each answer takes a frame; the waits after it are 1, 2, 4, 8, 16, 32 and 60 s, so ten
    // minutes hold the first request and 14 more.
    game.StepSeconds(600.0f, kFrame);
    // Requests go out at about 0, 1, 3, 7, 15, 31 and 63 s, then every 60 s up to 543 s: 7 + 8 =
    // 15. The next is due just after 603 s.
    EXPECT_EQ(Logged("Interstitial is requested"), 15);
    EXPECT_EQ(Logged("Rewarded Ad is requested"), 15);
    EXPECT_EQ(Logged("Banner is requested"), 1);

    // Back online: the next attempt fills and the requests stop.
    game.Device().SetReachability(InternetReachability::ViaLocalAreaNetwork);
    // Longer than the longest wait, so the retry already under way is sure to fall inside.
    game.StepSeconds(61.0f, kFrame);
    EXPECT_EQ(Logged("Interstitial is requested"), 16);
    EXPECT_NE(YandexInterstitial::instance->HeldInterstitial(), nullptr);
    EXPECT_NE(YandexRewarded::instance->HeldRewardedAd(), nullptr);
    // Two more retries would fit in here if the fill had not ended them.
    game.StepSeconds(120.0f, kFrame);
    EXPECT_EQ(Logged("Rewarded Ad is requested"), 16);
}

TEST_F(LocalAdNetworkTest, ClosingAWatchedRewardedAdKeepsTheAdLoadedAfterItsReward) {
    BootMenu();
    YandexRewarded& rewarded = *YandexRewarded::instance;
    rewarded.RequestRewardedAd();
    game.Step(1, kFrame);
    ASSERT_NE(rewarded.HeldRewardedAd(), nullptr);
    rewarded.ShowRewardedAd();
    // The reward comes while the ad is still up and the next ad loads behind it.
    game.StepSeconds(3.0f, kFrame);
    ASSERT_TRUE(network->CurrentOverlay().RewardEarned());
    EXPECT_EQ(Newest(rewarded.message, 4),
              (Lines{"HandleAdLoaded event received",
                     "HandleRewarded event received: amout = 1, type = reward",
                     "Rewarded Ad is requested", "RewardedAd is not ready yet"}));
    ASSERT_NE(rewarded.HeldRewardedAd(), nullptr);

    network->CloseOverlay();
    game.Step(2, kFrame);
    EXPECT_EQ(Newest(rewarded.message, 1), (Lines{"HandleAdDismissed event received"}));
    EXPECT_FALSE(network->CurrentOverlay().showing);
    game.Step(10, kFrame);
    // One request from the start and one from the reward. The dismissal adds none and leaves the
    // ad that loaded behind the watched one in place.
    EXPECT_EQ(Logged("Rewarded Ad is requested"), 2);
    ASSERT_NE(rewarded.HeldRewardedAd(), nullptr);
    rewarded.ShowRewardedAd();
    game.Step(1, kFrame);
    EXPECT_TRUE(network->CurrentOverlay().showing);
}

TEST_F(LocalAdNetworkTest, ClosedInterstitialIsReplacedByTheNextLoad) {
    BootMenu();
    YandexInterstitial& interstitial = *YandexInterstitial::instance;
    interstitial.RequestInterstitial();
    game.Step(1, kFrame);
    interstitial.ShowInterstitial();
    game.Step(1, kFrame);
    ASSERT_TRUE(network->CurrentOverlay().showing);
    network->CloseOverlay();
    game.Step(1, kFrame);
    EXPECT_EQ(Newest(interstitial.message, 2),
              (Lines{"Interstitial is requested", "HandleAdDismissed event received"}));
    // The dismissal and the new request share a frame and the answer takes one more, so nothing is
    // held in between.
    EXPECT_EQ(interstitial.HeldInterstitial(), nullptr);
    game.Step(1, kFrame);
    EXPECT_NE(interstitial.HeldInterstitial(), nullptr);
}

}  // namespace
}  // namespace fw
