/*
 * Runs a local ad network inside a headless game and checks when ad events reach their
 * subscribers. The fixture hands the network to the game, so stepping the game in frames of 1/64 s
 * moves loads, rewards and closings along. The overlay changes at once on Show or CloseOverlay,
 * while the events come on a later frame, so the tests step before they read the journal. Take
 * empties the journal, which makes each comparison cover just the events since the one before.
 * Some tests change the simulated device to go offline or to vary its density and screen size.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdSdkPump.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/core/Scene.h"
#include "play/HeadlessGame.h"

namespace fw {
namespace {

using Journal = std::vector<std::string>;

// A game on the local network, with a journal of what reached the subscribers.
class LocalAdNetworkTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine& engine = game.GetEngine();
        if (!engine.System<AdSdkPump>()) {
            engine.AddSystem(std::make_unique<AdSdkPump>(engine));
        }
        scenes.Register("empty", [](Scene&) {});
        ASSERT_TRUE(game.Boot("empty"));
    }
    Journal Take() { return std::exchange(journal, {}); }
    // Logs the events that interstitials and rewarded ads share; a reward needs its own
    // subscription. The handlers capture the fixture, not the ad, so they stay valid after the ad
    // variable is reassigned.
    void Watch(FullScreenAd& ad) {
        ad.shown.Subscribe([this] { journal.push_back("shown"); });
        ad.impression.Subscribe([this](const std::optional<std::string>& data) {
            journal.push_back(data ? "impression" : "impression without data");
        });
        ad.failedToShow.Subscribe(
            [this](const std::string& message) { journal.push_back("failedToShow " + message); });
        ad.dismissed.Subscribe([this] { journal.push_back("dismissed"); });
    }
    // Hands over one loaded rewarded ad, or null when none arrives within the half second it
    // steps. Because it steps the game, other events due in that time are delivered too.
    std::unique_ptr<RewardedAd> LoadRewarded() {
        std::unique_ptr<RewardedAd> ad;
        // The handler refers to the local ad, so it is unsubscribed before returning; a later load
        // would otherwise write through a dead reference.
        const auto taker = rewardedLoader->loaded.Subscribe(
            [&ad](std::unique_ptr<RewardedAd>& fresh) { ad = std::move(fresh); });
        rewardedLoader->Load({"demo-rewarded"});
        game.StepSeconds(0.5f);
        rewardedLoader->loaded.Unsubscribe(taker);
        return ad;
    }

    // Members are destroyed in reverse order: the loaders go first, then the game, then the
    // network it points to, then the device that network reads. The journal outlives them all.
    Journal journal;
    SceneRegistry scenes;
    HeadlessDevice device;
    LocalAdNetwork network{device};
    HeadlessGame game{scenes, {.prefs = nullptr, .ads = &network, .echoLog = false}};
    std::unique_ptr<InterstitialLoader> loader = network.CreateInterstitialLoader();
    std::unique_ptr<RewardedAdLoader> rewardedLoader = network.CreateRewardedAdLoader();
};

TEST_F(LocalAdNetworkTest, FillsAfterItsLatency) {
    std::unique_ptr<Interstitial> ad;
    loader->loaded.Subscribe([&](std::unique_ptr<Interstitial>& fresh) { ad = std::move(fresh); });
    loader->Load({"unit"});
    // The latency is half a second, or 32 frames: nothing after 31, the ad on the next.
    game.Step(31);
    EXPECT_EQ(ad, nullptr);
    game.Step();
    ASSERT_NE(ad, nullptr);

    Watch(*ad);
    ad->Show();
    EXPECT_TRUE(network.CurrentOverlay().showing);
    EXPECT_FALSE(network.CurrentOverlay().title.empty());
    // Show puts the overlay up immediately but its events wait for the next frame. Closing follows
    // the same pattern.
    EXPECT_TRUE(Take().empty());
    game.Step();
    EXPECT_EQ(Take(), (Journal{"shown", "impression"}));
    network.CloseOverlay();
    EXPECT_FALSE(network.CurrentOverlay().showing);
    game.Step();
    EXPECT_EQ(Take(), (Journal{"dismissed"}));

    // An ad plays once.
    ad->Show();
    game.Step();
    EXPECT_EQ(Take(), (Journal{"failedToShow The ad was already shown"}));
}

// Escape on a desktop and the back button on a phone close the ad as its X does.
TEST_F(LocalAdNetworkTest, BackKeysCloseTheAdAsItsCrossDoes) {
    for (const Key key : {Key::Escape, Key::Back}) {
        std::unique_ptr<Interstitial> ad;
        const auto taker = loader->loaded.Subscribe(
            [&](std::unique_ptr<Interstitial>& fresh) { ad = std::move(fresh); });
        loader->Load({"unit"});
        game.StepSeconds(1.0f);
        loader->loaded.Unsubscribe(taker);
        ASSERT_NE(ad, nullptr);
        Watch(*ad);
        ad->Show();
        game.Step();
        Take();

        Input& input = game.GetEngine().GetInput();
        input.SetKey(key, true);
        game.Step();
        EXPECT_FALSE(network.CurrentOverlay().showing) << static_cast<int>(key);
        // The press closes the overlay within its own frame and the dismissal follows on the next.
        // Releasing here also starts the other pass with no key held.
        input.SetKey(key, false);
        game.Step();
        EXPECT_EQ(Take(), (Journal{"dismissed"})) << static_cast<int>(key);
    }
}

TEST_F(LocalAdNetworkTest, OfflineFailsOnALaterFrameSoReRequestingCannotRecurse) {
    device.SetReachability(InternetReachability::NotReachable);
    int failures = 0;
    // Loading again from inside the failure event would recurse forever if Load reported failure
    // on the spot. As each failure takes half a second, the retries are spaced out: failures come
    // at 0.5, 1.0 and 1.5 s, hence 1 and then 3.
    loader->failedToLoad.Subscribe([&](const std::string& message) {
        EXPECT_EQ(message, LocalAdNetwork::kNoNetwork);
        ++failures;
        loader->Load({"unit"});
    });
    loader->Load({"unit"});
    EXPECT_EQ(failures, 0);
    game.StepSeconds(0.5f);
    EXPECT_EQ(failures, 1);
    game.StepSeconds(1.0f);
    EXPECT_EQ(failures, 3);

    // Back online, the request under way fills.
    device.SetReachability(InternetReachability::ViaCarrierData);
    // The third failure has already asked again, so no new Load is needed. That request was made
    // offline and still fills, so what counts is the reachability when its time is up.
    bool filled = false;
    loader->loaded.Subscribe([&](std::unique_ptr<Interstitial>&) { filled = true; });
    game.StepSeconds(0.5f);
    EXPECT_TRUE(filled);
    EXPECT_EQ(failures, 3);
}

TEST_F(LocalAdNetworkTest, RewardedAdRewardsOnlyWhenWatchedLongEnough) {
    struct Case {
        float watched;
        Journal expected;
    };
    // The reward needs two seconds of watching: 2.0 s is 128 frames and earns it, 1.984375 s is
    // 127 frames and falls one short.
    for (const Case& c :
         {Case{2.0f, {"rewarded 1 reward", "dismissed"}}, Case{1.984375f, {"dismissed"}}}) {
        SCOPED_TRACE(c.watched);
        std::unique_ptr<RewardedAd> ad = LoadRewarded();
        ASSERT_NE(ad, nullptr);
        ad->rewarded.Subscribe([this](const Reward& reward) {
            journal.push_back("rewarded " + std::to_string(reward.amount) + " " + reward.type);
        });
        ad->dismissed.Subscribe([this] { journal.push_back("dismissed"); });
        ad->Show();
        EXPECT_TRUE(network.CurrentOverlay().rewarded);
        game.StepSeconds(c.watched);
        // The reward comes while the ad is still up.
        EXPECT_TRUE(network.CurrentOverlay().showing);
        // The list with two entries is the case that expects a reward, so its size serves as the
        // expected flag.
        EXPECT_EQ(network.CurrentOverlay().rewardGranted, c.expected.size() == 2);
        network.CloseOverlay();
        game.Step();
        EXPECT_EQ(Take(), c.expected);
    }
}

TEST_F(LocalAdNetworkTest, DestroyedAdsStaySilent) {
    // A loader deleted with a load under way never answers.
    bool answered = false;
    loader->loaded.Subscribe([&](std::unique_ptr<Interstitial>&) { answered = true; });
    loader->Load({"unit"});
    loader.reset();
    game.StepSeconds(1.0f);
    EXPECT_FALSE(answered);

    // Destroyed inside its own event, an ad raises nothing further but the dismissal of the
    // screen it left up.
    std::unique_ptr<RewardedAd> ad = LoadRewarded();
    ASSERT_NE(ad, nullptr);
    Watch(*ad);
    // Handlers run in the order they subscribed: the one from Watch logs "shown", then this one
    // destroys the ad, which silences the handler after it and the impression.
    ad->shown.Subscribe([&] { ad->Destroy(); });
    ad->shown.Subscribe([this] { journal.push_back("second shown handler"); });
    ad->Show();
    game.StepSeconds(3.0f);
    EXPECT_EQ(Take(), (Journal{"shown"}));
    network.CloseOverlay();
    game.Step();
    EXPECT_EQ(Take(), (Journal{"dismissed"}));

    // A destroyed ad cannot be shown.
    std::unique_ptr<RewardedAd> second = LoadRewarded();
    Watch(*second);
    second->Destroy();
    second->Show();
    game.StepSeconds(1.0f);
    EXPECT_FALSE(network.CurrentOverlay().showing);
    EXPECT_TRUE(Take().empty());
}

TEST_F(LocalAdNetworkTest, AdLetGoOfOnTheScreenStillReportsItsDismissal) {
    // As the rewarded wrapper does: on the reward, destroy the ad and load the next one; the
    // player closes the first one later.
    std::unique_ptr<RewardedAd> ad = LoadRewarded();
    ASSERT_NE(ad, nullptr);
    Watch(*ad);
    // Assigning the new ad deletes the old one from inside its own reward event, and LoadRewarded
    // steps the game within the step that raised that event. Both the event and the frame loop
    // must therefore bear being re-entered.
    ad->rewarded.Subscribe([&](const Reward&) {
        journal.push_back("rewarded");
        ad->Destroy();
        ad = LoadRewarded();
    });
    ad->Show();
    game.Step();
    EXPECT_EQ(Take(), (Journal{"shown", "impression"}));
    game.StepSeconds(2.0f);
    EXPECT_EQ(Take(), (Journal{"rewarded"}));
    ASSERT_NE(ad, nullptr);
    EXPECT_TRUE(network.CurrentOverlay().showing);
    network.CloseOverlay();
    game.Step();
    // The new ad was never given to Watch, so this dismissal comes through the first ad's
    // handlers, although that object is gone.
    EXPECT_EQ(Take(), (Journal{"dismissed"}));
}

TEST_F(LocalAdNetworkTest, PixelsBecomeDpByTheDensityAndAlwaysFitAnInt) {
    // A dp is a pixel at 160 dpi, so 1200 px at 320 dpi is 1200 * 160 / 320 = 600. At 1e-30 dpi
    // the result is about 1.9e35, far beyond an int, and is held at the maximum or its negative.
    const struct {
        float dpi;
        int pixels;
        int dp;
    } cases[] = {
        {320.0f, 1200, 600},
        {160.0f, 1200, 1200},
        {0.0f, 1200, 1200},  // no density reported: pixels count as dp
        {std::nanf(""), 1200, 1200},
        {1.0e-30f, 1200, std::numeric_limits<int>::max()},
        {1.0e-30f, -1200, -std::numeric_limits<int>::max()},
    };
    for (const auto& c : cases) {
        device.SetDpi(c.dpi);
        EXPECT_EQ(network.PixelsToDp(c.pixels), c.dp) << c.dpi << " dpi, " << c.pixels << " px";
    }
}

// The sticky banner grows with the screen's width but never takes more than 15 % of its height.
TEST_F(LocalAdNetworkTest, StickySizeFollowsWidthCappedByHeight) {
    // The cap is rounded down, 411 * 0.15 = 61.65 giving 61, and the floor of 50 wins over it: 300
    // * 0.15 = 45 still gives 50. At 1280 x 720 the cap would be 108, so the 90 there comes from
    // the width.
    const struct {
        glm::ivec2 screen;  // pixels at 160 dpi, so pixels are dp
        int widthDp;
        int height;
    } cases[] = {
        {{360, 800}, 360, 50},     // phone upright
        {{600, 1024}, 600, 60},    // large phone upright
        {{1280, 720}, 1280, 90},   // desktop window
        {{800, 1280}, 800, 90},    // tablet upright
        {{914, 411}, 914, 61},     // phone held sideways: 15 % of 411
        {{740, 360}, 740, 54},     // small phone sideways
        {{640, 300}, 640, 50},     // 15 % of 300 is under the smallest banner
        {{1280, 0}, 1280, 50},     // no height reported
        {{1280, -720}, 1280, 50},  // nonsense height
    };
    for (const auto& c : cases) {
        device.SetScreenSize(c.screen);
        EXPECT_EQ(network.StickySize(c.widthDp), (BannerSize{c.widthDp, c.height}))
            << c.screen.x << "x" << c.screen.y;
    }
}

TEST_F(LocalAdNetworkTest, BannerAppearsWhenLoadedAndShown) {
    const int width = network.PixelsToDp(static_cast<int>(device.SafeArea().z));
    EXPECT_EQ(width, 1280);
    const BannerSize size = network.StickySize(width);
    EXPECT_EQ(size, (BannerSize{1280, 90}));
    std::unique_ptr<BannerView> banner =
        network.CreateBannerView("banner-unit", size, BannerPosition::TopCenter);
    banner->loaded.Subscribe([&] {
        journal.push_back("loaded");
        banner->Show();
    });
    banner->impression.Subscribe([this](const std::optional<std::string>& data) {
        journal.push_back(data && data->find("banner-unit") != std::string::npos
                              ? "impression"
                              : "impression without unit");
    });
    banner->Load({});
    EXPECT_TRUE(network.VisibleBanners().empty());
    game.StepSeconds(0.5f);
    ASSERT_EQ(network.VisibleBanners().size(), 1u);
    EXPECT_EQ(network.VisibleBanners()[0].size, size);
    game.Step();
    EXPECT_EQ(Take(), (Journal{"loaded", "impression"}));
    // Hide and Destroy empty the list with no step in between. Show comes before Destroy so that
    // the second empty list is not just left over from Hide.
    banner->Hide();
    EXPECT_TRUE(network.VisibleBanners().empty());
    banner->Show();
    banner->Destroy();
    EXPECT_TRUE(network.VisibleBanners().empty());
}

}  // namespace
}  // namespace fw
