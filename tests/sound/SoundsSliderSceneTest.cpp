/*
 * Moves the settings slider in the main menu and checks that the sound effects of four scenes
 * scale in proportion to it. SetSoundsSlider works the control, and EffectVolumes loads a scene,
 * plays the cues and reads the volume of each source. The test records the volumes at full slider
 * as its baseline, so it needs no table of expected loudness, then compares the same sources at a
 * quarter and at zero. The slider's value has to outlive the scene loads in between.
 */
#include <map>
#include <string>

#include "frontend/MenuFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "sound/SoundManager.h"

namespace fw {

namespace {
const std::string kAudio = "Canvas/SafeArea/SettingsPanel/AudioDialogue/";
const char* const kScenes[] = {"mainmenu", "LevelSelection", "VehicleSelection", "gameplay"};
}  // namespace

// The Sounds slider of the main menu's settings, moved as a player would, and every effect of
// every scene afterwards.
class SoundsSliderSceneTest : public MenuFixture {
  protected:
    SoundsSliderSceneTest() { hintsSeen = true; }
    void SetSoundsSlider(float value) {
        // An empty scene name means nothing is loaded yet, so the first call opens the menu and
        // later ones come back to it from the scene checked last.
        if (SceneName().empty()) {
            OpenMenu();
        } else {
            game.GetEngine().LoadScene("mainmenu");
            game.Step(2);
            game.StepSeconds(kSlideIn);
        }
        ASSERT_TRUE(Press(Ui("Header/Settings")));
        ASSERT_TRUE(Press(Ui("SettingsPanel/Tabs/Audio")));
        ASSERT_TRUE(controls.SetSliderAndStep(kAudio + "Sfx", value, game));
    }

    // Every effect of the scene, by name, at the volume it plays with: each cue is played.
    std::map<std::string, float> EffectVolumes(const char* scene) {
        game.GetEngine().LoadScene(scene);
        game.Step(2);
        EXPECT_EQ(SceneName(), scene);
        SoundManager& sound = *SoundManager::instance;
        // The cues all run before a source is read, so each source must still be playing when the
        // loop below reaches it.
        for (void (SoundManager::*cue)() :
             {&SoundManager::OkSound, &SoundManager::CancelSound, &SoundManager::Selected,
              &SoundManager::LangSelected, &SoundManager::StarClicked, &SoundManager::SkinSelected,
              &SoundManager::MissionCompleted, &SoundManager::MissionFailedSound,
              &SoundManager::ObjectiveCompleted, &SoundManager::ReviveSound,
              &SoundManager::LoanPaid, &SoundManager::VehicleON, &SoundManager::VehicleOFF,
              &SoundManager::HarvesterSoundOn, &SoundManager::CoinsReceived, &SoundManager::NoCoins,
              &SoundManager::LoanReceived, &SoundManager::TimerCountdownStart,
              &SoundManager::GrainSoundOn}) {
            (sound.*cue)();
        }
        std::map<std::string, float> volumes;
        for (const GameObject* source : game.Find("SoundManager")->Children()) {
            if (source->Name() != "audioSource") {
                EXPECT_TRUE(source->GetComponent<AudioSource>()->IsPlaying()) << source->Name();
                volumes[source->Name()] = source->GetComponent<AudioSource>()->EffectiveVolume();
            }
        }
        // The farm's ambience and the running engine play in play only.
        EXPECT_EQ(volumes.size(), std::string(scene) == "gameplay" ? 21u : 19u);
        return volumes;
    }
};

TEST_F(SoundsSliderSceneTest, EveryEffectOfEverySceneFollowsTheSoundsSlider) {
    std::map<std::string, std::map<std::string, float>> full;
    SetSoundsSlider(1.0f);
    for (const char* scene : kScenes) {
        full[scene] = EffectVolumes(scene);
    }
    for (const float slider : {0.25f, 0.0f}) {
        SetSoundsSlider(slider);
        for (const char* scene : kScenes) {
            for (const auto& [name, volume] : EffectVolumes(scene)) {
                SCOPED_TRACE(std::string(scene) + " " + name + " at " + std::to_string(slider));
                // Without this check a source that is silent even at full slider would pass the
                // next line as 0 equals 0.
                EXPECT_GT(full[scene][name], 0.0f);
                // A source at 0.8 on full slider must read 0.2 at a quarter and 0 at zero.
                EXPECT_FLOAT_EQ(volume, slider * full[scene][name]);
            }
        }
    }
}

}  // namespace fw
