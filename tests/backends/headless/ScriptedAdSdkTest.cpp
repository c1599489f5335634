/*
 * Plugs the scripted ad SDK into a headless game and steps it frame by frame. The Queue calls only
 * store events; a game step delivers them to whoever has subscribed. The fixture's subscribers
 * write what they hear into a journal, and Take hands it over and empties it, so each check sees
 * only what is new. The SDK keeps two records of its own, the calls made to it and the events that
 * reached an ad.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backends/headless/ScriptedAdSdk.h"
#include "platform/ads/AdSdkPump.h"
#include "platform/core/Scene.h"
#include "play/HeadlessGame.h"

namespace fw {
namespace {

using Journal = std::vector<std::string>;

class ScriptedAdSdkTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine& engine = game.GetEngine();
        // Added only if the engine has none yet, so there are never two pumps.
        if (!engine.System<AdSdkPump>()) {
            engine.AddSystem(std::make_unique<AdSdkPump>(engine));
        }
        scenes.Register("empty", [](Scene&) {});
        ASSERT_TRUE(game.Boot("empty"));
        // Moving out of the reference takes ownership of the ad. The subscriptions have to be made
        // right here, because events queued behind the load can arrive within the same step.
        loader->loaded.Subscribe([this](std::unique_ptr<Interstitial>& fresh) {
            journal.push_back("loaded");
            interstitial = std::move(fresh);
            interstitial->shown.Subscribe([this] { journal.push_back("shown"); });
            interstitial->dismissed.Subscribe([this] { journal.push_back("dismissed"); });
            interstitial->impression.Subscribe([this](const std::optional<std::string>& data) {
                journal.push_back("impression " + data.value_or("null"));
            });
        });
        loader->failedToLoad.Subscribe(
            [this](const std::string& message) { journal.push_back("failed " + message); });
    }
    // Returns the entries so far and leaves the journal empty for the next check.
    Journal Take() { return std::exchange(journal, {}); }

    Journal journal;
    SceneRegistry scenes;
    // The order of these members matters. The game holds a pointer to the SDK and is built from
    // the scenes, so both come before it and are destroyed after it; the loader is made by the
    // SDK.
    ScriptedAdSdk sdk;
    HeadlessGame game{scenes, {.prefs = nullptr, .ads = &sdk, .echoLog = false}};
    std::unique_ptr<InterstitialLoader> loader = sdk.CreateInterstitialLoader();
    std::unique_ptr<Interstitial> interstitial;
};

TEST_F(ScriptedAdSdkTest, DeliversQueuedEventsInOrderOnTheNextFrame) {
    sdk.QueueInterstitialFailed("no fill");
    sdk.QueueInterstitialLoaded();
    sdk.QueueInterstitialImpression(std::nullopt);
    sdk.QueueInterstitialDismissed();
    EXPECT_TRUE(Take().empty());
    game.Step();
    // No "shown" was queued, so none is heard: a dismissal does not bring one along.
    EXPECT_EQ(Take(), (Journal{"failed no fill", "loaded", "impression null", "dismissed"}));
    // A second step delivers nothing, so each queued event is used up by the first.
    game.Step();
    EXPECT_TRUE(Take().empty());
}

TEST_F(ScriptedAdSdkTest, RecordsEveryCallReadably) {
    sdk.SetAgeRestrictedUser(true);
    const BannerSize size = sdk.StickySize(sdk.PixelsToDp(360));
    std::unique_ptr<BannerView> banner =
        sdk.CreateBannerView("banner-unit", size, BannerPosition::TopCenter);
    banner->Load({});
    banner->Destroy();
    banner->Show();
    loader->Load({"interstitial-unit"});
    // The first entry comes from the fixture's own loader, made before the test began. 360 pixels
    // turn into 360 dp here, and the sticky banner for that width is 50 high.
    EXPECT_EQ(
        sdk.TakeCalls(),
        (Journal{"CreateInterstitialLoader()", "SetAgeRestrictedUser(true)", "PixelsToDp(360)",
                 "StickySize(360)", "CreateBannerView(banner-unit, 360x50, TopCenter)",
                 "Banner.Load(banner-unit)", "Banner.Destroy()", "Banner.Show() after Destroy",
                 "Interstitial.Load(interstitial-unit)"}));
    EXPECT_TRUE(sdk.AgeRestrictedUser());
}

TEST_F(ScriptedAdSdkTest, DestroyedAdMissesItsQueuedEvents) {
    sdk.QueueInterstitialLoaded();
    game.Step();
    interstitial->Destroy();
    sdk.QueueInterstitialShown();
    sdk.QueueInterstitialDismissed();
    game.Step();
    EXPECT_EQ(Take(), (Journal{"loaded"}));
    // Events for a destroyed ad are missing from the SDK's own record too, not just from the
    // journal.
    EXPECT_EQ(sdk.Delivered(), (Journal{"Interstitial.loaded"}));
}

TEST_F(ScriptedAdSdkTest, AutoModesFillAndPlayThroughOneFrameAtATime) {
    sdk.SetAutoFill(true);
    sdk.SetAutoShow(true);
    // Asking again from inside the answer waits for the frame after.
    loader->failedToLoad.Subscribe([this](const std::string&) { loader->Load({"unit"}); });
    // The first step delivers this failure, whose subscriber calls Load; auto fill answers that
    // load in the second step.
    sdk.QueueInterstitialFailed("timeout");
    game.Step();
    EXPECT_EQ(Take(), (Journal{"failed timeout"}));
    game.Step();
    EXPECT_EQ(Take(), (Journal{"loaded"}));
    interstitial->Show();
    game.Step();
    EXPECT_EQ(Take(), (Journal{"shown", R"(impression {"network":"scripted"})", "dismissed"}));

    std::unique_ptr<RewardedAdLoader> rewardedLoader = sdk.CreateRewardedAdLoader();
    std::unique_ptr<RewardedAd> rewarded;
    rewardedLoader->loaded.Subscribe(
        [&](std::unique_ptr<RewardedAd>& fresh) { rewarded = std::move(fresh); });
    rewardedLoader->Load({"demo-rewarded"});
    game.Step();
    ASSERT_NE(rewarded, nullptr);
    // With auto show on, one Show brings the reward and then the dismissal within a single step.
    sdk.SetAutoReward({5, "coins"});
    rewarded->rewarded.Subscribe([this](const Reward& reward) {
        journal.push_back("rewarded " + std::to_string(reward.amount) + " " + reward.type);
    });
    rewarded->dismissed.Subscribe([this] { journal.push_back("dismissed"); });
    rewarded->Show();
    game.Step();
    EXPECT_EQ(Take(), (Journal{"rewarded 5 coins", "dismissed"}));
}

TEST_F(ScriptedAdSdkTest, DismissalReachesTheAdOnTheScreenAfterTheGameLetItGo) {
    std::unique_ptr<RewardedAdLoader> rewardedLoader = sdk.CreateRewardedAdLoader();
    std::unique_ptr<RewardedAd> held;
    rewardedLoader->loaded.Subscribe(
        [&](std::unique_ptr<RewardedAd>& fresh) { held = std::move(fresh); });
    sdk.QueueRewardedLoaded();
    game.Step();
    ASSERT_NE(held, nullptr);
    held->dismissed.Subscribe([this] { journal.push_back("first dismissed"); });
    // This handler destroys the very ad whose event is being delivered and asks for another, so
    // delivery has to cope with the ad going away underneath it.
    held->rewarded.Subscribe([&](const Reward&) {
        held->Destroy();
        held.reset();
        rewardedLoader->Load({"demo-rewarded"});
    });
    // Showing makes this the ad on the screen, and the later dismissal goes to it even though held
    // by then owns the second ad.
    held->Show();
    sdk.QueueRewarded({1, "coins"});
    sdk.QueueRewardedLoaded();
    sdk.QueueRewardedDismissed();
    game.Step();
    EXPECT_EQ(Take(), (Journal{"first dismissed"}));
    ASSERT_NE(held, nullptr);
    // The second ad, never shown, saw nothing.
    EXPECT_EQ(sdk.Delivered(), (Journal{"Rewarded.loaded", "Rewarded.rewarded", "Rewarded.loaded",
                                        "Rewarded.dismissed"}));
}

}  // namespace
}  // namespace fw
