#include "scenes/AdRig.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "ads/BannerAd.h"
#include "ads/YandexBanner.h"
#include "ads/YandexInterstitial.h"
#include "ads/YandexRewarded.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace fw {

namespace {
// Canvas units: a little taller than the 50 dp phone banner on a 1080-unit-high canvas.
constexpr float kBannerBackgroundHeight = 140.0f;
const glm::vec4 kBannerBackgroundColor{0.12f, 0.16f, 0.10f, 0.85f};
}  // namespace

void AdRig::AddAdWrappers(Scene& scene) {
    scene.CreateObject(kBannerName).AddComponent<YandexBanner>().bannerAdUnitId = kBannerAdUnitId;
    scene.CreateObject(kInterstitialName).AddComponent<YandexInterstitial>().interstitialAdUnitId =
        kInterstitialAdUnitId;
    scene.CreateObject(kRewardedName).AddComponent<YandexRewarded>();
}

GameObject& AdRig::AddBannerBackground(Scene& scene, GameObject& canvas) {
    GameObject& strip = scene.CreateObject(kBannerBackgroundName, &canvas);
    RectTransform& rect = strip.AddComponent<RectTransform>();
    // The canvas keeps below the banner, so the strip rises from its top edge behind the banner.
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.pivot = {0.5f, 0.0f};
    rect.anchoredPosition = {0.0f, 0.0f};
    rect.sizeDelta = {0.0f, kBannerBackgroundHeight};
    Image& image = strip.AddComponent<Image>();
    image.color = kBannerBackgroundColor;
    // Presses on the strip belong to the banner above it, not to the game, and the strip lies
    // behind the canvas's controls, which stay readable with no banner over them.
    image.raycastTarget = false;
    strip.GetTransform().SetAsFirstSibling();

    scene.CreateObject(kBannerAdName).AddComponent<BannerAd>().bannerAdBackground = &strip;
    return strip;
}

}  // namespace fw
