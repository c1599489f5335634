#pragma once

namespace fw {

class GameObject;
class Scene;

// Scene set-up for the ads: the three ad wrappers with their ad unit identifiers, and the panel
// drawn behind the banner. The first scene to add the wrappers keeps them for the run; the
// copies that later scenes add remove themselves.
class AdRig {
  public:
    static constexpr const char* kBannerAdUnitId = "R-M-DEMO-banner";
    static constexpr const char* kInterstitialAdUnitId = "R-M-DEMO-interstitial";

    static constexpr const char* kBannerName = "YandexBanner";
    static constexpr const char* kInterstitialName = "YandexInterstitial";
    static constexpr const char* kRewardedName = "YandexRewarded";
    static constexpr const char* kBannerBackgroundName = "BannerAdBackground";
    static constexpr const char* kBannerAdName = "BannerAd";

    // Each wrapper on a root object of its own, so that a copy removes nothing else.
    static void AddAdWrappers(Scene& scene);
    // The strip along the top of canvas behind the banner, and the BannerAd (a root object)
    // that shows it when the device is online. Returns the strip.
    static GameObject& AddBannerBackground(Scene& scene, GameObject& canvas);
};

}  // namespace fw
