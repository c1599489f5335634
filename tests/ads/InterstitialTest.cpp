/*
 * Drives the interstitial wrapper against a scripted ad SDK and checks which SDK calls it makes
 * and which lines it logs. A test queues the SDK's answers, the next game step delivers them in
 * order, and TakeCalls hands over the recorded calls and clears them, so a check covers only what
 * came since the last one. Message logs read newest line first. The last part swaps in an SDK
 * whose loaders fail inside Load, to check that retries wait for later frames.
 */
#include <optional>

#include "AdSceneTest.h"
#include "backends/headless/ScriptedAdSdk.h"
#include "platform/ads/LocalAdNetwork.h"

namespace fw {
namespace {

class InterstitialTest : public AdSceneTest<ScriptedAdSdk> {
  protected:
    // The requested interstitial loads, shows and is closed; forgets the calls.
    void FillShowAndDismiss() {
        // A request must already be pending. The dismissal makes the wrapper ask again, so a load
        // is pending on return too and the caller can queue its answer at once.
        sdk.QueueInterstitialLoaded();
        game.Step();
        Interstitial().ShowInterstitial();
        sdk.QueueInterstitialDismissed();
        game.Step();
        sdk.TakeCalls();
    }
};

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

    // Two shows but one load before the destroy: the failed show neither destroys the ad nor asks
    // for another. The dismissal does both, the destroy first.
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
    // Ten idle frames would expose a second request after the dismissal.
    game.Step(10);
    EXPECT_TRUE(sdk.TakeCalls().empty());
}

TEST_F(InterstitialTest, AfterADismissalNothingIsReadyUntilTheNextLoad) {
    BootMenu();
    Interstitial().RequestInterstitial();
    FillShowAndDismiss();

    // The next load is already pending, so an early show must only log and must not ask again.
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

// The waits after each failure in a row, in frames of 1/64 s counted from the frame that brings
// the failure: 1 s doubling to a minute.
const int kRetryFrames[] = {64, 128, 256, 512, 1024, 2048, 3840, 3840};

TEST_F(InterstitialTest, FailedLoadsAskAgainAfterWaitsThatDoubleToAMinuteUntilAFill) {
    BootMenu();
    Interstitial().RequestInterstitial();
    sdk.TakeCalls();
    // After 2048 frames (32 s) doubling would give 4096, so from the seventh failure on the wait
    // is held at 60 * 64 = 3840.
    for (const int wait : kRetryFrames) {
        sdk.QueueInterstitialFailed(kNoNetwork);
        game.Step();
        EXPECT_EQ(Newest(Interstitial().message, 1),
                  (Lines{"HandleAdFailedToLoad event received with message: No network "
                         "connection"}));
        // The step that delivered the failure is the first frame of the wait, hence the 1: for a
        // wait of 64 the call comes 63 frames later. The limit of 4000 lies above the longest
        // wait.
        EXPECT_EQ(1 + FramesUntilACall(4000), wait);
        EXPECT_EQ(sdk.TakeCalls(), (Lines{kAgeRestricted, kInterstitialLoad})) << wait;
        EXPECT_EQ(Newest(Interstitial().message, 1), (Lines{"Interstitial is requested"}));
    }

    // A fill, then the next failure waits the shortest time again.
    FillShowAndDismiss();
    // Answers the request that the dismissal inside the helper made.
    sdk.QueueInterstitialFailed(kNoNetwork);
    game.Step();
    EXPECT_EQ(1 + FramesUntilACall(4000), kRetryFrames[0]);
}

// Loaders that fail inside Load itself, as a careless SDK might.
template <class Ad>
class FailingLoader : public AdLoader<Ad> {
  public:
    explicit FailingLoader(int& loads) : loads(loads) {}
    void Load(const AdRequestConfiguration& /*configuration*/) override {
        ++loads;
        // Raised before Load returns, so a wrapper that retried straight from its handler would
        // enter Load again from within Load, without end.
        this->failedToLoad.Raise(kNoNetwork);
    }

  private:
    // Refers to a counter in the SDK, so loads add up across loaders; the SDK must outlive them.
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

TEST_F(SynchronousFailureTest, AFailureInsideLoadWaitsItsTurnWithoutRecursing) {
    BootMenu();
    Interstitial().RequestInterstitial();
    Rewarded().RequestRewardedAd();
    EXPECT_EQ(sdk.interstitialLoads, 1);
    EXPECT_EQ(sdk.rewardedLoads, 1);

    // The first failure came before any step, so the whole wait of 64 frames is stepped here: 63
    // without a load, then the load. The second failure doubles the wait to 128.
    game.Step(63);
    EXPECT_EQ(sdk.interstitialLoads, 1);
    EXPECT_EQ(sdk.rewardedLoads, 1);
    game.Step();
    EXPECT_EQ(sdk.interstitialLoads, 2);
    EXPECT_EQ(sdk.rewardedLoads, 2);
    game.Step(128);
    EXPECT_EQ(sdk.interstitialLoads, 3);
    EXPECT_EQ(sdk.rewardedLoads, 3);
    EXPECT_EQ(Newest(Interstitial().message, 2),
              (Lines{"Interstitial is requested",
                     "HandleAdFailedToLoad event received with message: No network connection"}));
}

}  // namespace
}  // namespace fw
