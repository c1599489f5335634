/*
 * Lays out the splash screen and gives its loading bar to a Splash component. The background fills
 * the whole canvas, while the logo, texts and bar sit under a child that carries SafeAreaUI.
 */
#include "scenes/SplashScreenScene.h"

#include <glm/vec4.hpp>

#include "frontend/Splash.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/UiKit.h"
#include "ui/SafeAreaUI.h"

namespace fw {

namespace {
constexpr glm::vec4 kBackground{0.16f, 0.28f, 0.14f, 1.0f};
constexpr UiKit::Box kLogo{UiKit::kCentre, {0.0f, 350.0f}, {240.0f, 240.0f}};
constexpr glm::vec4 kBarBack{0.08f, 0.08f, 0.08f, 0.9f};
constexpr glm::vec4 kBarFill{0.96f, 0.73f, 0.20f, 1.0f};
}  // namespace

void SplashScreenScene::Build(Scene& scene) {
    GameObject& canvas = UiKit::Canvas(scene, "Canvas");
    UiKit::FullPanel(canvas, "Background", kBackground);
    GameObject& safe = UiKit::Fill(canvas, "SafeArea");
    safe.AddComponent<SafeAreaUI>();
    UiKit::AddIcon(safe, "Logo", kLogo, "IconLogo");
    // Titles are set in the display face.
    UiKit::AddText(safe, "Title", {{0.5f, 0.5f}, {0, 120}, {1400, 200}}, "Furrowick", 160).bold =
        true;
    // This text and the bar are both anchored to the bottom edge, at heights 230 and 150, so they
    // keep their spacing on screens of different heights.
    UiKit::AddText(safe, "Loading", {{0.5f, 0.0f}, {0, 230}, {600, 60}}, "Loading...", 40);
    Image& fill =
        UiKit::AddBar(safe, "LoadingBar", {{0.5f, 0.0f}, {0, 150}, {1100, 50}}, kBarBack, kBarFill);
    Splash& splash = scene.CreateObject("Splash").AddComponent<Splash>();
    // Splash holds a pointer to the bar's fill image, so the bar has to be built first.
    splash.laodingFill = &fill;
    splash.totalTime = kLoadingSeconds;
}

}  // namespace fw
