#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "backends/headless/ScriptedAdSdk.h"
#include "frontend/Splash.h"
#include "platform/prefs/PreferenceStore.h"
#include "play/ControlDriver.h"
#include "play/HeadlessGame.h"
#include "scenes/SceneCatalog.h"

namespace fw {

// The real front-end scenes on the headless engine, with a store the test fills first and a
// scripted ad network. Every test is a fresh process as far as the game can tell.
class MenuFixture : public ::testing::Test {
  protected:
    using Presets = std::vector<std::pair<std::string, int>>;

    MenuFixture() {
        RegisterAllScenes(scenes);
        Splash::FirstLaunch = false;
    }

    // The keys the first-time hints of the menu and the selection screen stored when a player
    // met them.
    static Presets HintsSeen() {
        return {{"StartBoarding", 1},
                {"StoreBoarding", 1},
                {"MissionsBoarding", 1},
                {"LevelsBoarding", 1}};
    }

    void Boot(const char* scene, const Presets& stored = {}) {
        for (const auto& [key, value] : hintsSeen ? HintsSeen() : Presets{}) {
            game.Prefs().SetInt(key, value);
        }
        for (const auto& [key, value] : stored) {
            game.Prefs().SetInt(key, value);
        }
        ASSERT_TRUE(game.Boot(scene));
        game.Step(2);
    }
    // Waits for the menu buttons to slide in.
    void OpenMenu(const Presets& stored = {}) {
        Boot("mainmenu", stored);
        game.StepSeconds(kSlideIn);
    }
    static constexpr float kSlideIn = 0.5f;
    // A new player's way past the first visit's hints: OK on the start hint and the store hint
    // that follows it.
    void CloseFirstHints() {
        ASSERT_TRUE(Press("HintCanvas/StartHint/Card/OK"));
        ASSERT_TRUE(Press("HintCanvas/StoreHint/Card/OK"));
    }

    bool Press(const std::string& path) { return controls.PressAndStep(path, game); }
    bool Shown(const std::string& path) const { return controls.IsActive(path); }
    std::string Text(const std::string& path) const { return controls.Text(path); }
    int Stored(const std::string& key) { return game.Prefs().GetInt(key); }
    bool Has(const std::string& key) { return game.Prefs().HasKey(key); }
    std::string SceneName() { return game.GetEngine().LoadedSceneName(); }

    static std::string Ui(const std::string& path) { return "Canvas/SafeArea/" + path; }

    // The menu's panels and the control that opens each, under the safe area.
    struct MenuPanel {
        const char* opener;
        const char* panel;
    };
    static constexpr MenuPanel kMenuPanels[] = {
        {"Header/Settings", "SettingsPanel"}, {"Header/RateUs", "RateUsPanel"},
        {"Header/Coins", "BalancePanel"},     {"Header/Plus", "BuyCoinsPanel"},
        {"Header/Xp", "ConvertXpPanel"},      {"Menu/Garage", "GaragePanel"},
    };

    // A returning player's store: the menu and the selection screen open without their
    // first-time hints, which hold back every press but their own.
    bool hintsSeen = false;
    SceneRegistry scenes;
    ScriptedAdSdk ads;
    HeadlessGame game{scenes, {.ads = &ads}};
    ControlDriver controls{game.GetEngine()};
};

}  // namespace fw
