#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "backends/headless/ScriptedAdSdk.h"
#include "gameplay/CameraManager.h"
#include "gameplay/GameController.h"
#include "gameplay/UIManager.h"
#include "play/ControlDriver.h"
#include "play/HeadlessGame.h"
#include "scenes/SceneCatalog.h"

namespace fw {

// The real "gameplay" scene on the headless engine, with a store the test fills first and a
// scripted ad network.
class GameplayFixture : public ::testing::Test {
  protected:
    GameplayFixture() { RegisterAllScenes(scenes); }

    void Play(const std::vector<std::pair<std::string, int>>& stored = {}) {
        for (const auto& [key, value] : stored) {
            game.Prefs().SetInt(key, value);
        }
        ASSERT_TRUE(game.Boot("gameplay"));
        game.Step(2);
        controller = GameController::instance;
        hud = UIManager::instance;
        ASSERT_NE(controller, nullptr);
        ASSERT_NE(hud, nullptr);
    }
    int Stored(const std::string& key) { return game.Prefs().GetInt(key); }
    bool Has(const std::string& key) { return game.Prefs().HasKey(key); }
    bool Press(const std::string& path) { return controls.PressAndStep(path, game); }

    SceneRegistry scenes;
    ScriptedAdSdk ads;
    HeadlessGame game{scenes, {.ads = &ads}};
    ControlDriver controls{game.GetEngine()};
    GameController* controller = nullptr;
    UIManager* hud = nullptr;
};

}  // namespace fw
