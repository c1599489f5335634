/*
 * Plays the hint cards inside the real scenes: the main menu, the level selection and the play.
 * Tests press, tap, drag or hold controls by their object path, then check which card and which
 * overlay is active. A stored "...Boarding" key marks a chain of hints as seen, so tests preset
 * such keys to start at the chain they are about. The two tests over screen shapes boot a phone of
 * their own for each shape, because size, insets, density and scale have to be in place before the
 * scene loads.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/MenuFixture.h"
#include "gameplay/FieldDriver.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/LayoutRules.h"
#include "platform/ui/RectTransform.h"

namespace fw {
namespace {

// Takes the bare object name, so Hint("StartHint") gives "HintCanvas/StartHint". The canvas
// belongs to the hints alone; the controls they light sit under "Canvas".
std::string Hint(const std::string& name) {
    return "HintCanvas/" + name;
}
// Builds on Hint: Ok("StartHint") gives "HintCanvas/StartHint/Card/OK", so every card is expected
// to keep its button at the same place below it.
std::string Ok(const std::string& name) {
    return Hint(name) + "/Card/OK";
}
const std::string kFade = Hint("ScreenFade");

// The key is down for one whole step and up for the next. Without the second half it would still
// be held at the following tap, and that tap would bring no new press.
void TapEnter(HeadlessGame& game) {
    Input& input = game.GetEngine().GetInput();
    input.SetKey(Key::Enter, true);
    game.Step();
    input.SetKey(Key::Enter, false);
    game.Step();
}

// More than the rounding of a placement apart.
bool Overlap(const Rect& a, const Rect& b) {
    // Both axes must exceed half a unit, so a long thin sliver counts as apart: a shared strip 0.3
    // wide and 200 high gives false, one 2 wide and 200 high gives true.
    const Rect both = a.Intersect(b);
    return both.size.x > 0.5f && both.size.y > 0.5f;
}

using MenuHints = MenuFixture;

// The key is checked while the card is still up: opening the hint stores it, not closing it. A
// player who leaves without pressing OK has therefore seen the hint too.
TEST_F(MenuHints, StartHintLeadsToTheStoreHintOnceAndNeverAgain) {
    OpenMenu();
    EXPECT_TRUE(Shown(kFade));
    EXPECT_TRUE(Shown(Hint("StartHint")));
    EXPECT_TRUE(Has("StartBoarding"));
    ASSERT_TRUE(Press(Ok("StartHint")));
    EXPECT_FALSE(Shown(Hint("StartHint")));
    EXPECT_TRUE(Shown(Hint("StoreHint")));
    EXPECT_TRUE(Shown(kFade));
    ASSERT_TRUE(Press(Ok("StoreHint")));
    EXPECT_FALSE(Shown(Hint("StoreHint")));
    EXPECT_FALSE(Shown(kFade));

    // Reloads the scene within the same game, so the stored key survives. The wait for the
    // slide-in gives a hint that opens late the time to appear before its absence is checked.
    game.GetEngine().LoadScene("mainmenu");
    game.Step(2);
    game.StepSeconds(kSlideIn);
    EXPECT_FALSE(Shown(Hint("StartHint")));
    EXPECT_FALSE(Shown(Hint("StoreHint")));
    EXPECT_FALSE(Shown(kFade));
}

// At a keyboard Enter is each hint's OK, in the menu as in the play.
TEST_F(MenuHints, EnterClosesEachHintInTurn) {
    OpenMenu();
    for (const char* hint : {"StartHint", "StoreHint"}) {
        // On the second pass this also proves that one tap closes one card. If the same Enter
        // press ran on into the store hint, that card would be gone already and the test would
        // stop here.
        ASSERT_TRUE(Shown(Hint(hint))) << hint;
        TapEnter(game);
        EXPECT_FALSE(Shown(Hint(hint))) << hint;
    }
    EXPECT_FALSE(Shown(kFade));
    EXPECT_FALSE(Shown("Canvas/LoadingPanel")) << "Enter pressed only the hint's OK";
}

// PLAY is the control the start hint lights, so it works without the card being closed first. The
// loading panel is the sign that the press took effect.
TEST_F(MenuHints, TheMenuStaysPlayableUnderTheStartHint) {
    OpenMenu();
    ASSERT_TRUE(Shown(Hint("StartHint")));
    ASSERT_TRUE(Press(Ui("Menu/Play")));
    EXPECT_TRUE(Shown("Canvas/LoadingPanel"));
}

TEST_F(MenuHints, CoinsButtonAsksForTheCoinsHintAndBuyingCoinsLiftsTheOverlay) {
    // The preset key keeps the start hint shut, so the overlay is down at first and its later
    // appearance can come from the coins button alone.
    OpenMenu({{"StartBoarding", 1}});
    EXPECT_FALSE(Shown(kFade));
    ASSERT_TRUE(Press(Ui("Header/Coins")));
    EXPECT_TRUE(Shown(Hint("CoinsHint")));
    EXPECT_TRUE(Shown(kFade));
    // The coins hint is stored under "StoreBoarding", although another card is named StoreHint.
    // That one belongs to the start hint's chain and is covered by "StartBoarding".
    EXPECT_TRUE(Has("StoreBoarding"));
    // + is lit: pressing it follows the hint.
    ASSERT_TRUE(Press(Ui("Header/Plus")));
    EXPECT_TRUE(Shown(Ui("BuyCoinsPanel")));
    EXPECT_FALSE(Shown(kFade));
    EXPECT_FALSE(Shown(Hint("CoinsHint")));

    // The same button pressed again finds the key stored, so neither card nor overlay returns.
    ASSERT_TRUE(Press(Ui("Header/Coins")));
    EXPECT_FALSE(Shown(Hint("CoinsHint")));
    EXPECT_FALSE(Shown(kFade));
}

TEST_F(MenuHints, UnderTheStartHintOnlyItsOkAndPlayTakePresses) {
    OpenMenu();
    ASSERT_TRUE(Shown(Hint("StartHint")));
    // Each row pairs a control with the panel it would open; both go through Ui. Lifting the hold
    // on one of these controls while the start hint is up shows as its panel becoming active.
    const struct {
        const char* control;
        const char* panel;
    } heldBack[] = {
        {"Header/Settings", "SettingsPanel"}, {"Header/RateUs", "RateUsPanel"},
        {"Header/Coins", "BalancePanel"},     {"Header/Plus", "BuyCoinsPanel"},
        {"Header/Xp", "ConvertXpPanel"},      {"Menu/Garage", "GaragePanel"},
    };
    for (const auto& c : heldBack) {
        // Press succeeds although the control is held back, so its result tells only that the
        // press was made. The panel staying shut is what proves the hold.
        ASSERT_TRUE(Press(Ui(c.control))) << c.control;
        EXPECT_FALSE(Shown(Ui(c.panel))) << c.control;
    }
    EXPECT_TRUE(Shown(Hint("StartHint")));
    // Pressing PLAY follows the hint: the chain ends with it.
    ASSERT_TRUE(Press(Ui("Menu/Play")));
    // Leaving by PLAY differs from leaving by OK: OK would bring the store hint next, while here
    // the chain stops and the overlay goes with it.
    EXPECT_FALSE(Shown(Hint("StartHint")));
    EXPECT_FALSE(Shown(Hint("StoreHint")));
    EXPECT_FALSE(Shown(kFade));
}

// Each hint of the menu on phones of every shape: its card lies inside the area the layout may
// use and clear of the lit control and of what the player should read first (the start hint
// leaves the title and greeting readable), the darkening leaves the control uncovered, and a
// press on the control reaches it.
TEST_F(MenuHints, EachHintLightsItsControlAndSitsBesideItOnEveryShape) {
    // Rows may leave out the last two fields, which then take their defaults: no banner and 160
    // dpi.
    struct Shape {
        glm::ivec2 screen;
        glm::vec4 insets;
        int uiScale;
        bool banner = false;  // a sticky banner shows over the top of the screen
        float dpi = 160.0f;
    };
    // The three rows with a banner also set a density, which makes them screens of similar real
    // width: 1600 / 270 and 2400 / 405 are both about 5.9 inches, 3200 / 563 about 5.7. Pixel
    // counts alone would make them look very different.
    const Shape shapes[] = {{{1280, 720}, {0, 0, 0, 0}, 100},
                            {{1024, 768}, {0, 0, 0, 0}, 150},
                            {{2400, 1080}, {120, 0, 0, 0}, 100},
                            {{2400, 1080}, {0, 0, 120, 0}, 150},
                            {{2960, 1440}, {40, 40, 40, 40}, 150},
                            {{2560, 1080}, {0, 0, 0, 0}, 100},
                            {{1600, 720}, {64, 0, 12, 0}, 100, true, 270},
                            {{2400, 1080}, {96, 0, 28, 40}, 100, true, 405},
                            {{3200, 1440}, {110, 0, 35, 52}, 100, true, 563}};
    // "lit" and "kept" are passed through Ui, but "opener" is pressed as it stands and so holds
    // the full path. A null opener means the hint comes up by itself after boot. The presets bring
    // each row to its hint: the store hint is reached through the start hint's OK, the coins hint
    // needs the start hint out of the way.
    const struct {
        const char* hint;
        const char* lit;
        Presets stored;
        const char* opener;
        std::vector<const char*> kept;
    } hints[] = {
        {"StartHint", "Menu/Play", {}, nullptr, {"Menu/Masthead/Title", "Menu/Masthead/Welcome"}},
        {"StoreHint", "Menu/Garage", {}, "HintCanvas/StartHint/Card/OK", {}},
        {"CoinsHint", "Header/Plus", {{"StartBoarding", 1}}, "Canvas/SafeArea/Header/Coins", {}}};
    for (const Shape& shape : shapes) {
        for (const auto& h : hints) {
            SCOPED_TRACE(testing::Message() << h.hint << " at " << shape.screen.x << "x"
                                            << shape.screen.y << " " << shape.uiScale << "%");
            // Set on every pass because the fixture's ad object is shared by all these phones; a
            // banner setting from one shape would otherwise carry over to the next.
            ads.SetAutoFill(shape.banner);
            HeadlessGame phone{scenes, {.ads = &ads}};
            ControlDriver driver{phone.GetEngine()};
            // Everything about the device and the stored scale is set before Boot, so the scene is
            // laid out for this shape from its first frame.
            phone.Device().SetScreenSize(shape.screen);
            phone.Device().SetSafeInsets(shape.insets);
            phone.Device().SetDpi(shape.dpi);
            phone.Prefs().SetInt("UiScale", shape.uiScale);
            for (const auto& [key, value] : h.stored) {
                phone.Prefs().SetInt(key, value);
            }
            ASSERT_TRUE(phone.Boot("mainmenu"));
            // The menu slides in, so its controls are measured after a second, once they have come
            // to rest. The extra step after the opener likewise lets the new card be laid out.
            phone.StepSeconds(1.0f);
            if (h.opener) {
                ASSERT_TRUE(driver.PressAndStep(h.opener, phone));
                phone.Step();
            }
            ASSERT_TRUE(phone.IsActive(Hint(h.hint)));
            Engine& engine = phone.GetEngine();
            // The frames are read through dereferenced Find results, so each path in the table has
            // to exist in the scene; renaming a menu object means changing its row here.
            const Rect lit = RectTransform::FrameOf(*phone.Find(Ui(h.lit))).rect;
            const Rect card = RectTransform::FrameOf(*phone.Find(Hint(h.hint) + "/Card")).rect;
            const Rect usable = LayoutRules::DeviceScreen(engine).usable;
            // Comparing the lower corner and the upper corner on both axes is enough to hold the
            // whole card inside the usable area.
            EXPECT_TRUE(card.min.x >= usable.min.x && card.min.y >= usable.min.y &&
                        card.Max().x <= usable.Max().x && card.Max().y <= usable.Max().y);
            EXPECT_FALSE(Overlap(card, lit));
            for (const char* kept : h.kept) {
                EXPECT_FALSE(Overlap(card, RectTransform::FrameOf(*phone.Find(Ui(kept))).rect))
                    << kept;
            }
            // The overlay is made of four shades around a gap rather than one sheet with a hole,
            // so the gap is right when none of the four reaches into the lit control.
            for (const char* side : {"Bottom", "Top", "Left", "Right"}) {
                const Rect shade = RectTransform::FrameOf(*phone.Find(kFade + "/" + side)).rect;
                EXPECT_FALSE(Overlap(shade, lit)) << side;
            }
            // Asks who would take a press at the control's centre. This catches an object lying
            // over it that is neither card nor shade, which the rectangle checks above would miss.
            EXPECT_EQ(engine.System<EventSystem>()->HandlerAt(lit.Center()), phone.Find(Ui(h.lit)));
        }
    }
}

// The levels hint asks a new player to pick a level: on every shape its card leaves the first
// level, the one open to them, in sight, and PLAY, which it lights.
TEST(SelectionHints, TheLevelsHintLeavesTheLevelsInSight) {
    // This table has no banner field, so a fourth value in a row is the density. The last two rows
    // differ only in the scale, 100 against 150.
    struct Shape {
        glm::ivec2 screen;
        glm::vec4 insets;
        int uiScale;
        float dpi = 160.0f;
    };
    const Shape shapes[] = {{{1280, 720}, {0, 0, 0, 0}, 100},
                            {{1024, 768}, {0, 0, 0, 0}, 150},
                            {{1600, 720}, {64, 0, 12, 0}, 100, 270},
                            {{3200, 1440}, {110, 0, 35, 52}, 100, 563},
                            {{3200, 1440}, {110, 0, 35, 52}, 150, 563}};
    const std::string firstLevel = "Canvas/LevelSelectionPanel/Levels/Level1/Button";
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(testing::Message()
                     << shape.screen.x << "x" << shape.screen.y << " " << shape.uiScale << "%");
        // Registry and ad object are made anew for each shape and declared before the phone, which
        // holds on to them and is therefore destroyed first.
        SceneRegistry scenes;
        RegisterAllScenes(scenes);
        ScriptedAdSdk ads;
        HeadlessGame phone{scenes, {.ads = &ads}};
        ControlDriver driver{phone.GetEngine()};
        phone.Device().SetScreenSize(shape.screen);
        phone.Device().SetSafeInsets(shape.insets);
        phone.Device().SetDpi(shape.dpi);
        phone.Prefs().SetInt("UiScale", shape.uiScale);
        // With the start and missions hints marked as seen, the mission card can be pressed
        // straight away and the levels hint is the one left to open.
        phone.Prefs().SetInt("StartBoarding", 1);
        phone.Prefs().SetInt("MissionsBoarding", 1);
        ASSERT_TRUE(phone.Boot("LevelSelection"));
        phone.Step(2);
        ASSERT_TRUE(driver.PressAndStep("Canvas/MissionSelectionPanel/MissionsSection/Wheat/Active",
                                        phone));
        phone.Step();
        ASSERT_TRUE(phone.IsActive(Hint("LevelsHint")));
        const Rect card = RectTransform::FrameOf(*phone.Find(Hint("LevelsHint") + "/Card")).rect;
        const Rect first = RectTransform::FrameOf(*phone.Find(firstLevel)).rect;
        EXPECT_FALSE(Overlap(card, first));
        const Rect play =
            RectTransform::FrameOf(*phone.Find("Canvas/LevelSelectionPanel/PlayButton")).rect;
        EXPECT_FALSE(Overlap(card, play));
    }
}

const char* const kClock = "Canvas/GameplayPanel/TimerStartPanel/TimerPanel/TimerText";

// The flag is set in the constructor, so it is in place before a test calls Play.
class PlayHints : public FieldDriver {
  protected:
    PlayHints() { readsHints = true; }
    bool Shown(const std::string& path) { return game.IsActive(path); }
    // Loads the scene again in the same game, so stored keys are kept. The controller has to be
    // fetched anew, because the earlier pointer belongs to the scene that was replaced.
    void Replay() {
        game.GetEngine().LoadScene("gameplay");
        game.Step(2);
        controller = GameController::instance;
    }
};

TEST_F(PlayHints, JoystickAndWheelHintsShowOneAtATimeOnTheFirstPlayOnly) {
    Play({{"ControlSet", 1}});
    EXPECT_TRUE(Shown(kFade));
    EXPECT_TRUE(Shown(Hint("JoystickHint")));
    EXPECT_TRUE(Has("JoystickBoarding"));
    // The wheel's hint waits for the joystick's chain to end; the overlay stays meanwhile.
    game.StepSeconds(2.0f);
    EXPECT_FALSE(Shown(Hint("SteeringHint")));
    ASSERT_TRUE(Press(Ok("JoystickHint")));
    // The joystick's OK leads to the wallet card, so the wheel's chain has two cards to wait for.
    EXPECT_TRUE(Shown(Hint("WalletHint")));
    ASSERT_TRUE(Press(Ok("WalletHint")));
    EXPECT_FALSE(Shown(Hint("WalletHint")));
    EXPECT_TRUE(Shown(kFade));
    // Brackets the half second between the wallet card closing and the wheel's hint: still shut
    // after 0.45 s, open after 0.55 s. The overlay stays up through the gap.
    game.StepSeconds(0.45f);
    EXPECT_FALSE(Shown(Hint("SteeringHint")));
    game.StepSeconds(0.1f);
    EXPECT_TRUE(Shown(Hint("SteeringHint")));
    EXPECT_TRUE(Has("ControlsBoarding"));
    ASSERT_TRUE(Press(Ok("SteeringHint")));
    EXPECT_TRUE(Shown(Hint("AcceleratorHint")));
    ASSERT_TRUE(Press(Ok("AcceleratorHint")));
    EXPECT_TRUE(Shown(Hint("BrakeHint")));
    ASSERT_TRUE(Press(Ok("BrakeHint")));
    EXPECT_FALSE(Shown(Hint("BrakeHint")));
    EXPECT_FALSE(Shown(kFade));

    Replay();
    // One second is longer than the half-second delay, so a driving hint that wrongly came back
    // would be up by now.
    game.StepSeconds(1.0f);
    for (const char* hint : {"JoystickHint", "WalletHint", "SteeringHint", "LeftRightHint"}) {
        EXPECT_FALSE(Shown(Hint(hint))) << hint;
    }
    EXPECT_FALSE(Shown(kFade));
}

TEST_F(PlayHints, EnterClosesEachHintInTurn) {
    Play({{"ControlSet", 1}});
    for (const char* hint :
         {"JoystickHint", "WalletHint", "SteeringHint", "AcceleratorHint", "BrakeHint"}) {
        // The steering hint needs this wait, as it opens half a second after the wallet card
        // closes. The other cards are up already and simply stay through it.
        game.StepSeconds(0.5f);
        ASSERT_TRUE(Shown(Hint(hint))) << hint;
        TapEnter(game);
        EXPECT_FALSE(Shown(Hint(hint))) << hint;
    }
    EXPECT_FALSE(Shown(kFade));
}

// The wheel's hint says to turn it: turning it and letting go is following the hint.
TEST_F(PlayHints, TurningTheWheelFollowsItsHint) {
    // Marking the joystick hint as seen also skips the wallet card behind it, so the wheel's hint
    // is the first to come.
    Play({{"ControlSet", 1}, {"JoystickBoarding", 1}});
    game.StepSeconds(0.5f);
    ASSERT_TRUE(Shown(Hint("SteeringHint")));
    ASSERT_TRUE(controls.DragAndStep("Canvas/GameplayPanel/VehicleControls/SteerWheel",
                                     {120.0f, -60.0f}, 6, game));
    EXPECT_FALSE(Shown(Hint("SteeringHint")));
    EXPECT_TRUE(Shown(Hint("AcceleratorHint")));
}

TEST_F(PlayHints, ButtonControlsGetTheLeftRightHint) {
    // Control set 2 means buttons, and its chain is a single card: the overlay lifts with its OK,
    // where the wheel goes on to accelerator and brake.
    Play({{"ControlSet", 2}, {"JoystickBoarding", 1}});
    EXPECT_FALSE(Shown(Hint("JoystickHint")));
    game.StepSeconds(0.5f);
    EXPECT_FALSE(Shown(Hint("SteeringHint")));
    EXPECT_TRUE(Shown(Hint("LeftRightHint")));
    ASSERT_TRUE(Press(Ok("LeftRightHint")));
    EXPECT_FALSE(Shown(Hint("LeftRightHint")));
    EXPECT_FALSE(Shown(kFade));
}

TEST_F(PlayHints, ThePlayWaitsForEachHintsOk) {
    Play({{"ControlSet", 1}, {"JoystickBoarding", 1}});
    game.StepSeconds(0.5f);
    ASSERT_TRUE(Shown(Hint("SteeringHint")));
    // Read while a card is already up, so it is the frozen time that the later readings must match
    // to the letter.
    const std::string clock = controls.Text(kClock);
    ASSERT_TRUE(Press(Ok("SteeringHint")));
    ASSERT_TRUE(Shown(Hint("AcceleratorHint")));
    // GO is lit and can be held, but the play stays frozen while its hint shows; letting go
    // follows the hint.
    const std::string go = "Canvas/GameplayPanel/VehicleControls/Accelerator";
    controls.Hold(go);
    game.StepSeconds(30.0f);
    // The comparison with zero is exact: the accelerator has been held for 30 seconds, and even
    // the slightest creep of the tractor would fail here.
    EXPECT_EQ(controller->realTractor->GetComponent<VehicleController>()->Speed(), 0.0f);
    EXPECT_EQ(controls.Text(kClock), clock);
    controls.Release(go);
    // The release takes effect in this step. It closes the accelerator card just as its OK would,
    // so the brake card follows.
    game.Step();
    EXPECT_FALSE(Shown(Hint("AcceleratorHint")));
    ASSERT_TRUE(Shown(Hint("BrakeHint")));
    // The pause button is held back with the rest of the play's controls.
    ASSERT_TRUE(Press("Canvas/GameplayPanel/PauseButton"));
    EXPECT_FALSE(Shown("Canvas/PausePanel"));
    game.StepSeconds(2.0f);
    EXPECT_EQ(controls.Text(kClock), clock);
    ASSERT_TRUE(Press(Ok("BrakeHint")));
    game.StepSeconds(1.0f);
    // One second after the last card the clock has moved on by that second alone. Had the 30 and 2
    // seconds waited above been counted, it would be 32 seconds off.
    EXPECT_EQ(controls.Text(kClock), "04:09");
}

TEST_F(PlayHints, HarvestFieldShowsTheSwitchAndHandleHintsWhenTheControlsComeBack) {
    // Both earlier chains are marked as seen, so the overlay that appears at the field can be put
    // down to the harvester's hints.
    Play({{"Mission", 2}, {"Level", 6}, {"JoystickBoarding", 1}, {"ControlsBoarding", 1}});
    ASSERT_TRUE(DriveToField(controller->realHarvester, 2));
    // Arriving is not enough: the guidelines come first, and the hints wait until they have been
    // read.
    EXPECT_FALSE(Shown(Hint("HarvestorSwitchHint")));
    ReadTheGuidelines();
    EXPECT_TRUE(Shown(kFade));
    EXPECT_TRUE(Shown(Hint("HarvestorSwitchHint")));
    EXPECT_FALSE(Shown(Hint("HandleHint")));
    // The two keys are stored at different moments: the switch hint's when it opens, the handle
    // hint's when it is closed. Until then the handle hint can still come back on another run.
    EXPECT_TRUE(Has("HarvesterBoarding"));
    EXPECT_FALSE(Has("FieldBoarding"));

    // The switch is lit and works with its hint up; pressing it follows the hint, and the
    // handle's hint comes next over the same overlay.
    ASSERT_TRUE(Press("Canvas/GameplayPanel/HarvestorIgnition/IgnitionOff"));
    // Shows that the press really switched the ignition and did not merely dismiss the card.
    EXPECT_TRUE(Shown("Canvas/GameplayPanel/HarvestorIgnition/IgnitionOn"));
    EXPECT_FALSE(Shown(Hint("HarvestorSwitchHint")));
    EXPECT_TRUE(Shown(Hint("HandleHint")));
    EXPECT_TRUE(Shown(kFade));
    ASSERT_TRUE(Press(Ok("HandleHint")));
    EXPECT_FALSE(Shown(Hint("HandleHint")));
    EXPECT_TRUE(Has("FieldBoarding"));
    EXPECT_FALSE(Shown(kFade));
}

TEST_F(PlayHints, FuelChoreShowsTheFuelHintOnceBeforeTheJoystickHint) {
    // The joystick key is left out on purpose, so that two chains are due at once and their order
    // can be seen: fuel first, then joystick and wallet.
    Play({{"FC", 8}, {"ControlsBoarding", 1}});
    EXPECT_TRUE(Shown("Canvas/FuelTank"));
    EXPECT_TRUE(Shown(Hint("FuelHint")));
    EXPECT_FALSE(Shown(Hint("JoystickHint")));
    ASSERT_TRUE(Press(Ok("FuelHint")));
    EXPECT_FALSE(Shown(Hint("FuelHint")));
    EXPECT_TRUE(Shown(Hint("JoystickHint")));
    EXPECT_TRUE(Shown(kFade));
    ASSERT_TRUE(Press(Ok("JoystickHint")));
    ASSERT_TRUE(Press(Ok("WalletHint")));
    // The overlay goes as soon as the wallet card closes, because the driving hints are marked as
    // seen and nothing else is waiting for it.
    EXPECT_FALSE(Shown(kFade));
    Replay();
    EXPECT_FALSE(Shown(Hint("FuelHint")));
}

TEST_F(PlayHints, ScenesWithoutAStartHintLeaveItForTheMainMenu) {
    // The key is what keeps the start hint from opening, so storing it during a play would use the
    // hint up before the player meets it in the menu.
    Play();
    EXPECT_FALSE(Has("StartBoarding"));
}

}  // namespace
}  // namespace fw
