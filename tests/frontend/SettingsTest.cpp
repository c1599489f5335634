/*
 * Drives the main menu's settings panel through its own controls on a headless game and checks
 * each choice in three places: what the panel shows, what the preference store holds and what the
 * engine runs with. Stored values go in before the boot, since the scenes read them while
 * starting; a press then goes from the control to the store and the live system. Tests that need
 * several starts build a separate HeadlessGame for each case, so that no stored key or quality
 * level carries over. Some tests call a manager directly to give it values that the buttons
 * cannot.
 */
#include <limits>
#include <string>

#include "frontend/ApplyQuality.h"
#include "frontend/FrameRateSettings.h"
#include "frontend/MainManager.h"
#include "frontend/MenuFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/render/QualitySettings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "sound/SoundManager.h"

namespace fw {

namespace {
// Both prefixes are relative to the safe area, so a path built from them still has to go through
// Ui() before it is pressed or read.
const std::string kSettings = "SettingsPanel/";
const std::string kControl = kSettings + "ControlDialogue/";
}  // namespace

// The settings as a returning player finds them.
class SettingsTest : public MenuFixture {
  protected:
    // Boot reads this flag and writes the hint keys before the test's own presets. A test that
    // wants a new player has to clear it before opening the menu.
    SettingsTest() { hintsSeen = true; }
    // The presets reach the store before the scene boots, and the press comes only after the
    // buttons have slid in. The helper returns void because ASSERT_TRUE can be used only in such a
    // function.
    void OpenSettings(const Presets& stored = {}) {
        OpenMenu(stored);
        ASSERT_TRUE(Press(Ui("Header/Settings")));
    }
    // Looks only at the fixture's own game. A test that builds another HeadlessGame must ask that
    // game's engine instead.
    QualitySettings& Quality() { return *game.GetEngine().System<QualitySettings>(); }
    // Wants the lit form on, the plain form off and the dialogue up, all at once. It does not look
    // at the other dialogues, so a test that needs them hidden checks that itself.
    bool TabShown(const std::string& tab, const std::string& dialogue) {
        return Shown(Ui(kSettings + "Tabs/" + tab + "/Active")) &&
               !Shown(Ui(kSettings + "Tabs/" + tab + "/Deactive")) &&
               Shown(Ui(kSettings + dialogue));
    }
    // The first press opens the list, because the items can be pressed only there. Items count
    // from 0: item 1 is 50 frames a second and item 2 is 60.
    void PickFrameRate(int item) {
        ASSERT_TRUE(Press(Ui(kControl + "FrameRate")));
        ASSERT_TRUE(Press(Ui(kControl + "FrameRate/List/Item " + std::to_string(item))));
    }
    // Works like PickFrameRate, with Auto as item 0, so the fixed levels start at item 1, which is
    // Low.
    void PickGraphics(int item) {
        ASSERT_TRUE(Press(Ui(kControl + "Graphics")));
        ASSERT_TRUE(Press(Ui(kControl + "Graphics/List/Item " + std::to_string(item))));
    }
    // Counts over the whole log of the fixture's game. One pick writes a line for each handler
    // that hears it, so the count tells how many handlers are attached.
    int FrameRateLogs() {
        int count = 0;
        for (const std::string& line : game.App().LogLines()) {
            count += line.starts_with("Frame rate is ") ? 1 : 0;
        }
        return count;
    }
};

TEST_F(SettingsTest, TabsSwitchAndClosingRemembersTheTab) {
    OpenSettings();
    EXPECT_TRUE(TabShown("Controls", "ControlDialogue"));
    ASSERT_TRUE(Press(Ui(kSettings + "Tabs/Audio")));
    EXPECT_TRUE(TabShown("Audio", "AudioDialogue"));
    EXPECT_FALSE(Shown(Ui(kSettings + "ControlDialogue")));
    EXPECT_TRUE(Shown(Ui(kSettings + "Tabs/Controls/Deactive")));
    ASSERT_TRUE(Press(Ui(kSettings + "AudioDialogue/Close")));
    EXPECT_FALSE(Shown(Ui("SettingsPanel")));
    // The scene was not reloaded in between, so this shows that the open tab outlasts closing the
    // panel, not that it is stored.
    ASSERT_TRUE(Press(Ui("Header/Settings")));
    EXPECT_TRUE(TabShown("Audio", "AudioDialogue"));

    // No tab has the index 7. All three dialogues go dark, where keeping the last one open would
    // be the other possible outcome.
    MainManager::shareInstance->OnClickSettingButtons(7);
    for (const char* dialogue : {"ControlDialogue", "AudioDialogue", "AboutUsDialogue"}) {
        EXPECT_FALSE(Shown(Ui(kSettings + dialogue)));
    }
}

TEST_F(SettingsTest, ControlSchemeButtonsStoreAndShowTheScheme) {
    OpenSettings({{"ControlSet", 2}});
    EXPECT_TRUE(Shown(Ui(kControl + "Scheme2/Active")));
    EXPECT_FALSE(Shown(Ui(kControl + "Scheme1/Active")));
    ASSERT_TRUE(Press(Ui(kControl + "Scheme1")));
    EXPECT_EQ(Stored("ControlSet"), 1);
    EXPECT_TRUE(Shown(Ui(kControl + "Scheme1/Active")));
    EXPECT_FALSE(Shown(Ui(kControl + "Scheme1/Deactive")));
    EXPECT_FALSE(Shown(Ui(kControl + "Scheme2/Active")));
    EXPECT_TRUE(Shown(Ui(kControl + "Scheme2/Deactive")));

    // A scheme without a button is still written to the store, but the lit button stays the one
    // from the last press, Scheme1.
    MainManager::shareInstance->OnClickControlsButton(3);
    EXPECT_EQ(Stored("ControlSet"), 3) << "stored as given";
    EXPECT_TRUE(Shown(Ui(kControl + "Scheme1/Active"))) << "no look changes";
}

// The store holds twice the slider's value: 1.5 stored puts the slider at 0.75 and the label at
// 75%. With no key stored the slider starts at 0.7.
TEST_F(SettingsTest, CameraSensitivitySliderLoadsAndStoresThroughTheMultiplier) {
    OpenSettings();
    EXPECT_FLOAT_EQ(controls.SliderValue(Ui(kControl + "Sensitivity")), 0.7f);
    EXPECT_EQ(Text(Ui(kControl + "SensitivityText")), "70%");
    // Placing the slider while loading must not count as a move by the player, or the default
    // would be written into the store.
    EXPECT_FALSE(Has("CameraSensitivity")) << "loading stores nothing";
    ASSERT_TRUE(controls.SetSliderAndStep(Ui(kControl + "Sensitivity"), 0.0f, game));
    game.Step();
    EXPECT_EQ(Text(Ui(kControl + "SensitivityText")), "0%");
    EXPECT_TRUE(Has("CameraSensitivity"));
    EXPECT_FLOAT_EQ(game.Prefs().GetFloat("CameraSensitivity"), 0.0f);

    game.Prefs().SetFloat("CameraSensitivity", 1.5f);
    // Reads the store again into the slider and its label, with no scene load needed.
    MainManager::shareInstance->CheckCameraSentivity();
    EXPECT_FLOAT_EQ(controls.SliderValue(Ui(kControl + "Sensitivity")), 0.75f);
    EXPECT_EQ(Text(Ui(kControl + "SensitivityText")), "75%");
}

// A damaged or hand-edited store can hold any float: what is not a number reads as the key's
// default, and a volume outside 0..1 is held to it, so no label leaves 0..100%.
TEST_F(SettingsTest, StoredFloatsThatAreNotNumbersReadAsTheirDefaults) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    struct Case {
        float stored;
        const char* sfxLabel;
        const char* musicLabel;
        const char* sensitivityLabel;
    };
    // The three values that are not finite give each key's own default, which is why their labels
    // differ. The finite ones are held to the range: 2.5 is over the top even for the sensitivity,
    // where halving leaves 1.25, and -1 falls to 0%.
    const Case cases[] = {
        {kNaN, "80%", "50%", "70%"},       {kInfinity, "80%", "50%", "70%"},
        {-kInfinity, "80%", "50%", "70%"}, {2.5f, "100%", "100%", "100%"},
        {-1.0f, "0%", "0%", "0%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // A new game for each case starts with an empty store. The fixture's Boot fills only its
        // own game, so the hint keys are written by hand here; without them the hints would hold
        // back the press on Settings.
        HeadlessGame run{scenes, {.ads = &ads}};
        for (const auto& [key, value] : HintsSeen()) {
            run.Prefs().SetInt(key, value);
        }
        for (const char* key : {"MusicVolume", "SFXVolume", "CameraSensitivity"}) {
            run.Prefs().SetFloat(key, c.stored);
        }
        ASSERT_TRUE(run.Boot("mainmenu"));
        run.StepSeconds(kSlideIn);
        // The fixture's controls are bound to the fixture's engine, so this game needs a driver of
        // its own.
        ControlDriver driver{run.GetEngine()};
        ASSERT_TRUE(driver.PressAndStep(Ui("Header/Settings"), run));
        const std::string audio = Ui(kSettings + "AudioDialogue/");
        EXPECT_EQ(driver.Text(audio + "MusicText"), c.musicLabel);
        EXPECT_EQ(driver.Text(audio + "SfxText"), c.sfxLabel);
        EXPECT_EQ(driver.Text(Ui(kControl + "SensitivityText")), c.sensitivityLabel);
        for (const char* slider : {"Music", "Sfx"}) {
            const float value = driver.SliderValue(audio + slider);
            // Comparisons with NaN are false, so a slider that took over a stored NaN fails here
            // as well.
            EXPECT_TRUE(value >= 0.0f && value <= 1.0f) << slider << " " << value;
        }
        // The volume of the music source itself is checked too, since a tidy slider and label
        // would not show what is really played.
        const float music = SoundManager::instance->audioSource->Volume();
        EXPECT_TRUE(music >= 0.0f && music <= 1.0f) << music;
    }
}

TEST_F(SettingsTest, SensitivityLabelHasTwoDigitsAndRoundsHalvesUp) {
    // Values under ten percent are padded, as in 07%, but zero stays a single digit: 0.004 is 0.4
    // percent and rounds down to 0%. The half is tested with 0.125 because a float holds it
    // exactly; 12.5 then goes up to 13, where rounding to even would give 12.
    const std::pair<float, const char*> cases[] = {{0.0f, "0%"},  {0.004f, "0%"},  {0.07f, "07%"},
                                                   {0.7f, "70%"}, {0.125f, "13%"}, {1.0f, "100%"}};
    for (const auto& [value, label] : cases) {
        EXPECT_EQ(MainManager::SensitivityLabel(value), label) << value;
    }
}

TEST_F(SettingsTest, FreshInstallRunsAtFortyUntilAFrameRateIsChosen) {
    // Must come before OpenMenu, which writes the hint keys while booting. The hints then do
    // appear and have to be closed before Settings can be pressed.
    hintsSeen = false;
    OpenMenu();
    CloseFirstHints();
    ASSERT_TRUE(Press(Ui("Header/Settings")));
    EXPECT_EQ(Quality().TargetFrameRate(), 40);
    EXPECT_EQ(Quality().VSyncCount(), 0);
    EXPECT_EQ(Text(Ui(kControl + "FrameRate")), "Low");
    // The 40 is only applied, never stored, so the key's absence still marks a player who has not
    // chosen.
    EXPECT_FALSE(Has("frameRateSettings"));
    PickFrameRate(2);
    EXPECT_EQ(Quality().TargetFrameRate(), 60);
    EXPECT_EQ(Stored("frameRateSettings"), 60);
    EXPECT_TRUE(game.App().Logged("Frame rate is 60"));
}

TEST_F(SettingsTest, StoredRateOutsideTheChoicesIsAppliedAndLeavesTheDropdown) {
    // 55 is not in the list, yet the engine runs at it. The dropdown cannot show it and stays on
    // item 0.
    OpenSettings({{"frameRateSettings", 55}});
    EXPECT_EQ(Quality().TargetFrameRate(), 55);
    EXPECT_EQ(controls.DropdownValue(Ui(kControl + "FrameRate")), 0);
    game.Prefs().SetInt("frameRateSettings", 50);
    // With 50 in the store, which the list does offer, the same check moves the dropdown to its
    // item.
    game.Find("Managers")->GetComponent<FrameRateSettings>()->CheckFrameratePrefs();
    EXPECT_EQ(Text(Ui(kControl + "FrameRate")), "Medium");
}

TEST_F(SettingsTest, CheckingTwiceAddsTheHandlerTwice) {
    OpenSettings();
    // The menu's start has already run this check once. After the second run one pick is handled
    // twice: two log lines, but the same rate and the same stored value, since both handlers write
    // 50.
    game.Find("Managers")->GetComponent<FrameRateSettings>()->CheckFrameratePrefs();
    PickFrameRate(1);
    EXPECT_EQ(FrameRateLogs(), 2);
    EXPECT_EQ(Quality().TargetFrameRate(), 50);
    EXPECT_EQ(Stored("frameRateSettings"), 50);
}

TEST_F(SettingsTest, QualityFollowsTheDeviceMemoryOncePerProcess) {
    struct Case {
        int megabytes;
        int level;
        int frameRate;
    };
    // The values sit on both sides of each limit: up to 2200 MB gives level 0, up to 4200 level 1,
    // and more than that level 2. Only the last level raises the rate, from 30 to 45.
    for (const Case c :
         {Case{2200, 0, 30}, Case{2201, 1, 30}, Case{4200, 1, 30}, Case{4201, 2, 45}}) {
        SCOPED_TRACE(c.megabytes);
        HeadlessGame device{scenes};
        // The memory has to be set before the boot, because the level is chosen from it as the
        // first scene starts.
        device.Device().SetMemoryMegabytes(c.megabytes);
        // Start leaves the rate that came with the level. The menu would replace it with the frame
        // rate setting, 40 on a fresh install.
        ASSERT_TRUE(device.Boot("Start"));
        device.Step(2);
        const QualitySettings& quality = *device.GetEngine().System<QualitySettings>();
        EXPECT_EQ(quality.QualityLevel(), c.level);
        EXPECT_EQ(quality.TargetFrameRate(), c.frameRate);
        EXPECT_EQ(quality.VSyncCount(), 0);
        EXPECT_TRUE(quality.Adaptive()) << "the level is only where play starts";
        ASSERT_NE(ApplyQuality::instance, nullptr);
    }
}

TEST_F(SettingsTest, PickingAGraphicsLevelFixesItUntilAutoIsPicked) {
    // 8192 MB is above the highest limit, so Auto means High here and a change to Low can be seen.
    game.Device().SetMemoryMegabytes(8192);
    OpenSettings({{"frameRateSettings", 50}});
    EXPECT_EQ(Text(Ui(kControl + "Graphics/Caption")), "Auto");
    PickGraphics(1);
    EXPECT_EQ(Stored(ApplyQuality::kFixedQualityKey), QualitySettings::Low);
    EXPECT_EQ(Quality().QualityLevel(), QualitySettings::Low);
    EXPECT_FALSE(Quality().Adaptive()) << "the player's choice is not adapted";
    EXPECT_EQ(Quality().TargetFrameRate(), 50) << "the frame rate choice stands";

    PickGraphics(0);
    // Auto is stored by removing the key, not by writing a value for it.
    EXPECT_FALSE(Has(ApplyQuality::kFixedQualityKey));
    EXPECT_EQ(Quality().QualityLevel(), QualitySettings::High) << "the memory's level again";
    EXPECT_TRUE(Quality().Adaptive());
    EXPECT_EQ(Quality().TargetFrameRate(), 50);
}

TEST_F(SettingsTest, AStoredGraphicsLevelHoldsFromTheStart) {
    struct Case {
        Presets stored;
        int level;
        bool adaptive;
        const char* shown;
    };
    // On this much memory both Auto and a fixed High give the same level, so only the adaptive
    // flag and the caption tell them apart. A stored 7 names no level and counts as Auto.
    const Case cases[] = {
        {{}, QualitySettings::High, true, "Auto"},
        {{{ApplyQuality::kFixedQualityKey, 0}}, QualitySettings::Low, false, "Low"},
        {{{ApplyQuality::kFixedQualityKey, 2}}, QualitySettings::High, false, "High"},
        {{{ApplyQuality::kFixedQualityKey, 7}}, QualitySettings::High, true, "Auto"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        HeadlessGame start{scenes, {.ads = &ads}};
        start.Device().SetMemoryMegabytes(8192);
        for (const auto& [key, value] : c.stored) {
            start.Prefs().SetInt(key, value);
        }
        ASSERT_TRUE(start.Boot("mainmenu"));
        start.Step(2);
        const QualitySettings& quality = *start.GetEngine().System<QualitySettings>();
        EXPECT_EQ(quality.QualityLevel(), c.level);
        EXPECT_EQ(quality.Adaptive(), c.adaptive);
        // The caption can be read while the panel is closed. Nothing is pressed in this test, so
        // the hint keys are not needed either.
        EXPECT_EQ(ControlDriver(start.GetEngine()).Text(Ui(kControl + "Graphics/Caption")),
                  c.shown);
    }
}

// Whichever scene the game boots into, the quality is set up as at the start: paced without
// vsync, from the memory's level, adapted unless the player fixed a level.
TEST_F(SettingsTest, EveryBootSetsTheQualityUp) {
    struct Case {
        Presets stored;
        int level;
        bool adaptive;
    };
    const Case cases[] = {
        {{}, QualitySettings::High, true},
        {{{ApplyQuality::kFixedQualityKey, QualitySettings::Low}}, QualitySettings::Low, false},
    };
    // Takes the names from the registry, so a newly registered scene is covered without a change
    // here.
    for (const std::string& name : scenes.Names()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(name + (c.adaptive ? ", adaptive" : ", fixed"));
            HeadlessGame boot{scenes, {.ads = &ads}};
            boot.Device().SetMemoryMegabytes(8192);
            for (const auto& [key, value] : c.stored) {
                boot.Prefs().SetInt(key, value);
            }
            ASSERT_TRUE(boot.Boot(name));
            boot.Step(2);
            const QualitySettings& quality = *boot.GetEngine().System<QualitySettings>();
            EXPECT_EQ(quality.VSyncCount(), 0);
            // Only a positive rate is asked for, as the number depends on the scene: the menu
            // applies its own setting, while Start keeps the level's rate.
            EXPECT_GT(quality.TargetFrameRate(), 0);
            EXPECT_EQ(quality.QualityLevel(), c.level);
            EXPECT_EQ(quality.Adaptive(), c.adaptive);
        }
    }
}

TEST_F(SettingsTest, QualityApplierSurvivesLoadsAndLaterCopiesGo) {
    game.Device().SetMemoryMegabytes(1024);
    Boot("Start");
    ApplyQuality* first = ApplyQuality::instance;
    ASSERT_NE(first, nullptr);
    // The memory grows between the two scenes. If the menu ran the memory rule again, the level
    // would rise from 0 to High.
    game.Device().SetMemoryMegabytes(8192);
    game.GetEngine().LoadScene("mainmenu");
    game.Step(3);
    EXPECT_EQ(ApplyQuality::instance, first);
    EXPECT_EQ(Quality().QualityLevel(), 0) << "the memory rule ran only at the first scene";
    EXPECT_EQ(game.Find("ApplyQuality"), &first->Owner());
}

}  // namespace fw

