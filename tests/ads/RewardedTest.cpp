/*
 * Follows the rewarded ad wrapper through the two events that move it on from a shown ad, the
 * reward and the dismissal, and through a failed load. Events queued on the scripted SDK reach the
 * wrapper at the next step, and the recorded calls show when it destroys an ad and asks for
 * another. One shown ad must lead to one new request, whether one of the two events arrives or
 * both.
 */
#include <optional>

#include "AdSceneTest.h"
#include "backends/headless/ScriptedAdSdk.h"

namespace fw {
namespace {

class RewardedTest : public AdSceneTest<ScriptedAdSdk> {
  protected:
    // Requests, loads and shows a rewarded ad up to its shown event.
    void ShowALoadedAd() {
        Rewarded().RequestRewardedAd();
        sdk.QueueRewardedLoaded();
        game.Step();
        Rewarded().ShowRewardedAd();
        sdk.QueueRewardedShown();
        game.Step();
        // Drops the calls up to here, so that a test sees only what the reward or the dismissal
        // causes.
        sdk.TakeCalls();
    }
};

TEST_F(RewardedTest, RequestLogsNotReadyFirstAndAsksForTheDemoUnit) {
    BootMenu();
    Rewarded().ShowRewardedAd();
    EXPECT_TRUE(sdk.TakeCalls().empty());

    Rewarded().RequestRewardedAd();
    EXPECT_EQ(sdk.TakeCalls(), (Lines{kAgeRestricted, kRewardedLoad}));
    // The older not-ready line comes from the show, the newer from the request itself, which logs
    // it before its own line.
    EXPECT_EQ(Rewarded().message.Text(),
              "Rewarded Ad is requested\n--------\n"
              "RewardedAd is not ready yet\n--------\n"
              "RewardedAd is not ready yet");

    // The failure waits a second before the next request.
    sdk.QueueRewardedFailed(kNoNetwork);
    game.Step();
    EXPECT_EQ(1 + FramesUntilACall(200), 64);
    EXPECT_EQ(sdk.TakeCalls(), (Lines{kAgeRestricted, kRewardedLoad}));
    EXPECT_EQ(Newest(Rewarded().message, 3),
              (Lines{"Rewarded Ad is requested", "RewardedAd is not ready yet",
                     "HandleAdFailedToLoad event received with message: No network connection"}));
}

TEST_F(RewardedTest, AdLoadedBetweenTheRewardAndTheDismissalWaitsForTheNextShow) {
    BootMenu();
    ShowALoadedAd();
    sdk.QueueRewardedImpression(std::nullopt);
    sdk.QueueRewarded({5, "coins"});
    game.Step();
    // The reward releases the watched ad, which stays on the screen, and asks for the next.
    EXPECT_EQ(sdk.TakeCalls(), (Lines{kAgeRestricted, "Rewarded.Destroy()", kRewardedLoad}));
    // Newest first, the reward's line stands above the request it caused: the request is made
    // before the reward is logged.
    EXPECT_EQ(
        Newest(Rewarded().message, 4),
        (Lines{"HandleRewarded event received: amout = 5, type = coins", "Rewarded Ad is requested",
               "RewardedAd is not ready yet", "HandleImpression event received with data: null"}));

    // The new ad is queued ahead of the old one's dismissal, so the dismissal finds the new ad
    // already held and must not drop it.
    sdk.QueueRewardedLoaded();
    sdk.QueueRewardedDismissed();
    game.Step();
    EXPECT_EQ(Newest(Rewarded().message, 2),
              (Lines{"HandleAdDismissed event received", "HandleAdLoaded event received"}));
    ASSERT_NE(Rewarded().HeldRewardedAd(), nullptr);
    game.Step(10);
    EXPECT_TRUE(sdk.TakeCalls().empty());
    Rewarded().ShowRewardedAd();
    EXPECT_EQ(sdk.TakeCalls(), (Lines{"Rewarded.Show()"}));
}

TEST_F(RewardedTest, DismissalReleasesTheClosedAdAndAsksForTheNextOnce) {
    BootMenu();
    ShowALoadedAd();
    sdk.QueueRewardedDismissed();
    game.Step(10);
    EXPECT_EQ(sdk.TakeCalls(), (Lines{"Rewarded.Destroy()", kAgeRestricted, kRewardedLoad}));
    EXPECT_EQ(Newest(Rewarded().message, 3),
              (Lines{"Rewarded Ad is requested", "RewardedAd is not ready yet",
                     "HandleAdDismissed event received"}));
    EXPECT_EQ(Rewarded().HeldRewardedAd(), nullptr);

    // A reward whose ad is closed before the next one loads: one request between them.
    sdk.QueueRewardedLoaded();
    game.Step();
    Rewarded().ShowRewardedAd();
    sdk.QueueRewarded({1, "coins"});
    sdk.QueueRewardedDismissed();
    game.Step(10);
    // The dismissal finds the reward's request still unanswered and makes none of its own. On the
    // reward path the destroy falls between kAgeRestricted and the load, while a plain dismissal
    // destroys first.
    EXPECT_EQ(sdk.TakeCalls(),
              (Lines{"Rewarded.Show()", kAgeRestricted, "Rewarded.Destroy()", kRewardedLoad}));
}

}  // namespace
}  // namespace fw
