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

using StoredKeys = std::vector<std::pair<std::string, int>>;

// The keys of a player who has closed every first-time hint of a play: while a hint is up the
// play stands still, so tests of anything else play on without them.
inline void SeeThePlayHints(PreferenceStore& prefs) {
    for (const char* key : {"JoystickBoarding", "ControlsBoarding", "FieldBoarding",
                            "HarvesterBoarding", "FuelBoarding"}) {
        prefs.SetInt(key, 1);
    }
}

// A play of its own for one case of a table: a fresh store with the play's hints seen and the
// case's keys, the scene booted and its first frames run.
struct OwnPlay {
    explicit OwnPlay(AdSdk& ads) : game(registry, {.ads = &ads}) { RegisterAllScenes(registry); }
    bool Boot(const StoredKeys& stored) {
        SeeThePlayHints(game.Prefs());
        for (const auto& [key, value] : stored) {
            game.Prefs().SetInt(key, value);
        }
        if (!game.Boot("gameplay")) {
            return false;
        }
        game.Step(2);
        return true;
    }

    SceneRegistry registry;
    HeadlessGame game;
};

// The real "gameplay" scene on the headless engine, with a store the test fills first and a
// scripted ad network.
class GameplayFixture : public ::testing::Test {
  protected:
    GameplayFixture() { RegisterAllScenes(scenes); }

    void Play(const StoredKeys& stored = {}) {
        if (!readsHints) {
            SeeThePlayHints(game.Prefs());
        }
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

    // Set by tests of the hints themselves, which start from a store that has seen none.
    bool readsHints = false;
    SceneRegistry scenes;
    ScriptedAdSdk ads;
    HeadlessGame game{scenes, {.ads = &ads}};
    ControlDriver controls{game.GetEngine()};
    GameController* controller = nullptr;
    UIManager* hud = nullptr;
};

}  // namespace fw
