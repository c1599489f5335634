/*
 * Boots the selection screen in a headless game and gives tests short ways to press and read it. A
 * test calls Open with the keys to store; after that the helpers build paths, press controls, read
 * labels or look into the store, all on the same game. Nothing is booted before Open, and
 * selection stays null until then.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "backends/headless/ScriptedAdSdk.h"
#include "campaign/MissionSelection.h"
#include "platform/core/GameObject.h"
#include "play/ControlDriver.h"
#include "play/HeadlessGame.h"
#include "scenes/SceneCatalog.h"
#include "state/StringData.h"

namespace fw {

// The real "LevelSelection" screen on the headless engine, with a store the test fills first.
class SelectionFixture : public ::testing::Test {
  protected:
    static constexpr const char* kHome = "Canvas/MissionSelectionPanel";
    static constexpr const char* kMissions = "Canvas/MissionSelectionPanel/MissionsSection/";
    static constexpr const char* kChores = "Canvas/MissionSelectionPanel/FarmChoresSection/";
    static constexpr const char* kLevels = "Canvas/LevelSelectionPanel/Levels/Level";

    // The body runs once the members below are built, so game is handed the registry while it is
    // still empty; it is filled before a test can call Open.
    SelectionFixture() { RegisterAllScenes(scenes); }

    // Opens the screen with the first-time hints already seen unless hints is set.
    void Open(const std::vector<std::pair<std::string, int>>& stored, bool hints = false) {
        if (!hints) {
            for (const char* key : {"StartBoarding", "MissionsBoarding", "LevelsBoarding"}) {
                game.Prefs().SetInt(key, 1);
            }
        }
        // Written after the hint keys and in list order, so a key given twice keeps its last
        // value.
        for (const auto& [key, value] : stored) {
            game.Prefs().SetInt(key, value);
        }
        // A failed ASSERT leaves Open but not the test that called it.
        ASSERT_TRUE(game.Boot("LevelSelection"));
        game.Step(2);
        selection = game.Find(kHome)->GetComponent<MissionSelection>();
        ASSERT_NE(selection, nullptr);
    }
    static std::vector<std::pair<std::string, int>> LevelsDone(int mission, int upTo) {
        std::vector<std::pair<std::string, int>> keys;
        for (int n = 1; n <= upTo; ++n) {
            keys.emplace_back(StringData::LevelCompletionKey(mission, n),
                              StringData::LevelCompletionValue(mission, n));
        }
        return keys;
    }
    // Switched on, whether or not its section is in front.
    bool Shown(const std::string& path) {
        const GameObject* object = game.Find(path);
        // A path with no object gives false, the same answer as an object switched off.
        return object && object->ActiveSelf();
    }
    bool Press(const std::string& path) { return controls.PressAndStep(path, game); }
    std::string Text(const std::string& path) { return controls.Text(path); }
    std::string Level(int n, const char* part) { return kLevels + std::to_string(n) + "/" + part; }
    std::string Chore(int n) {
        // Page1 holds chores 1 to 6, so Chore(7) ends in Page2/FC7/Card.
        return std::string(kChores) + (n <= 6 ? "Page1" : "Page2") + "/FC" + std::to_string(n) +
               "/Card";
    }
    int Stored(const std::string& key) { return game.Prefs().GetInt(key); }
    bool Has(const std::string& key) { return game.Prefs().HasKey(key); }
    int InterstitialsAsked() {
        const auto& lines = game.App().LogLines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
            return l.find("Interstitial is not ready yet") != std::string::npos;
        }));
    }
    std::string Loaded() { return game.GetEngine().LoadedSceneName(); }

    SceneRegistry scenes;
    ScriptedAdSdk ads;
    // Declared after scenes and ads, which its constructor takes, and before controls, which needs
    // its engine; members are built in this order and destroyed in reverse.
    HeadlessGame game{scenes, {.ads = &ads}};
    ControlDriver controls{game.GetEngine()};
    MissionSelection* selection = nullptr;
};

}  // namespace fw
