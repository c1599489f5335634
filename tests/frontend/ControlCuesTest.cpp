/*
 * Presses back, close and star controls in the selection and menu scenes and checks that each
 * starts the sound meant for it. Every case gets its own game, walks through the presses that
 * bring its control up, silences the expected source and only then presses the control itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backends/headless/ScriptedAdSdk.h"
#include "frontend/Splash.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "play/ControlDriver.h"
#include "play/HeadlessGame.h"
#include "scenes/SceneCatalog.h"
#include "sound/SoundManager.h"

namespace fw {
namespace {

const std::string kMenu = "Canvas/SafeArea/";
const std::string kHome = "Canvas/MissionSelectionPanel/";

// Each back, close and star control answers with its own click.
TEST(ControlCuesTest, BackCloseAndStarControlsPlayTheirCues) {
    struct Case {
        const char* scene;
        std::vector<std::string> opening;  // presses that bring the control up
        std::string control;
        // A pointer to member, because the SoundManager it applies to exists only once the case's
        // scene has booted.
        AudioSource* SoundManager::*cue;
    };
    const Case cases[] = {
        {"LevelSelection", {}, kHome + "BackButton", &SoundManager::cancel},
        {"LevelSelection",
         {kHome + "MissionsSection/Wheat/Active"},
         "Canvas/LevelSelectionPanel/BackButton",
         &SoundManager::cancel},
        {"mainmenu", {kMenu + "Header/Coins"}, kMenu + "BalancePanel/Close", &SoundManager::cancel},
        {"mainmenu",
         {kMenu + "Header/Settings"},
         kMenu + "SettingsPanel/ControlDialogue/Close",
         &SoundManager::cancel},
        {"mainmenu", {kMenu + "Menu/Garage"}, kMenu + "GaragePanel/Back", &SoundManager::cancel},
        {"mainmenu",
         {kMenu + "Header/RateUs"},
         kMenu + "RateUsPanel/Star4",
         &SoundManager::starClick},
        {"mainmenu",
         {kMenu + "Header/RateUs", kMenu + "RateUsPanel/Star2",
          kMenu + "RateUsPanel/FeedbackButton"},
         kMenu + "RateUsPanel/FeedbackDialogue/Close",
         &SoundManager::cancel},
    };
    Splash::FirstLaunch = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        SceneRegistry scenes;
        RegisterAllScenes(scenes);
        ScriptedAdSdk ads;
        HeadlessGame game(scenes, {.ads = &ads});
        // Marks the first-visit hints as seen before the scene boots, so that they do not come up
        // over the controls to be pressed.
        for (const char* key :
             {"StartBoarding", "StoreBoarding", "MissionsBoarding", "LevelsBoarding"}) {
            game.Prefs().SetInt(key, 1);
        }
        ASSERT_TRUE(game.Boot(c.scene));
        game.StepSeconds(0.5f);
        ControlDriver controls(game.GetEngine());
        for (const std::string& path : c.opening) {
            ASSERT_TRUE(controls.PressAndStep(path, game)) << path;
        }
        // The presses above may have started the same source, and a click still sounding would let
        // the check pass without the control. Stopping it first ties the sound to the last press.
        SoundManager& sound = *SoundManager::instance;
        (sound.*c.cue)->Stop();
        ASSERT_TRUE(controls.PressAndStep(c.control, game));
        EXPECT_TRUE((sound.*c.cue)->IsPlaying());
    }
}

}  // namespace
}  // namespace fw
