#include "play/LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <set>
#include <string_view>
#include <utility>

#include "ads/YandexBanner.h"
#include "gameplay/GameController.h"
#include "gameplay/UIManager.h"
#include "gameplay/VehicleRescue.h"
#include "hub/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/device/Application.h"
#include "platform/ui/LayoutRules.h"
#include "platform/ui/RectTransform.h"
#include "platform/vehicle/VehicleController.h"
#include "play/ControlDriver.h"
#include "play/HeadlessGame.h"
#include "state/StringData.h"

namespace fw {

namespace {

using Keys = std::vector<std::pair<std::string, int>>;

using Moment = LayoutCheck::Moment;

// Long enough for panels to slide in and a banner to load.
constexpr float kSettleSeconds = 2.5f;
// Presses deeper than this open nothing new in this game's menus.
constexpr int kDepth = 2;
constexpr float kReviveHoldBack = 5.0f;
constexpr float kCompletionHoldBack = 3.5f;
// After the field's words and the interstitial, what to do next comes up.
constexpr float kWayOnComes = 1.5f;
constexpr float kOnItsSide = 100.0f;  // degrees of roll
const char* const kGarageButton = "Canvas/SafeArea/Menu/Garage";

const Keys kHintsSeen = {{"StartBoarding", 1},    {"StoreBoarding", 1},  {"CoinsBoarding", 1},
                         {"MissionsBoarding", 1}, {"LevelsBoarding", 1}, {"JoystickBoarding", 1},
                         {"ControlsBoarding", 1}, {"FieldBoarding", 1},  {"HarvesterBoarding", 1},
                         {"FuelBoarding", 1},     {"ControlSet", 1}};

Keys With(Keys keys, const Keys& more) {
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
}

void Nothing(PlayedGame&) {}

std::string Place(const Rect& r) {
    char text[64];
    std::snprintf(text, sizeof text, "@%.0f,%.0f,%.0f,%.0f", static_cast<double>(r.min.x),
                  static_cast<double>(r.min.y), static_cast<double>(r.size.x),
                  static_cast<double>(r.size.y));
    return text;
}

void Settle(PlayedGame& game, float seconds) {
    for (float t = 0.0f; t < seconds; t += HeadlessGame::kDefaultDelta) {
        game.Advance(HeadlessGame::kDefaultDelta);
    }
}

// A press and release, and time for what it opens to slide in; false when there is no such
// control to press.
bool PressAndSettle(PlayedGame& game, const std::string& path) {
    if (!ControlDriver(game.GetEngine()).Press(path)) {
        return false;
    }
    Settle(game, kSettleSeconds);
    return true;
}

}  // namespace

std::vector<LayoutCheck::Moment> LayoutCheck::Moments() {
    const Keys rich = With(kHintsSeen, {{"TotalCoins", 50000}, {"TotalXP", 5000}});
    const Keys progress = With(rich, {{"11Completed", 11},
                                      {"12Completed", 12},
                                      {"13Completed", 13},
                                      {"14Completed", 14},
                                      {"15Completed", 15},
                                      {"FC", 1}});
    return {
        {"first start", "Start", {}, Nothing},
        {"start", "Start", kHintsSeen, Nothing},
        {"splash", "SplashScreen", kHintsSeen, Nothing},
        {"first menu", "mainmenu", {}, Nothing},
        {"menu", "mainmenu", rich, Nothing},
        {"garage", "mainmenu", rich,
         [](PlayedGame& game) { ControlDriver(game.GetEngine()).Press(kGarageButton); }},
        {"first selection", "LevelSelection", {}, Nothing},
        {"selection", "LevelSelection", progress, Nothing},
        {"levels", "LevelSelection", With(progress, {{"LevelSelection", 1}}), Nothing},
        {"chores", "LevelSelection", With(progress, {{"FarmChoreSelection", 1}}), Nothing},
        {"hub", "VehicleSelection", rich, Nothing},
        // Some XP, too little to cover the rent: the conversion is offered and leaves it short.
        {"hub short of coins", "VehicleSelection", With(kHintsSeen, {{"TotalXP", 100}}),
         [](PlayedGame& game) { PressAndSettle(game, "Canvas/LevelObjectivePanel/Close"); }},
        // COINS offers PAY LOAN a while, longer than the settling after it; a press the wallet
        // cannot cover shows the refusal beside it.
        {"hub in debt", "VehicleSelection", With(rich, {{"BankLoan", 100000}}),
         [](PlayedGame& game) {
             PressAndSettle(game, "Canvas/LevelObjectivePanel/Close");
             ControlDriver(game.GetEngine()).Press("Canvas/WalletPanel/CoinsButton");
         }},
        // A sowing level, for which the farmer buys seeds before renting the tractor.
        {"hub farmer shop", "VehicleSelection", With(rich, {{"Mission", 1}, {"Level", 2}}),
         [](PlayedGame& game) {
             // The farmer's walk to the counter is skipped: he is there at once.
             PressAndSettle(game, "Canvas/LevelObjectivePanel/Close");
             PressAndSettle(game, "Canvas/GotoFShop/Go");
             if (GameManager::instance) {
                 GameManager::instance->FShopEnter();
             }
         }},
        {"first play", "gameplay", {{"Mission", 1}, {"Level", 1}}, Nothing},
        {"play", "gameplay", With(rich, {{"Mission", 1}, {"Level", 1}}), Nothing},
        {"harvest", "gameplay", With(rich, {{"Mission", 1}, {"Level", 6}}), Nothing},
        {"haul", "gameplay", With(rich, {{"Mission", 1}, {"Level", 7}}), Nothing},
        {"milking chore", "gameplay", With(rich, {{"Mission", 1}, {"FC", 6}}), Nothing},
        {"completed", "gameplay", With(rich, {{"Mission", 1}, {"Level", 1}}),
         [](PlayedGame& game) {
             if (GameController::instance) {
                 GameController::instance->LevelCompleted();
             }
             // The card comes up after the camera's turn and holds its buttons back a moment.
             Settle(game, kCompletionHoldBack);
         }},
        // Backing onto the seeder, whose words are the longest of the machines'.
        {"attach machine", "gameplay", With(rich, {{"Mission", 1}, {"Level", 3}}),
         [](PlayedGame&) {
             if (GameController::instance) {
                 GameController::instance->AttachMachineHelp();
             }
         }},
        // Into the field with the water cannon, the longest of the fields' words; the way on
        // comes up after the interstitial.
        {"field entrance", "gameplay", With(rich, {{"Mission", 1}, {"Level", 4}}),
         [](PlayedGame&) {
             if (UIManager::instance && GameController::instance) {
                 UIManager::instance->fieldGuidelinesPanel->SetActive(true);
                 GameController::instance->FieldEnterText();
             }
         }},
        {"field guidelines", "gameplay", With(rich, {{"Mission", 1}, {"Level", 4}}),
         [](PlayedGame& game) {
             if (GameController::instance) {
                 GameController::instance->FieldEnter();
             }
             Settle(game, kWayOnComes);
         }},
        // The tractor lies on its side, so the offer to reset it shows; its drive, which would
        // set it upright, is held still.
        {"stuck", "gameplay", With(rich, {{"Mission", 1}, {"Level", 1}}),
         [](PlayedGame&) {
             if (VehicleRescue* rescue = VehicleRescue::OfDriven()) {
                 rescue->Owner().GetComponent<VehicleController>()->SetEnabled(false);
                 rescue->GetTransform().SetEulerAngles({0.0f, 0.0f, kOnItsSide});
             }
         }},
        {"clock ran out", "gameplay", With(rich, {{"Mission", 1}, {"Level", 1}}),
         [](PlayedGame& game) {
             if (GameController::instance) {
                 GameController::instance->OnMissionFailed();
             }
             // The revive panel holds its buttons back a moment.
             Settle(game, kReviveHoldBack);
         }},
    };
}

bool LayoutCheck::Replay(PlayedGame& game, const Moment& moment,
                         const std::vector<std::string>& presses, int uiScalePercent) {
    // As the player would have chosen it in the settings.
    game.Prefs().SetInt(StringData::kUiScale, uiScalePercent);
    for (const auto& [key, value] : moment.keys) {
        game.Prefs().SetInt(key, value);
    }
    if (!game.Boot(moment.scene)) {
        return false;
    }
    Settle(game, 2.0f * HeadlessGame::kDefaultDelta);
    // The banner the main menu asks for stays up in every scene after it.
    if (YandexBanner::instance && !YandexBanner::instance->HeldBanner()) {
        YandexBanner::instance->RequestBanner();
    }
    moment.bringUp(game);
    Settle(game, kSettleSeconds);
    Engine& engine = game.GetEngine();
    for (const std::string& path : presses) {
        if (!PressAndSettle(game, path)) {
            return false;
        }
        const Application* app = engine.GetServices().application;
        if ((app && app->QuitRequested()) || engine.LoadedSceneName() != moment.scene) {
            return false;
        }
    }
    return true;
}

namespace {

class Explorer {
  public:
    Explorer(const SceneRegistry& scenes, const LayoutCheck::Shape& shape,
             std::vector<std::string> sceneNames)
        : scenes(scenes), shape(shape), sceneNames(std::move(sceneNames)) {}