namespace fw {

// The UI scale is chosen in the controls tab, stored, applied at once to the canvas on screen
// and to the next scene, and lit on its button; a stored value the settings do not offer is
// taken as 100 %.
TEST_F(SettingsTest, UiScaleIsStoredAndAppliedAtOnceToEveryScene) {
    OpenSettings();
    // The factor at 100 % is the yardstick for the rest of the test, so no absolute canvas size is
    // assumed.
    const float before = game.Find("Canvas")->GetComponent<Canvas>()->ScaleFactor();
    EXPECT_TRUE(Shown(Ui(kControl + "UiScale100/Active")));
    ASSERT_TRUE(Press(Ui(kControl + "UiScale150")));
    EXPECT_EQ(Stored("UiScale"), 150);
    EXPECT_TRUE(Shown(Ui(kControl + "UiScale150/Active")));
    EXPECT_FALSE(Shown(Ui(kControl + "UiScale100/Active")));
    // No plain form is drawn over the lit one.
    EXPECT_FALSE(Shown(Ui(kControl + "UiScale150/Deactive")));
    EXPECT_FLOAT_EQ(game.Find("Canvas")->GetComponent<Canvas>()->ScaleFactor(), before * 1.5f);
    // This scene has its own canvas, so the scale must come from the store.
    game.GetEngine().LoadScene("LevelSelection");
    game.Step(2);
    EXPECT_FLOAT_EQ(game.Find("Canvas")->GetComponent<Canvas>()->ScaleFactor(), before * 1.5f);
    // 140 lies between the offered values. The factor returns to exactly the first one, neither
    // 1.4 times it nor the 1.5 from before.
    game.Prefs().SetInt("UiScale", 140);
    game.GetEngine().LoadScene("mainmenu");
    game.Step(2);
    EXPECT_FLOAT_EQ(game.Find("Canvas")->GetComponent<Canvas>()->ScaleFactor(), before);
}

TEST_F(SettingsTest, RelaxedClockAndGhostRunSwitchAndAreStoredAtOnce) {
    OpenSettings();
    EXPECT_EQ(Text(Ui(kControl + "RelaxedMode/Text")), "Relaxed: OFF");
    EXPECT_EQ(Text(Ui(kControl + "GhostRun/Text")), "Ghost: ON") << "the ghost drives by default";
    // The two switches have opposite defaults, and showing a default writes nothing.
    EXPECT_FALSE(Has("RelaxedMode"));
    ASSERT_TRUE(Press(Ui(kControl + "RelaxedMode")));
    EXPECT_EQ(Text(Ui(kControl + "RelaxedMode/Text")), "Relaxed: ON");
    EXPECT_EQ(Stored("RelaxedMode"), 1);
    ASSERT_TRUE(Press(Ui(kControl + "GhostRun")));
    EXPECT_EQ(Text(Ui(kControl + "GhostRun/Text")), "Ghost: OFF");
    // Makes sure that the 0 read next was really written. The ghost is on by default, so a missing
    // key would mean ON.
    ASSERT_TRUE(Has("GhostRun"));
    EXPECT_EQ(Stored("GhostRun"), 0);
    ASSERT_TRUE(Press(Ui(kControl + "RelaxedMode")));
    EXPECT_EQ(Stored("RelaxedMode"), 0);
}

}  // namespace fw
