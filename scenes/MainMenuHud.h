#pragma once

namespace fw {

class FrameRateSettings;
class GameObject;
class GraphicsSettings;
class MainManager;
class Scene;
class SoundManager;
class WatchAds;

// The main menu's interface: header wallet, the menu buttons, the balance, buy-coins, XP and
// settings panels, the rate-us panel with its feedback mail, and the loading overlay, all bound
// to the menu's manager. Panels sit under "Canvas/SafeArea", fitted to the device's safe area.
class MainMenuHud {
  public:
    struct Managers {
        MainManager& menu;
        FrameRateSettings& frameRate;
        GraphicsSettings& graphics;
        SoundManager& sound;
        WatchAds& offers;
    };

    static constexpr const char* kRateUsLink = "https://furrowick.example/rate";
    static constexpr const char* kTermsLink = "https://furrowick.example/terms";
    static constexpr const char* kPrivacyPolicyLink = "https://furrowick.example/privacy";
    static constexpr const char* kCreditsLink = "https://furrowick.example/credits";
    static constexpr const char* kSupportEmail = "support@furrowick.example";
    static constexpr float kSensitivityMultiplier = 2.0f;
    static constexpr const char* kNotEnoughText = "Not enough coins to pay off the loan";

    // The header's height and margins, that the menu's room and panels keep clear of.
    static constexpr float kHeaderRoom = 140.0f;
    static constexpr const char* kMenuGroup = "Menu";
    static constexpr const char* kGarageButton = "Menu/Garage";

    // Returns the canvas; safeArea receives the panel that the garage goes under, whose
    // builder binds the menu's garage button (kGarageButton under it).
    static GameObject& Build(Scene& scene, const Managers& managers, GameObject*& safeArea);
};

}  // namespace fw
