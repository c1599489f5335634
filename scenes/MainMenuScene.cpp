#include "scenes/MainMenuScene.h"

#include <functional>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <utility>

#include "campaign/OnBoarding.h"
#include "frontend/FrameRateSettings.h"
#include "frontend/GraphicsSettings.h"
#include "frontend/MainManager.h"
#include "garage/FarmingEquipements.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Palette.h"
#include "platform/ui/Button.h"
#include "platform/ui/Hud.h"
#include "scenes/AdRig.h"
#include "scenes/GarageSetUp.h"
#include "scenes/HintKit.h"
#include "scenes/MainMenuHud.h"
#include "scenes/MenuBackdrop.h"
#include "scenes/OffersRig.h"
#include "scenes/SoundRig.h"
#include "scenes/WorldKit.h"
#include "state/StringData.h"
#include "state/Wallet.h"
#include "ui/GivesWay.h"
#include "ui/Spotlight.h"

namespace fw {

namespace {
constexpr glm::vec4 kSky = Palette::kSkyHorizon;
constexpr glm::vec3 kCameraPosition{0.0f, 3.2f, -9.0f};
constexpr glm::vec3 kCameraAngles{12.0f, 0.0f, 0.0f};
constexpr glm::vec3 kSunAngles{50.0f, 30.0f, 0.0f};
constexpr float kFogStart = 60.0f;
constexpr float kFogEnd = 200.0f;

// The first-time hints, each beside the control it names.
const HintKit::Hint kStartHint{"StartHint", "Press Play to pick your first mission."};
const HintKit::Hint kStoreHint{"StoreHint", "The garage is your store: new tractors and paint."};
const HintKit::Hint kCoinsHint{"CoinsHint", "Tap + to get free coins."};
const char* const kPlayControl = "Menu/Play";
const char* const kTitle = "Menu/Masthead/Title";
const char* const kGreeting = "Menu/Masthead/Welcome";
const char* const kCoinsControl = "Header/Coins";
const char* const kBuyCoinsControl = "Header/Plus";
const char* const kHeaderOpeners[] = {"Header/Coins", "Header/Plus", "Header/Xp", "Header/Settings",
                                      "Header/RateUs"};

void BuildWorld(Scene& scene) {
    GameObject& camera = scene.CreateObject("MenuCamera");
    camera.GetTransform().SetLocalPosition(kCameraPosition);
    camera.GetTransform().SetLocalEulerAngles(kCameraAngles);
    camera.AddComponent<Camera>().clearColor = kSky;
    GameObject& sun = scene.CreateObject("Sun");
    sun.GetTransform().SetLocalEulerAngles(kSunAngles);
    sun.AddComponent<Light>();
    MenuBackdrop::Build(scene);
    WorldKit::FarmSky(scene, kFogStart, kFogEnd);
}

void AddListener(GameObject& safeArea, const char* path, std::function<void()> call) {
    safeArea.Find(path)->GetComponent<Button>()->onClick.AddListener(std::move(call));
}

// The start hint opens by itself on the first frame and leads to the store hint; the coins
// button asks for the coins hint, and opening the buy-coins panel lifts the overlay.
void BuildHints(Scene& scene, GameObject& safeArea) {
    OnBoarding& hints = scene.CreateObject("OnBoarding").AddComponent<OnBoarding>();
    GameObject& canvas = HintKit::Canvas(scene, hints);
    // Pressing PLAY as the start hint says leaves the menu: the store hint waits for no one.
    hints.startButton = HintKit::Add(
        canvas, kStartHint, {safeArea.Find(kPlayControl)}, [&hints] { hints.CloseStartButton(); },
        [&hints] {
            hints.CloseStartButton();
            hints.CloseStoreButton();
        });
    // A new player reads the greeting before the hint.
    hints.startButton->GetComponent<Spotlight>()->keepClear = {safeArea.Find(kTitle),
                                                               safeArea.Find(kGreeting)};
    hints.storeButton =
        HintKit::Add(canvas, kStoreHint, {safeArea.Find(MainMenuHud::kGarageButton)},
                     [&hints] { hints.CloseStoreButton(); });
    hints.coinsButton = HintKit::Add(canvas, kCoinsHint, {safeArea.Find(kBuyCoinsControl)},
                                     [&hints] { hints.CloseCoinsButton(); });
    AddListener(safeArea, kCoinsControl, [&hints] { hints.CheckStoreOnBorading(); });
    AddListener(safeArea, kBuyCoinsControl, [&hints] { hints.CheckBuyCoinsOnBorading(); });
}
}  // namespace

void MainMenuScene::Build(Scene& scene) {
    scene.CreateObject("StringData").AddComponent<StringData>();
    scene.CreateObject("Wallet").AddComponent<Wallet>();
    SoundManager& sound = SoundRig::Build(scene, {});
    AdRig::AddAdWrappers(scene);
    GameObject& managers = scene.CreateObject("Managers");
    MainManager& menu = managers.AddComponent<MainManager>();
    FrameRateSettings& frameRate = managers.AddComponent<FrameRateSettings>();
    GraphicsSettings& graphics = managers.AddComponent<GraphicsSettings>();
    WatchAds& offers = OffersRig::AddWatchAds(scene);
    BuildWorld(scene);

    GameObject* safeArea = nullptr;
    GameObject& canvas =
        MainMenuHud::Build(scene, {menu, frameRate, graphics, sound, offers}, safeArea);
    FarmingEquipements* garage = &GarageSetUp::BuildGarage(
        scene, *safeArea, MainMenuHud::kHeaderRoom, *scene.Find("MenuCamera"));
    GameObject* garagePanel = safeArea->Find(GarageSetUp::kPanelName);
    // The menu's own buttons and title make way for the garage, which keeps the header, and for
    // the side panels, which take the whole width below the header.
    GivesWay& way = safeArea->AddComponent<GivesWay>();
    way.group = safeArea->Find(MainMenuHud::kMenuGroup);
    way.panels = {menu.buyCoinsPanel, menu.balancePanel,  menu.convertXpPanel,
                  menu.rateUsPanel,   menu.settingsPanel, garagePanel};
    GivesWay& header = canvas.AddComponent<GivesWay>();
    header.group = safeArea->Find("Header");
    header.panels = {menu.rateUsPanel, menu.settingsPanel};
    safeArea->Find(MainMenuHud::kGarageButton)
        ->GetComponent<Button>()
        ->onClick.AddListener([&menu, garage, garagePanel] {
            // The garage takes the side panels' place as well.
            for (GameObject* panel : {menu.buyCoinsPanel, menu.balancePanel, menu.convertXpPanel,
                                      menu.rateUsPanel, menu.settingsPanel}) {
                Hud::Show(panel, false);
            }
            GarageSetUp::OpenGarage(*garage, *garagePanel);
        });
    // The header stays live over the garage: a panel it opens takes the garage's place.
    for (const char* opener : kHeaderOpeners) {
        AddListener(*safeArea, opener, [garage, garagePanel] {
            if (garagePanel->ActiveSelf()) {
                GarageSetUp::CloseGarage(*garage, *garagePanel);
            }
        });
    }
    AdRig::AddBannerBackground(scene, canvas);
    BuildHints(scene, *safeArea);
}

}  // namespace fw
