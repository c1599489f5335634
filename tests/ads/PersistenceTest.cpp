/*
 * Checks that the three ad wrappers survive scene changes with their ads and logs untouched. The
 * test requests and fills a banner, an interstitial and a rewarded ad, records the wrappers'
 * addresses, held ads and messages, then loads scenes back and forth and compares.
 */
#include "AdSceneTest.h"
#include "backends/headless/ScriptedAdSdk.h"

namespace fw {
namespace {

using PersistenceTest = AdSceneTest<ScriptedAdSdk>;

TEST_F(PersistenceTest, LaterScenesMakeNoRequestsAndTheirCopiesRemoveThemselves) {
    BootMenu();
    // The main menu's controller asks once per run.
    Banner().RequestBanner();
    Interstitial().RequestInterstitial();
    Rewarded().RequestRewardedAd();
    sdk.QueueBannerLoaded();
    sdk.QueueInterstitialLoaded();
    sdk.QueueRewardedLoaded();
    game.Step();
    // Clears the calls made so far, so that the check at the end covers the scene changes alone.
    sdk.TakeCalls();

    YandexBanner* const banner = &Banner();
    YandexInterstitial* const interstitial = &Interstitial();
    YandexRewarded* const rewarded = &Rewarded();
    const BannerView* const heldBanner = banner->HeldBanner();
    const fw::Interstitial* const heldInterstitial = interstitial->HeldInterstitial();
    const RewardedAd* const heldRewarded = rewarded->HeldRewardedAd();
    const std::string bannerLog = banner->message.Text();
    const std::string interstitialLog = interstitial->message.Text();
    const std::string rewardedLog = rewarded->message.Text();

    // The menu comes round twice, so the scene the wrappers started in is loaded again while they
    // live.
    for (const char* scene : {kSelectionScene, kMenuScene, kSelectionScene, kMenuScene}) {
        LoadScene(scene);
        EXPECT_EQ(YandexBanner::instance, banner) << scene;
        EXPECT_EQ(YandexInterstitial::instance, interstitial) << scene;
        EXPECT_EQ(YandexRewarded::instance, rewarded) << scene;
        Scene& loaded = game.GetEngine().ActiveScene();
        // The surviving wrappers sit in the persistent scene, so a name found in the loaded scene
        // would be a leftover copy.
        for (const char* name :
             {AdRig::kBannerName, AdRig::kInterstitialName, AdRig::kRewardedName}) {
            EXPECT_EQ(loaded.Find(name), nullptr) << scene << " still holds a copy of " << name;
        }
    }

    EXPECT_TRUE(sdk.TakeCalls().empty());
    // Equal addresses with no calls in between mean the ads were neither destroyed nor loaded
    // again.
    EXPECT_EQ(banner->HeldBanner(), heldBanner);
    EXPECT_EQ(interstitial->HeldInterstitial(), heldInterstitial);
    EXPECT_EQ(rewarded->HeldRewardedAd(), heldRewarded);
    EXPECT_EQ(banner->message.Text(), bannerLog);
    EXPECT_EQ(interstitial->message.Text(), interstitialLog);
    EXPECT_EQ(rewarded->message.Text(), rewardedLog);
    EXPECT_EQ(game.GetEngine().PersistentScene().Find(AdRig::kBannerName), &banner->Owner());
}

}  // namespace
}  // namespace fw
