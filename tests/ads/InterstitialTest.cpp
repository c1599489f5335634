#include <optional>

#include "AdSceneTest.h"
#include "backends/headless/ScriptedAdSdk.h"
#include "platform/ads/LocalAdNetwork.h"

namespace fw {
namespace {

using InterstitialTest = AdSceneTest<ScriptedAdSdk>;

TEST_F(InterstitialTest, ShowBeforeTheFirstLoadLogsNotReadyAndLeavesTheLoadAlone) {
    BootMenu();
    Interstitial().RequestInterstitial();
    EXPECT_EQ(sdk.TakeCalls(), (Lines{kAgeRestricted, kInterstitialLoad}));

    Interstitial().ShowInterstitial();
    EXPECT_TRUE(sdk.TakeCalls().empty());
    EXPECT_EQ(Newest(Interstitial().message, 2),
              (Lines{"Interstitial is not ready yet", "Interstitial is requested"}));

    sdk.QueueInterstitialLoaded();
    game.Step();
    EXPECT_NE(Interstitial().HeldInterstitial(), nullptr);
    Interstitial().ShowInterstitial();
    EXPECT_EQ(sdk.TakeCalls(), (Lines{"Interstitial.Show()"}));
}

TEST_F(InterstitialTest, LogsEveryEventAndAsksAgainOnlyAfterTheDismissal) {
    BootMenu();
    Interstitial().RequestInterstitial();
    sdk.QueueInterstitialLoaded();
    game.Step();
    Interstitial().ShowInterstitial();
    sdk.QueueInterstitialFailedToShow("busy");
    game.Step();
    // A failed show keeps the ad for the next try.
    ASSERT_NE(Interstitial().HeldInterstitial(), nullptr);
    Interstitial().ShowInterstitial();
    sdk.QueueInterstitialShown();
    sdk.QueueInterstitialImpression(std::nullopt);
    sdk.QueueInterstitialClicked();
    sdk.QueueInterstitialDismissed();
    game.Step();

    EXPECT_EQ(sdk.TakeCalls(), (Lines{kAgeRestricted, kInterstitialLoad, "Interstitial.Show()",
                                      "Interstitial.Show()", "Interstitial.Destroy()",
                                      kAgeRestricted, kInterstitialLoad}));
    EXPECT_EQ(Interstitial().message.Text(),
              "Interstitial is requested\n--------\n"
              "HandleAdDismissed event received\n--------\n"
              "HandleAdClicked event received\n--------\n"
              "HandleImpression event received with data: null\n--------\n"
              "HandleAdShown event received\n--------\n"
              "HandleAdFailedToShow event received with message: busy\n--------\n"
              "HandleAdLoaded event received\n--------\n"
              "Interstitial is requested");
    game.Step(10);
    EXPECT_TRUE(sdk.TakeCalls().empty());
}

TEST_F(InterstitialTest, AfterADismissalNothingIsReadyUntilTheNextLoad) {
    BootMenu();
    Interstitial().RequestInterstitial();
    sdk.QueueInterstitialLoaded();
    game.Step();
    Interstitial().ShowInterstitial();
    sdk.QueueInterstitialDismissed();
    game.Step();
    sdk.TakeCalls();

    for (int i = 0; i < 3; ++i) {
        Interstitial().ShowInterstitial();
        game.Step();
        EXPECT_EQ(Newest(Interstitial().message, 1), (Lines{"Interstitial is not ready yet"}));
    }
    EXPECT_TRUE(sdk.TakeCalls().empty());

    sdk.QueueInterstitialLoaded();
    game.Step();
    Interstitial().ShowInterstitial();
    EXPECT_EQ(sdk.TakeCalls(), (Lines{"Interstitial.Show()"}));
}

TEST_F(InterstitialTest, EveryFailedLoadIsFollowedByANewRequest) {
    BootMenu();
    Interstitial().RequestInterstitial();
    sdk.TakeCalls();
    for (int attempt = 0; attempt < 5; ++attempt) {
        sdk.QueueInterstitialFailed(kNoNetwork);
        game.Step();
        EXPECT_EQ(sdk.TakeCalls(), (Lines{kAgeRestricted, kInterstitialLoad})) << attempt;
        // The failure is written when it arrives, the new request from the next Update.
        EXPECT_EQ(Newest(Interstitial().message, 2),
                  (Lines{"Interstitial is requested",
                         "HandleAdFailedToLoad event received with message: No network "
                         "connection"}))
            << attempt;
    }
    EXPECT_EQ(Interstitial().message.Entries().size(), 11u);
}

// Loaders that fail inside Load itself, as a careless SDK might.
template <class Ad>
class FailingLoader : public AdLoader<Ad> {
  public:
    explicit FailingLoader(int& loads) : loads(loads) {}
    void Load(const AdRequestConfiguration& /*configuration*/) override {
        ++loads;
        this->failedToLoad.Raise(kNoNetwork);
    }

  private:
    int& loads;
};

class FailingAdSdk : public ScriptedAdSdk {
  public:
    std::unique_ptr<InterstitialLoader> CreateInterstitialLoader() override {
        return std::make_unique<FailingLoader<fw::Interstitial>>(interstitialLoads);
    }
    std::unique_ptr<RewardedAdLoader> CreateRewardedAdLoader() override {
        return std::make_unique<FailingLoader<RewardedAd>>(rewardedLoads);
    }
    int interstitialLoads = 0;
    int rewardedLoads = 0;
};

using SynchronousFailureTest = AdSceneTest<FailingAdSdk>;

TEST_F(SynchronousFailureTest, AFailureInsideLoadAsksAgainOncePerFrameWithoutRecursing) {
    BootMenu();
    Interstitial().RequestInterstitial();
    Rewarded().RequestRewardedAd();
    EXPECT_EQ(sdk.interstitialLoads, 1);
    EXPECT_EQ(sdk.rewardedLoads, 1);

    game.Step();
    EXPECT_EQ(sdk.interstitialLoads, 2);
    EXPECT_EQ(sdk.rewardedLoads, 2);
    game.Step(98);
    EXPECT_EQ(sdk.interstitialLoads, 100);
    EXPECT_EQ(sdk.rewardedLoads, 100);
    EXPECT_EQ(Newest(Interstitial().message, 2),
              (Lines{"Interstitial is requested",
                     "HandleAdFailedToLoad event received with message: No network connection"}));
}

}  // namespace
}  // namespace fw
