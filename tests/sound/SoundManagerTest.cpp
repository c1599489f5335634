/*
 * Runs a sound manager inside a small headless scene and checks volumes, stored preferences,
 * labels, pausing and restarts. The fixture sets up the screen and audio system first; a test may
 * then write preferences or pause the audio, and calls Boot, which builds the scene, picks up the
 * manager and runs one frame. After that, tests act through slider input or the manager's own
 * methods and read back the sources, labels and preferences. Frames last 1/64 second, so expected
 * times are frame counts over 64. A bare manager and the percentage formatting are tested without
 * the fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "play/ControlDriver.h"
#include "play/HeadlessGame.h"
#include "scenes/SoundRig.h"
#include "sound/SoundManager.h"
#include "state/StringData.h"

namespace fw {
namespace {

// These paths are made of the object names given in Build, so a renamed box has to be renamed here
// too.
constexpr const char* kMusicSlider = "Canvas/MusicSlider";
constexpr const char* kSfxSlider = "Canvas/SFXSlider";
constexpr const char* kMusicLabel = "Canvas/MusicPercentageText";
constexpr const char* kSfxLabel = "Canvas/SFXPercentageText";
// Differs from the effects slider's default, so that applying the default by mistake shows.
constexpr float kSceneEffectsVolume = 0.9f;

// Stands in for the main menu's controller, which lays out the settings on its first frame.
class MenuOpener : public Behaviour {
  public:
    // Needs the manager's instance to be set already. Build creates the sound rig before this
    // object.
    void Start() override { SoundManager::instance->AppliedVolumeUI(); }
};

// A small settings screen: the sound rig, the key catalogue, two sliders and their labels on a
// 1920x1080 canvas whose units are pixels.
class SoundManagerTest : public ::testing::Test {
  protected:
    // The screen matches the canvas's reference resolution, so drag distances in pixels equal
    // canvas units. The audio system is fetched here, ahead of Boot, because a test may want to
    // pause it before the scene exists.
    SoundManagerTest() {
        game.Device().SetScreenSize({1920, 1080});
        Engine& engine = game.GetEngine();
        audio = engine.System<AudioSystem>();
        // Added just when the engine has none yet, so that audio is valid in every test.
        if (!audio) {
            audio = &engine.AddSystem(std::make_unique<AudioSystem>(engine));
        }
    }

    // mainMenu: whether the scene's menu lays out the settings on its first frame.
    void Boot(bool mainMenu) {
        // The flag is captured by value because the builder outlives this call: loading "sound"
        // again later runs it once more with the same choice.
        scenes.Register("sound", [mainMenu](Scene& scene) { Build(scene, mainMenu); });
        ASSERT_TRUE(game.Boot("sound"));
        // Points to the manager of the scene booted here. Once a test loads another scene it must
        // go through SoundManager::instance instead.
        manager = SoundManager::instance;
        ASSERT_NE(manager, nullptr);
        // Gives first-frame work, such as the menu's layout of the settings, its turn before the
        // test looks.
        game.Step();
    }

    // Static, since the registered builder holds no fixture. Everything it needs comes in as
    // arguments.
    static void Build(Scene& scene, bool mainMenu) {
        scene.CreateObject("StringData").AddComponent<StringData>();
        GameObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<Canvas>().referenceResolution = {1920.0f, 1080.0f};
        SoundRig::Settings settings;
        // The sliders span x from 100 to 1100 and the labels start at 1200; the rows at 700 and
        // 500 are 40 high. Nothing overlaps, so a drag on one slider cannot land on another
        // control.
        settings.musicSlider = &Box(scene, canvas, "MusicSlider", 700).AddComponent<Slider>();
        settings.musicPercentageText =
            &Box(scene, canvas, "MusicPercentageText", 700, 1200).AddComponent<Text>();
        settings.sfxSlider = &Box(scene, canvas, "SFXSlider", 500).AddComponent<Slider>();
        settings.sfxPercentageText =
            &Box(scene, canvas, "SFXPercentageText", 500, 1200).AddComponent<Text>();
        SoundManager& sound = SoundRig::Build(scene, settings);
        // Done after the rig is built, so this volume replaces whatever the rig gave these
        // sources.
        for (AudioSource* source : Effects(sound)) {
            source->SetVolume(kSceneEffectsVolume);
        }
        // Without this object nothing in the scene calls AppliedVolumeUI, which is how the tests
        // outside the main menu are set up.
        if (mainMenu) {
            scene.CreateObject("MainManager").AddComponent<MenuOpener>();
        }
    }

    // A 1000x40 strip from x = left at height y.
    static GameObject& Box(Scene& scene, GameObject& parent, const char* name, float y,
                           float left = 100.0f) {
        // With both anchors and the pivot at zero, anchoredPosition is the box's own corner and
        // sizeDelta its full size.
        GameObject& box = scene.CreateObject(name, &parent);
        auto& rect = box.AddComponent<RectTransform>();
        rect.SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
        rect.pivot = glm::vec2(0.0f);
        rect.anchoredPosition = {left, y};
        rect.sizeDelta = {1000.0f, 40.0f};
        return box;
    }

    // The seven sources that the main menu sets directly to the stored effects volume. Build also
    // uses this list to give them their scene volume.
    static std::vector<AudioSource*> Effects(const SoundManager& sound) {
        return {sound.okSound,  sound.cancel,    sound.coinsReceived, sound.selected,
                sound.loanPaid, sound.starClick, sound.skinSelect};
    }
    // Every source but the music.
    static std::vector<AudioSource*> AllEffects(const SoundManager& sound) {
        // The seven above and twelve more. A new effect source has to be added here to be covered
        // by the volume tests.
        std::vector<AudioSource*> all = Effects(sound);
        all.insert(all.end(), {sound.langSelect, sound.grainSound, sound.vehicleON,
                               sound.vehicleOFF, sound.cropCuttingSound, sound.timerCountdown,
                               sound.missionCompleted, sound.objectiveCompleted, sound.failedSound,
                               sound.loanReceived, sound.reviveSound, sound.noCoinsTune});
        return all;
    }
    // at() throws for a source with no recorded level, so a forgotten one fails the test and does
    // not pass as zero.
    float Level(const AudioSource* source) const { return manager->effectLevels.at(source); }

    // Tells a key that was not written from one that holds zero, which the value alone may not
    // show.
    bool Stored(const char* key) { return game.Prefs().HasKey(key); }
    float StoredFloat(const char* key) { return game.Prefs().GetFloat(key); }
    // Both lookups are dereferenced unchecked, so these are for use after Boot.
    Slider& MusicSlider() { return *game.Find(kMusicSlider)->GetComponent<Slider>(); }
    Slider& SfxSlider() { return *game.Find(kSfxSlider)->GetComponent<Slider>(); }

    // The order matters: the game is built from the scenes and the driver from the game's engine.
    // Destruction runs the other way, so each goes before what it refers to.
    SceneRegistry scenes;
    HeadlessGame game{scenes};
    ControlDriver driver{game.GetEngine()};
    AudioSystem* audio = nullptr;
    SoundManager* manager = nullptr;
};

TEST_F(SoundManagerTest, FirstRunShowsTheDefaultsAndStoresNothing) {
    // Set before Boot, so that the check below shows the new scene lifting a pause it inherited.
    audio->SetPaused(true);  // left on by the scene before
    Boot(true);
    EXPECT_FALSE(audio->Paused());
    EXPECT_FLOAT_EQ(manager->audioSource->Volume(), manager->defaultMusicVolume);
    EXPECT_TRUE(manager->audioSource->IsAudible());
    EXPECT_FLOAT_EQ(driver.SliderValue(kMusicSlider), manager->defaultMusicVolume);
    EXPECT_FLOAT_EQ(driver.SliderValue(kSfxSlider), manager->defaultSfxVolume);
    EXPECT_EQ(driver.Text(kMusicLabel), SoundManager::ShortPercentage(manager->defaultMusicVolume));
    EXPECT_EQ(driver.Text(kSfxLabel), SoundManager::ShortPercentage(manager->defaultSfxVolume));
    // Showing the default on the slider must not apply it: the sources still have the volume the
    // scene gave them.
    for (const AudioSource* source : Effects(*manager)) {
        EXPECT_FLOAT_EQ(source->Volume(), kSceneEffectsVolume) << source->Owner().Name();
    }
    // Laying out the sliders sets their values, and that must not count as the player choosing a
    // volume.
    EXPECT_FALSE(Stored("MusicVolume"));
    EXPECT_FALSE(Stored("SFXVolume"));
}

TEST_F(SoundManagerTest, MusicSliderAtZeroSwitchesTheMusicOffAndRaisedSwitchesItBackOn) {
    Boot(true);
    // Pressed at its middle and dragged well past the left end.
    ASSERT_TRUE(driver.DragAndStep(kMusicSlider, {-800.0f, 0.0f}, 4, game));
    // The drag starts at x = 600 and ends at -200, well left of the slider's start at 100, so the
    // value is clamped to zero.
    EXPECT_FLOAT_EQ(MusicSlider().Value(), 0.0f);
    EXPECT_EQ(driver.Text(kMusicLabel), "0%");
    ASSERT_TRUE(Stored("MusicVolume"));
    EXPECT_FLOAT_EQ(StoredFloat("MusicVolume"), 0.0f);
    // Zero does more than mute: the source is disabled and its playback ends.
    EXPECT_FALSE(manager->audioSource->Enabled());
    EXPECT_FALSE(manager->audioSource->IsPlaying());

    ASSERT_TRUE(driver.SetSliderAndStep(kMusicSlider, 0.75f, game));
    EXPECT_EQ(driver.Text(kMusicLabel), "75%");
    EXPECT_NEAR(StoredFloat("MusicVolume"), 0.75f, 1e-3f);
    // Raising the level has to enable the source and also start it again, since switching off
    // stopped it.
    EXPECT_TRUE(manager->audioSource->Enabled());
    EXPECT_TRUE(manager->audioSource->IsAudible());

    // A level that rounds to no percent at all counts as off, though it is stored as it is.
    MusicSlider().SetValue(0.004f);
    // No frame is stepped here, so the label, the stored value and the source must all change
    // within SetValue. 0.004 is 0.4 percent, which rounds to 0.
    EXPECT_EQ(driver.Text(kMusicLabel), "0%");
    EXPECT_FLOAT_EQ(StoredFloat("MusicVolume"), 0.004f);
    EXPECT_FALSE(manager->audioSource->Enabled());
}

TEST_F(SoundManagerTest, EffectsSliderAtZeroSilencesEveryEffectButLeavesTheGroupOn) {
    Boot(true);
    ASSERT_TRUE(driver.DragAndStep(kSfxSlider, {-800.0f, 0.0f}, 4, game));
    EXPECT_EQ(driver.Text(kSfxLabel), "0%");
    ASSERT_TRUE(Stored("SFXVolume"));
    EXPECT_FLOAT_EQ(StoredFloat("SFXVolume"), 0.0f);
    for (const AudioSource* source : Effects(*manager)) {
        EXPECT_FLOAT_EQ(source->Volume(), 0.0f) << source->Owner().Name();
        // Unlike the music, effects are silenced by volume alone and stay enabled, so a later
        // raise needs no restart.
        EXPECT_TRUE(source->Enabled()) << source->Owner().Name();
    }
    // Repeats the check over the wider list, including looping and vehicle sounds.
    for (const AudioSource* source : AllEffects(*manager)) {
        EXPECT_FLOAT_EQ(source->Volume(), 0.0f) << source->Owner().Name();
    }
    // The two sliders are independent: moving this one neither mutes the music nor stores a music
    // volume.
    EXPECT_GT(manager->audioSource->Volume(), 0.0f);
    EXPECT_FALSE(Stored("MusicVolume"));
}

TEST_F(SoundManagerTest, StoredVolumesLabelShortOnOpeningAndLongOnceTheSliderMoves) {
    // Written before Boot because the manager reads the preferences as the scene starts.
    game.Prefs().SetFloat("MusicVolume", 0.3f);
    game.Prefs().SetFloat("SFXVolume", 0.05f);
    Boot(true);
    EXPECT_FLOAT_EQ(manager->audioSource->Volume(), 0.3f);
    EXPECT_FLOAT_EQ(MusicSlider().Value(), 0.3f);
    EXPECT_EQ(driver.Text(kMusicLabel), "30%");
    EXPECT_FLOAT_EQ(SfxSlider().Value(), 0.05f);
    EXPECT_EQ(driver.Text(kSfxLabel), "5%");
    // In the main menu all seven effects sources carry the stored volume.
    for (const AudioSource* source : Effects(*manager)) {
        EXPECT_FLOAT_EQ(source->Volume(), 0.05f) << source->Owner().Name();
    }

    // Moving to 50% first makes the return to 5% a real change. The same value then reads "05%"
    // where opening the screen showed "5%".
    ASSERT_TRUE(driver.SetSliderAndStep(kSfxSlider, 0.5f, game));
    EXPECT_EQ(driver.Text(kSfxLabel), "50%");
    ASSERT_TRUE(driver.SetSliderAndStep(kSfxSlider, 0.05f, game));
    EXPECT_EQ(driver.Text(kSfxLabel), "05%");
    EXPECT_NEAR(StoredFloat("SFXVolume"), 0.05f, 1e-3f);
}

TEST_F(SoundManagerTest, OutsideTheMainMenuEveryEffectTakesTheStoredVolumeAtItsLevel) {
    game.Prefs().SetFloat("MusicVolume", 0.3f);
    game.Prefs().SetFloat("SFXVolume", 0.4f);
    Boot(false);
    EXPECT_FLOAT_EQ(manager->audioSource->Volume(), 0.3f);
    for (const AudioSource* source : Effects(*manager)) {
        // Together with the loop below this means the seven have a level of 1, and the scene's 0.9
        // does not scale them.
        EXPECT_FLOAT_EQ(source->Volume(), 0.4f) << source->Owner().Name();
    }
    for (const AudioSource* source : AllEffects(*manager)) {
        // A source's level is its share of the effects volume: at a level of 0.5 it would play at
        // 0.2.
        EXPECT_FLOAT_EQ(source->Volume(), 0.4f * Level(source)) << source->Owner().Name();
    }
}

// Three groups are followed through one pause: a vehicle sound already running, a cue started
// during the pause, and four sources that keep sounding.
TEST_F(SoundManagerTest, PauseHoldsBackNewCuesWhileTheMarkedSourcesPlayOn) {
    Boot(false);
    manager->VehicleON();
    manager->TimerCountdownStart();
    manager->HarvesterSoundOn();
    manager->GrainSoundOn();
    // Lets the sounds run for a frame, so that the engine has a position to be held at.
    game.Step();
    manager->VehicleSoundOff();
    const float engineAt = manager->vehicleON->Time();
    // Started after the pause began, so it should wait at its first sample.
    manager->MissionFailedSound();
    game.Step(8);

    // A held source still reports that it is playing; IsHeld and a time that stands still show the
    // pause.
    EXPECT_TRUE(manager->failedSound->IsPlaying());
    EXPECT_TRUE(manager->failedSound->IsHeld());
    EXPECT_EQ(manager->failedSound->Time(), 0.0f);
    EXPECT_TRUE(manager->vehicleON->IsHeld());
    EXPECT_EQ(manager->vehicleON->Time(), engineAt);
    for (const AudioSource* source : {manager->audioSource, manager->timerCountdown,
                                      manager->cropCuttingSound, manager->grainSound}) {
        EXPECT_TRUE(source->IsAudible()) << source->Owner().Name();
    }

    manager->VehicleSoundOn();
    game.Step(4);
    EXPECT_TRUE(manager->failedSound->IsAudible());
    // Four frames of 1/64 second, counted from the end of the pause: the eight paused frames add
    // nothing.
    EXPECT_FLOAT_EQ(manager->failedSound->Time(), 4.0f / 64.0f);
    EXPECT_GT(manager->vehicleON->Time(), engineAt);
}

TEST_F(SoundManagerTest, WorkingSoundsRestartWhenPlayedAgainAndSwitchOffWhenStopped) {
    Boot(false);
    EXPECT_FALSE(manager->grainSound->Enabled());
    manager->GrainSoundOn();
    game.Step(16);
    // Kept to show that the second start below gets a new voice and is not the old one carrying
    // on.
    const auto firstVoice = manager->grainSound->VoiceId();
    // Sixteen frames of 1/64 second.
    EXPECT_FLOAT_EQ(manager->grainSound->Time(), 0.25f);

    manager->GrainSoundOn();
    // Read before another frame runs, so the restart takes effect inside the call.
    EXPECT_EQ(manager->grainSound->Time(), 0.0f);
    EXPECT_NE(manager->grainSound->VoiceId(), firstVoice);
    // Two more seconds.
    game.Step(128);
    EXPECT_TRUE(manager->grainSound->IsPlaying());  // it loops

    // Stopping also disables the source, the state it was in before its first use.
    manager->GrainSoundOff();
    EXPECT_FALSE(manager->grainSound->IsPlaying());
    EXPECT_FALSE(manager->grainSound->Enabled());
    manager->HarvesterSoundOn();
    EXPECT_TRUE(manager->cropCuttingSound->Enabled());
    manager->HarvesterSoundOff();
    EXPECT_FALSE(manager->cropCuttingSound->Enabled());
}

TEST_F(SoundManagerTest, MusicLevelsAroundPlayAreNotStored) {
    Boot(false);
    manager->DecreaseBackMusicVolume();
    // Set outright, without regard to the stored or default volume.
    EXPECT_FLOAT_EQ(manager->audioSource->Volume(), 0.01f);
    manager->BackgroundMusicOff();
    EXPECT_FLOAT_EQ(manager->audioSource->Volume(), 0.0f);
    // Here zero is a volume and no more; it does not disable the source as the slider at zero
    // does.
    EXPECT_TRUE(manager->audioSource->Enabled());
    EXPECT_FALSE(Stored("MusicVolume"));
}

TEST_F(SoundManagerTest, StopAudioSourceSwitchesOffHalfASecondAfterTheClip) {
    Boot(false);
    AudioSource& cue = *manager->okSound;
    manager->OkSound();
    // The routine is started by hand, as the cue's own method does not switch the source off.
    manager->StartRoutine(manager->StopAudioSource(cue));
    const float wait = cue.Clip()->Length() + 0.5f;
    // One frame short of the wait. For a one-second clip the wait is 1.5 seconds or 96 frames: at
    // frame 95 the source is still on, and two frames later, at 97, it must be off.
    const int framesBefore = static_cast<int>(wait * 64.0f) - 1;
    game.Step(framesBefore);
    EXPECT_TRUE(cue.Enabled());
    game.Step(2);
    EXPECT_FALSE(cue.Enabled());
}

TEST_F(SoundManagerTest, TheNextSceneHasItsOwnManagerAndLiftsThePause) {
    Boot(false);
    // Leaves the audio paused across the scene change; the pause belongs to the audio system,
    // which outlives the scene.
    manager->VehicleSoundOff();
    game.GetEngine().LoadScene("sound");
    game.Step();
    // The pause is still on after the frame that follows the load request, and is lifted during
    // the next one.
    EXPECT_TRUE(audio->Paused());
    game.Step();
    EXPECT_FALSE(audio->Paused());
    const GameObject* rig = game.Find("SoundManager");
    ASSERT_NE(rig, nullptr);
    // The instance must have moved on to the new scene's manager, and the check below shows that
    // its sources are the new scene's as well.
    ASSERT_EQ(SoundManager::instance, rig->GetComponent<SoundManager>());
    EXPECT_EQ(SoundManager::instance->okSound,
              game.Find("SoundManager/okSound")->GetComponent<AudioSource>());
    // The new scene's sources carry no keep-playing marks.
    EXPECT_FALSE(SoundManager::instance->audioSource->ignoreListenerPause);
}

// A manager with nothing assigned: no sources, no settings screen, no catalogue.
TEST(SoundManagerBareTest, EveryOperationToleratesMissingReferences) {
    SceneRegistry scenes;
    scenes.Register("bare", [](Scene& scene) {
        scene.CreateObject("SoundManager").AddComponent<SoundManager>();
    });
    HeadlessGame game(scenes);
    ASSERT_TRUE(game.Boot("bare"));
    game.Step();
    SoundManager& sound = *SoundManager::instance;
    // Pointers to members let one loop run every operation on the same manager, so each also meets
    // the state left by those before it. A new operation without arguments belongs in this list.
    for (void (SoundManager::*operation)() : {&SoundManager::OkSound,
                                              &SoundManager::CancelSound,
                                              &SoundManager::Selected,
                                              &SoundManager::LangSelected,
                                              &SoundManager::StarClicked,
                                              &SoundManager::SkinSelected,
                                              &SoundManager::MissionCompleted,
                                              &SoundManager::MissionFailedSound,
                                              &SoundManager::ObjectiveCompleted,
                                              &SoundManager::ReviveSound,
                                              &SoundManager::LoanPaid,
                                              &SoundManager::VehicleON,
                                              &SoundManager::VehicleOFF,
                                              &SoundManager::HarvesterSoundOn,
                                              &SoundManager::HarvesterSoundOff,
                                              &SoundManager::CoinsReceived,
                                              &SoundManager::NoCoins,
                                              &SoundManager::LoanReceived,
                                              &SoundManager::TimerCountdownStart,
                                              &SoundManager::TimerCountdownStop,
                                              &SoundManager::GrainSoundOn,
                                              &SoundManager::GrainSoundOff,
                                              &SoundManager::DecreaseBackMusicVolume,
                                              &SoundManager::BackgroundMusicOff,
                                              &SoundManager::VehicleSoundOff,
                                              &SoundManager::VehicleSoundOn,
                                              &SoundManager::CheckAppliedVolume,
                                              &SoundManager::AppliedVolumeUI,
                                              &SoundManager::ChangeMusicVolume,
                                              &SoundManager::ChangeSFXVolume}) {
        (sound.*operation)();
    }
    // Runs one more frame, so that anything an operation put off also meets the missing
    // references.
    game.Step();
    // With no slider to read, the two change operations must not write a made-up volume.
    EXPECT_FALSE(game.Prefs().HasKey("MusicVolume"));
    EXPECT_FALSE(game.Prefs().HasKey("SFXVolume"));
}

// The long form has at least two digits, the short form no leading zero.
struct PercentageCase {
    float value;
    const char* longForm;
    const char* shortForm;
};

class PercentageTest : public ::testing::TestWithParam<PercentageCase> {};

// Both formatters are static, so no scene or manager is needed.
TEST_P(PercentageTest, FormatsLongAndShort) {
    EXPECT_EQ(SoundManager::LongPercentage(GetParam().value), GetParam().longForm);
    EXPECT_EQ(SoundManager::ShortPercentage(GetParam().value), GetParam().shortForm);
}

// The values sit around the rounding points: 9.4 goes down to 9, 9.6 up to 10, and the exact half
// 12.5 up to 13. 99.9 becomes 100, where padding no longer matters.
INSTANTIATE_TEST_SUITE_P(
    Volumes, PercentageTest,
    ::testing::Values(PercentageCase{0.0f, "00%", "0%"}, PercentageCase{0.004f, "00%", "0%"},
                      PercentageCase{0.01f, "01%", "1%"}, PercentageCase{0.05f, "05%", "5%"},
                      PercentageCase{0.094f, "09%", "9%"}, PercentageCase{0.096f, "10%", "10%"},
                      PercentageCase{0.125f, "13%", "13%"}, PercentageCase{0.5f, "50%", "50%"},
                      PercentageCase{0.999f, "100%", "100%"},
                      PercentageCase{1.0f, "100%", "100%"}));

}  // namespace
}  // namespace fw
