/*
 * Plays the first level to its end twice, once with keyboard events and once with a virtual
 * gamepad, so that driving, dialogs and the lever all go through SDL input. Each device is a
 * DriverHands that turns the pedal, steering and actions asked of it into SDL input, which the
 * game reads in its own frames. PlayTheFirstLevel joins the game, the autoplay and the hands, and
 * calls back each frame so that a device can finish a timed press. The fixture fixes the
 * preferences before the game is built on them.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/WindowedGame.h"
#include "backends/sdl/DesktopInput.h"
#include "frontend/Splash.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "play/AutoplayPlay.h"
#include "play/ControlDriver.h"
#include "play/DriverHands.h"
#include "scenes/SceneCatalog.h"
#include "support/LevelPlay.h"
#include "support/ScreenEnvironment.h"

namespace fw {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// At 60 frames a second this allows 14,400 frames, or 240 seconds of game time, so a level that
// never ends can't hang the test.
constexpr int kMostFrames = 60 * 240;
constexpr PlayLedger::Play kFirstLevel{1, 1, 0};

// A driver at the keyboard: every key goes into SDL's own event queue, so the window's event
// pump and the desktop input read it as they would a person's.
class KeyHands : public DriverHands {
  public:
    // Called with the wanted state, not with changes; Hold turns it into key events. Keys can't
    // steer by degrees, so the steering is reduced to a side: negative holds A, positive holds D
    // and zero releases both.
    void Drive(const VehicleController& vehicle, Pedal pedal, float steering) override {
        Hold(SDL_SCANCODE_W, pedal == Pedal::Go);
        Hold(SDL_SCANCODE_S, pedal == Pedal::Brake);
        const int side = SteerSide(vehicle, steering);
        Hold(SDL_SCANCODE_A, side < 0);
        Hold(SDL_SCANCODE_D, side > 0);
    }
    void LetGo() override {
        for (const SDL_Scancode key :
             {SDL_SCANCODE_W, SDL_SCANCODE_S, SDL_SCANCODE_A, SDL_SCANCODE_D}) {
            Hold(key, false);
        }
    }
    // Queues the down and the up together, so nothing is left held for a later frame to release.
    // The path is ignored because a key can't aim at a control, and an action without a key
    // returns false.
    bool Press(std::string_view /*path*/, Action action) override {
        const auto key = kKeys.find(action);
        if (key == kKeys.end()) {
            return false;
        }
        Push(SDL_KEYDOWN, key->second);
        Push(SDL_KEYUP, key->second);
        return true;
    }

  private:
    inline static const std::map<Action, SDL_Scancode> kKeys{{Action::Confirm, SDL_SCANCODE_RETURN},
                                                             {Action::Lever, SDL_SCANCODE_E},
                                                             {Action::Pause, SDL_SCANCODE_ESCAPE}};

    void Hold(SDL_Scancode key, bool down) {
        // A key not seen before reads as up, so letting go of it pushes nothing. Only real changes
        // reach the queue: W held over a hundred calls gives a single key down.
        if (held[key] == down) {
            return;
        }
        held[key] = down;
        Push(down ? SDL_KEYDOWN : SDL_KEYUP, key);
    }
    static void Push(Uint32 type, SDL_Scancode key) {
        SDL_Event event{};
        event.type = type;
        event.key.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.scancode = key;
        event.key.keysym.sym = SDL_GetKeyFromScancode(key);
        // SDL returns 1 when the event was queued, 0 when a filter dropped it and a negative value
        // on error. Stopping here matters because a lost key up would leave the game driving while
        // the held map says the key is up.
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }

    std::map<SDL_Scancode, bool> held;
};