    std::vector<std::string> Run() {
        for (const Moment& moment : LayoutCheck::Moments()) {
            const bool wanted =
                sceneNames.empty() ||
                std::find(sceneNames.begin(), sceneNames.end(), moment.scene) != sceneNames.end();
            if (wanted) {
                Explore(moment, {});
            }
        }
        return std::move(lines);
    }

  private:
    bool Replay(const Moment& moment, const std::vector<std::string>& presses, HeadlessGame& game) {
        game.Device().SetScreenSize(shape.screen);
        game.Device().SetSafeInsets(shape.insets);
        game.Device().SetDpi(shape.dpi);
        game.Device().SetTouchOnly(!shape.keyboard);
        const int percent = static_cast<int>(std::lround(shape.uiScale * 100.0f));
        return LayoutCheck::Replay(game, moment, presses, percent);
    }

    void Explore(const Moment& moment, const std::vector<std::string>& presses) {
        for (const std::string& path : Visit(moment, presses)) {
            std::vector<std::string> way = presses;
            way.push_back(path);
            Explore(moment, way);
        }
    }

    // Checks the screen the presses lead to and returns the buttons to press from there. The game
    // is over before the next is booted: the banner is a single instance across games, so one
    // booted while another lives would find it taken and show none.
    std::vector<std::string> Visit(const Moment& moment, const std::vector<std::string>& presses) {
        HeadlessGame game(scenes, {.localAds = true});
        if (!Replay(moment, presses, game)) {
            return {};
        }
        Engine& engine = game.GetEngine();
        std::string where = moment.scene + " (" + moment.name;
        for (const std::string& path : presses) {
            where += ", after " + path;
        }
        where += ")";
        for (const LayoutRules::Fault& fault :
             LayoutRules::Check(engine, LayoutRules::DeviceScreen(engine))) {
            if (seen.insert(fault.text).second) {
                lines.push_back(where + ": " + fault.text);
            }
        }
        if (static_cast<int>(presses.size()) >= kDepth) {
            return {};
        }
        std::vector<std::string> next;
        std::string state = moment.scene;
        for (const GameObject* button : LayoutRules::PressableButtons(engine)) {
            next.push_back(button->Path());
            state += "|" + next.back() + Place(RectTransform::FrameOf(*button).rect);
        }
        // A press that leaves the same controls in the same places (a pedal, the camera) opens
        // nothing that the way without it does not, and a moment whose controls another moment of
        // the scene showed opens the same panels: what lies beyond is seen there.
        if (!states.insert(state).second) {
            return {};
        }
        return next;
    }

    const SceneRegistry& scenes;
    LayoutCheck::Shape shape;
    std::vector<std::string> sceneNames;
    std::vector<std::string> lines;
    std::set<std::string> seen;
    std::set<std::string> states;
};

}  // namespace

std::vector<std::string> LayoutCheck::Run(const SceneRegistry& scenes, const Shape& shape,
                                          const std::vector<std::string>& sceneNames) {
    return Explorer(scenes, shape, sceneNames).Run();
}

}  // namespace fw
