/*
 * Drives the banner wrapper inside a headless game against a scripted ad SDK, which records what
 * it is asked and hands over queued events when frames run. A test boots the menu, requests a
 * banner, queues events, steps, and then compares the recorded calls and the wrapper's log.
 * TakeCalls also empties the record, so each check sees only what came after the previous one. The
 * last test runs the three wrappers with no SDK at all.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "AdSceneTest.h"
#include "backends/headless/ScriptedAdSdk.h"

namespace fw {
namespace {

using BannerTest = AdSceneTest<ScriptedAdSdk>;

TEST_F(BannerTest, RequestSizesTheBannerToTheSafeAreaAndShowsItWhenLoaded) {
    game.Device().SetScreenSize({1280, 720});
    // Cut-outs of 40 on two sides leave 1280 - 80 = 1200 pixels, which at 2 pixels per dp is the
    // 600 expected below.
    game.Device().SetSafeInsets({40.0f, 0.0f, 40.0f, 0.0f});
    sdk.SetPixelsPerDp(2.0f);
    BootMenu();

    Banner().RequestBanner();
    EXPECT_EQ(sdk.TakeCalls(), (Lines{kAgeRestricted, "PixelsToDp(1200)", "StickySize(600)",
                                      "CreateBannerView(R-M-DEMO-banner, 600x60, TopCenter)",
                                      "Banner.Load(R-M-DEMO-banner)"}));
    EXPECT_EQ(Banner().message.Text(), "Banner is requested");

    // Queueing alone delivers nothing; the event reaches the wrapper in the next frame, and its
    // handler is what shows the banner.
    sdk.QueueBannerLoaded();
    game.Step();
    EXPECT_EQ(sdk.TakeCalls(), (Lines{"Banner.Show()"}));
    EXPECT_EQ(Newest(Banner().message, 1), (Lines{"HandleAdLoaded event received"}));
}

// A device's cut-outs are the system's word, not ours: whatever they say, the banner is asked
// for a width between nothing and the whole screen.
TEST_F(BannerTest, RequestWidthStaysOnTheScreenWhateverTheCutOutsSay) {
    // A hugely negative inset would widen the banner past the screen and is held to 1280. Two of
    // 900 leave less than nothing and give 0, as do NaN and infinity, which have no usable width.
    const struct {
        glm::vec4 insets;
        const char* request;
    } cases[] = {
        {{-3.0e9f, 0.0f, 0.0f, 0.0f}, "PixelsToDp(1280)"},
        {{900.0f, 0.0f, 900.0f, 0.0f}, "PixelsToDp(0)"},
        {{std::nanf(""), 0.0f, 0.0f, 0.0f}, "PixelsToDp(0)"},
        {{std::numeric_limits<float>::infinity(), 0.0f, 0.0f, 0.0f}, "PixelsToDp(0)"},
    };
    game.Device().SetScreenSize({1280, 720});
    BootMenu();
    for (const auto& c : cases) {
        game.Device().SetSafeInsets(c.insets);
        Banner().RequestBanner();
        const Lines calls = sdk.TakeCalls();
        // From the second case on, the calls also include destroying the previous banner, so the
        // width request is searched for instead of comparing the whole list.
        EXPECT_NE(std::find(calls.begin(), calls.end(), c.request), calls.end())
            << c.request << " for insets " << c.insets.x;
    }
}

TEST_F(BannerTest, EventsOnlyLogAndAFailedLoadAsksForNothing) {
    BootMenu();
    Banner().RequestBanner();
    sdk.QueueBannerFailed("no fill");
    sdk.QueueBannerClicked();
    sdk.QueueBannerLeftApplication();
    sdk.QueueBannerReturnedToApplication();
    sdk.QueueBannerImpression(std::string(R"({"ad":"banner"})"));
    sdk.QueueBannerImpression(std::nullopt);
    // Clears the calls of the request itself, so whatever is recorded during the frames below
    // would be a reaction to the events.
    sdk.TakeCalls();
    // Ten frames, not one, so that a retry made a few frames after the failure would show up too.
    game.Step(10);

    EXPECT_TRUE(sdk.TakeCalls().empty());
    EXPECT_EQ(Banner().message.Text(),
              "HandleImpression event received with data: null\n--------\n"
              "HandleImpression event received with data: {\"ad\":\"banner\"}\n--------\n"
              "HandleReturnedToApplication event received\n--------\n"
              "HandleLeftApplication event received\n--------\n"
              "HandleAdClicked event received\n--------\n"
              "HandleAdFailedToLoad event received with message: no fill\n--------\n"
              "Banner is requested");
    // Every entry also went to the console, oldest first.
    const Lines& console = game.App().LogLines();
    // Seven entries are the request and the six events. The console is read from its end to match
    // the log's newest-first order.
    const Lines newestFirst(console.rbegin(), console.rbegin() + 7);
    EXPECT_EQ(newestFirst, Newest(Banner().message, 7));
}

TEST_F(BannerTest, ANewRequestDestroysTheHeldBannerFirst) {
    BootMenu();
    Banner().RequestBanner();
    sdk.TakeCalls();

    // The exact list also fixes the order: the held banner is destroyed before the new view is
    // created, so two never exist together. No cut-outs or density are set here, and the width
    // stays 1280 throughout.
    Banner().RequestBanner();
    EXPECT_EQ(sdk.TakeCalls(),
              (Lines{kAgeRestricted, "Banner.Destroy()", "PixelsToDp(1280)", "StickySize(1280)",
                     "CreateBannerView(R-M-DEMO-banner, 1280x90, TopCenter)",
                     "Banner.Load(R-M-DEMO-banner)"}));
}

TEST_F(BannerTest, BackgroundShowsOnTheFirstFrameOnlyWhenTheDeviceIsOnline) {
    struct Case {
        InternetReachability reachability;
        bool shown;
    };
    const Case cases[] = {
        {InternetReachability::NotReachable, false},
        {InternetReachability::ViaCarrierData, true},
        {InternetReachability::ViaLocalAreaNetwork, true},
    };
    const std::string strip = std::string("Canvas/") + AdRig::kBannerBackgroundName;
    for (const Case& c : cases) {
        // Each case needs a new game because the strip is decided once per run. The SDK is
        // declared first so that it is destroyed last, after the game whose wrappers hold its ads.
        ScriptedAdSdk ads;
        HeadlessGame run(scenes, {.prefs = nullptr, .ads = &ads, .echoLog = false});
        // Has to come before Boot and the first step, since that frame reads the network state and
        // settles the strip.
        run.Device().SetReachability(c.reachability);
        ASSERT_TRUE(run.Boot(kMenuScene));
        run.Step();
        EXPECT_EQ(run.IsActive(strip), c.shown) << static_cast<int>(c.reachability);
        // Decided once: a later change of network leaves the strip as it is.
        run.Device().SetReachability(c.shown ? InternetReachability::NotReachable
                                             : InternetReachability::ViaLocalAreaNetwork);
        run.Step(3);
        EXPECT_EQ(run.IsActive(strip), c.shown) << static_cast<int>(c.reachability);
        // The strip leaves the banner alone, and nothing is requested by itself.
        EXPECT_EQ(ads.Calls(), (Lines{"CreateInterstitialLoader()", "CreateRewardedAdLoader()"}));
    }
}

TEST(AdWrappersWithoutSdkTest, LogToTheConsoleAndDoNothing) {
    SceneRegistry scenes;
    scenes.Register(kMenuScene, BuildAdScene);
    // No SDK is passed in, so the wrappers start without one.
    HeadlessGame game(scenes);
    ASSERT_TRUE(game.Boot(kMenuScene));
    game.Step();

    YandexBanner::instance->RequestBanner();
    YandexInterstitial::instance->RequestInterstitial();
    YandexInterstitial::instance->ShowInterstitial();
    YandexRewarded::instance->RequestRewardedAd();
    game.Step(3);

    EXPECT_TRUE(YandexBanner::instance->message.Empty());
    // Showing with nothing loaded is the one request here that leaves an entry in a wrapper's own
    // log; the missing SDK is reported to the console alone, once checked for each wrapper below.
    EXPECT_EQ(YandexInterstitial::instance->message.Text(), "Interstitial is not ready yet");
    EXPECT_TRUE(YandexRewarded::instance->message.Empty());
    EXPECT_TRUE(game.App().Logged("YandexBanner: no ad SDK"));
    EXPECT_TRUE(game.App().Logged("YandexInterstitial: no ad SDK"));
    EXPECT_TRUE(game.App().Logged("YandexRewarded: no ad SDK"));
}

}  // namespace
}  // namespace fw