// A driver with a gamepad: a virtual controller that SDL announces and reads like a real one;
// the stick steers, the triggers are the pedals, the face buttons press.
class PadHands : public DriverHands {
  public:
    // Attaching can fail, leaving a negative index and a null joystick; Attached reports that, and
    // must be checked before the pad is used. On success LetGo puts the triggers at rest, since an
    // axis left at zero would read as half pulled.
    PadHands() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Test pad";
        index = SDL_JoystickAttachVirtualEx(&desc);
        joystick = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
        if (joystick) {
            LetGo();
        }
    }
    // The joystick is closed before its virtual device is detached, and each step runs only if its
    // counterpart succeeded.
    ~PadHands() override {
        if (joystick) {
            SDL_JoystickClose(joystick);
        }
        if (index >= 0) {
            SDL_JoystickDetachVirtual(index);
        }
    }
    // A copy would close the same joystick and detach the same device a second time.
    PadHands(const PadHands&) = delete;
    PadHands& operator=(const PadHands&) = delete;

    bool Attached() const { return joystick != nullptr; }
    // Lets go of the button pressed in the frame before: a press lasts one frame.
    void NextFrame() {
        if (pressed) {
            SDL_JoystickSetVirtualButton(joystick, *pressed, 0);
            pressed.reset();
        }
    }

    void Drive(const VehicleController& /*vehicle*/, Pedal pedal, float steering) override {
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT,
                                   Trigger(pedal == Pedal::Go));
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERLEFT,
                                   Trigger(pedal == Pedal::Brake));
        // Pushed past the stick's dead zone by as much as the steering asks.
        const float push = steering == 0.0f
                               ? 0.0f
                               : std::copysign(DesktopInput::kStickDeadZone, steering) +
                                     steering * (1.0f - DesktopInput::kStickDeadZone);
        // Steering must lie within -1 and 1 for the result to fit the axis. With a dead zone of
        // 0.2, steering 0.5 gives a push of 0.6 and an axis value of 19660, while full steering
        // gives 32767.
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX,
                                   static_cast<Sint16>(push * SDL_JOYSTICK_AXIS_MAX));
    }
    void LetGo() override {
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, Trigger(false));
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERLEFT, Trigger(false));
        // The stick rests at the centre of its axis, unlike the triggers, which rest at the
        // bottom.
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 0);
    }
    // One button is down at a time: until NextFrame releases it, another press is refused with
    // false, as is an action with no button, such as Pause.
    bool Press(std::string_view /*path*/, Action action) override {
        const auto button = kButtons.find(action);
        if (button == kButtons.end() || pressed) {
            return false;
        }
        SDL_JoystickSetVirtualButton(joystick, button->second, 1);
        pressed = button->second;
        return true;
    }

  private:
    // A virtual trigger's axis runs over the whole range: at rest it is at the bottom.
    static Sint16 Trigger(bool pulled) {
        return pulled ? SDL_JOYSTICK_AXIS_MAX : SDL_JOYSTICK_AXIS_MIN;
    }

    inline static const std::map<Action, SDL_GameControllerButton> kButtons{
        {Action::Confirm, SDL_CONTROLLER_BUTTON_A}, {Action::Lever, SDL_CONTROLLER_BUTTON_X}};

    int index = -1;
    SDL_Joystick* joystick = nullptr;
    std::optional<SDL_GameControllerButton> pressed;
};

// Mission 1's first level, the plough, from the start of its scene: its dialogs and lever too
// are worked with the device alone.
bool PlayTheFirstLevel(WindowedGame& game, DriverHands& hands, const std::function<void()>& frame) {
    // The game must already be open and booted into its scene. The driver and the autoplay live
    // only for this call, while the hands belong to the caller.
    ControlDriver controls(game.GetEngine());
    AutoplayPlay play(game, controls, kFirstLevel, &hands);
    return PlayLevelToItsEnd(game, play, kFirstLevel, kMostFrames, kFrame,
                             [&frame](int) { frame(); });
}

class DeviceDrivingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Splash::FirstLaunch = false;
        RegisterAllScenes(scenes);
        for (const char* key : {"JoystickBoarding", "ControlsBoarding", "FieldBoarding",
                                "HarvesterBoarding", "FuelBoarding"}) {
            store.SetInt(key, 1);
        }
        // These choose the same mission and level that kFirstLevel names, so the scene that boots
        // is the one the autoplay expects.
        store.SetInt("Mission", 1);
        store.SetInt("Level", 1);
    }

    SceneRegistry scenes;
    MemoryPreferenceStore store;
};

TEST_F(DeviceDrivingTest, ALevelIsPlayedWithKeysPushedIntoSdlAlone) {
    FW_REQUIRE_SCREEN();
    WindowedGame game(scenes, store, {.windowSize = {320, 180}, .realTime = false});
    ASSERT_EQ(game.Open(), DesktopSession::Status::Ok) << game.Session().Error();
    ASSERT_TRUE(game.Boot("gameplay"));
    KeyHands keys;
    // The keyboard needs no work between frames, because Press already queued its own release.
    EXPECT_TRUE(PlayTheFirstLevel(game, keys, [] {}));
}

TEST_F(DeviceDrivingTest, ALevelIsPlayedWithAVirtualGamepadAlone) {
    FW_REQUIRE_SCREEN();
    WindowedGame game(scenes, store, {.windowSize = {320, 180}, .realTime = false});
    ASSERT_EQ(game.Open(), DesktopSession::Status::Ok) << game.Session().Error();
    ASSERT_TRUE(game.Boot("gameplay"));
    // The pad is made after the game opens, since SDL's joystick support must be running before a
    // virtual device can be attached. Being declared later, it is also detached before the game is
    // destroyed.
    PadHands pad;
    ASSERT_TRUE(pad.Attached()) << SDL_GetError();
    // Without this callback the first button pressed would stay down and every later press would
    // be refused.
    EXPECT_TRUE(PlayTheFirstLevel(game, pad, [&pad] { pad.NextFrame(); }));
}

}  // namespace
}  // namespace fw
