/*
 * Gives the hub's tests a running "VehicleSelection" scene and short helpers to press, read and
 * wait. Enter stores the given preferences, boots the scene and takes the GameManager instance, so
 * it has to come before a test uses hub or a path in that scene. The helpers all work on the
 * fixture's one game and its driver.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "backends/headless/ScriptedAdSdk.h"
#include "hub/GameManager.h"
#include "platform/core/GameObject.h"
#include "play/ControlDriver.h"
#include "play/HeadlessGame.h"
#include "scenes/SceneCatalog.h"

namespace fw {

// The real "VehicleSelection" hub on the headless engine, with a store the test fills first.
class HubFixture : public ::testing::Test {
  protected:
    HubFixture() { RegisterAllScenes(scenes); }

    void Enter(const std::vector<std::pair<std::string, int>>& stored) {
        for (const auto& [key, value] : stored) {
            game.Prefs().SetInt(key, value);
        }
        ASSERT_TRUE(game.Boot("VehicleSelection"));
        game.Step(2);
        hub = GameManager::instance;
        ASSERT_NE(hub, nullptr);
    }
    int Stored(const std::string& key) { return game.Prefs().GetInt(key); }
    bool Has(const std::string& key) { return game.Prefs().HasKey(key); }
    bool Press(const std::string& path) { return controls.PressAndStep(path, game); }
    bool Shown(const std::string& path) { return game.IsActive(path); }
    std::string Text(const std::string& path) { return controls.Text(path); }
    // Steps until the object shows or the seconds run out; true when it showed.
    bool StepUntilShown(const std::string& path, float seconds) {
        for (float t = 0.0f; t < seconds; t += HeadlessGame::kDefaultDelta) {
            if (Shown(path)) {
                return true;
            }
            game.Step();
        }
        // The last step may be the one that brings the object up, so it is looked for once more
        // after the time is used up.
        return Shown(path);
    }
    // Counts matching lines in the whole log so far, so the effect of one action is the difference
    // between two calls.
    int InterstitialsAsked() {
        const auto& lines = game.App().LogLines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
            return l.find("Interstitial is not ready yet") != std::string::npos;
        }));
    }

    SceneRegistry scenes;
    // Declared before the game, which is given its address: members are built in this order and
    // destroyed in reverse, so the SDK outlives the game. The controls follow the game for the
    // same reason.
    ScriptedAdSdk ads;
    HeadlessGame game{scenes, {.ads = &ads}};
    ControlDriver controls{game.GetEngine()};
    GameManager* hub = nullptr;
};

}  // namespace fw
