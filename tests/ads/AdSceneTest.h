#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/AdEventLog.h"
#include "ads/YandexBanner.h"
#include "ads/YandexInterstitial.h"
#include "ads/YandexRewarded.h"
#include "platform/ads/AdSdkPump.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "play/HeadlessGame.h"
#include "scenes/AdRig.h"

namespace fw {

using Lines = std::vector<std::string>;

inline constexpr const char* kMenuScene = "mainmenu";
inline constexpr const char* kSelectionScene = "LevelSelection";
inline constexpr const char* kNoNetwork = "No network connection";
inline constexpr const char* kInterstitialLoad = "Interstitial.Load(R-M-DEMO-interstitial)";
inline constexpr const char* kRewardedLoad = "Rewarded.Load(demo-rewarded-yandex)";
inline constexpr const char* kAgeRestricted = "SetAgeRestrictedUser(true)";

// A scene as the game's scenes set the ads up: a canvas, the three wrappers and the banner's
// backdrop.
inline void BuildAdScene(Scene& scene) {
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    AdRig::AddBannerBackground(scene, canvas);
    AdRig::AddAdWrappers(scene);
}

// The newest entries of a wrapper's log, newest first.
inline Lines Newest(const AdEventLog& log, std::size_t count) {
    const std::size_t n = std::min(count, log.Entries().size());
    return Lines(log.Entries().begin(), log.Entries().begin() + static_cast<std::ptrdiff_t>(n));
}

// Two scenes built with AdRig on a headless game whose ad SDK is Sdk, the ad events pumped
// every frame as the program does.
template <class Sdk>
class AdSceneTest : public ::testing::Test {
  protected:
    AdSceneTest() {
        Engine& engine = game.GetEngine();
        if (!engine.System<AdSdkPump>()) {
            engine.AddSystem(std::make_unique<AdSdkPump>(engine));
        }
        scenes.Register(kMenuScene, BuildAdScene);
        scenes.Register(kSelectionScene, BuildAdScene);
    }

    // Boots the menu and lets its first frame run; forgets what the SDK was asked so far.
    void BootMenu() {
        ASSERT_TRUE(game.Boot(kMenuScene));
        game.Step();
        sdk.TakeCalls();
        ASSERT_NE(YandexBanner::instance, nullptr);
        ASSERT_NE(YandexInterstitial::instance, nullptr);
        ASSERT_NE(YandexRewarded::instance, nullptr);
    }
    void LoadScene(const char* name) {
        game.GetEngine().LoadScene(name);
        game.Step(2);
    }

    // Steps until the SDK is asked for something, at most limit frames; returns the frames.
    int FramesUntilACall(int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            game.Step();
            if (!sdk.Calls().empty()) {
                return frame;
            }
        }
        return limit + 1;
    }

    static YandexBanner& Banner() { return *YandexBanner::instance; }
    static YandexInterstitial& Interstitial() { return *YandexInterstitial::instance; }
    static YandexRewarded& Rewarded() { return *YandexRewarded::instance; }

    Sdk sdk;  // outlives the game, whose wrappers hold its ads
    SceneRegistry scenes;
    HeadlessGame game{scenes, {.prefs = nullptr, .ads = &sdk, .echoLog = false}};
};

}  // namespace fw
