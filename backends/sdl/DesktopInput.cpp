/*
 * Turns SDL events into game input. Handle returns mouse and touch events as pointer samples for
 * the caller to route, in drawable pixels from the bottom-left, while keys and typed text go
 * straight into Input. Controllers are opened and closed by events too, but their sticks and
 * buttons are polled by UpdateGamepads. Touches, and the mouse when it plays a finger, share one
 * table of slots, and a finger's slot is its pointer id from landing to lifting.
 */
#include "backends/sdl/DesktopInput.h"

#include <algorithm>
#include <cmath>

namespace fw {

namespace {

// Scancodes name places on the keyboard, not letters, so W, A, S and D stay in the same spot on
// other layouts. HandleKey ignores keys that have no entry here.
std::optional<Key> KeyFor(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_UP:
            return Key::Up;
        case SDL_SCANCODE_DOWN:
            return Key::Down;
        case SDL_SCANCODE_LEFT:
            return Key::Left;
        case SDL_SCANCODE_RIGHT:
            return Key::Right;
        case SDL_SCANCODE_W:
            return Key::W;
        case SDL_SCANCODE_A:
            return Key::A;
        case SDL_SCANCODE_S:
            return Key::S;
        case SDL_SCANCODE_D:
            return Key::D;
        case SDL_SCANCODE_E:
            return Key::E;
        case SDL_SCANCODE_C:
            return Key::C;
        case SDL_SCANCODE_R:
            return Key::R;
        case SDL_SCANCODE_Q:
            return Key::Q;
        case SDL_SCANCODE_ESCAPE:
            return Key::Escape;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return Key::Enter;
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_F3:
            return Key::F3;
        case SDL_SCANCODE_AC_BACK:
            return Key::Back;
        default:
            return std::nullopt;
    }
}

float StickValue(SDL_GameController* pad, SDL_GameControllerAxis axis) {
    // The axis runs from -32768 to 32767, so the clamp trims the one value that would fall just
    // below -1.
    const float raw = std::clamp(
        static_cast<float>(SDL_GameControllerGetAxis(pad, axis)) / 32767.0f, -1.0f, 1.0f);
    // Past the dead zone the reading starts again from nothing, so a gentle push steers gently.
    const float past = std::abs(raw) - DesktopInput::kStickDeadZone;
    // Stretches what is left beyond the dead zone back to the full range and restores the sign.
    // Were the dead zone 0.2, a reading of -0.6 would give -0.5, and full deflection still gives
    // 1.
    return past <= 0.0f ? 0.0f : std::copysign(past / (1.0f - DesktopInput::kStickDeadZone), raw);
}

// Of two ways of asking for the same action, the stronger one wins.
float Stronger(float a, float b) {
    return std::abs(a) >= std::abs(b) ? a : b;
}

// One row ties a button to its action; UpdateGamepads keeps its pressed flags in the same order as
// the table.
struct PadButton {
    SDL_GameControllerButton button;
    Action action;
};

// The face buttons and Start, as console driving games lay them out.
constexpr PadButton kPadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, Action::Confirm},
    {SDL_CONTROLLER_BUTTON_B, Action::Reset},
    {SDL_CONTROLLER_BUTTON_X, Action::Lever},
    {SDL_CONTROLLER_BUTTON_Y, Action::Camera},
    {SDL_CONTROLLER_BUTTON_START, Action::Pause},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Action::Cruise},
};

// Mouse events come in window units from the top-left, which differ from pixels on a high-density
// display. In a 1280x720 window with 2560x1440 pixels, 100, 20 becomes 200, 1400. The floor of 1
// avoids dividing by zero.
glm::vec2 MousePixels(int x, int y, glm::ivec2 windowSize, glm::ivec2 drawableSize) {
    const float sx =
        static_cast<float>(drawableSize.x) / static_cast<float>(std::max(windowSize.x, 1));
    const float sy =
        static_cast<float>(drawableSize.y) / static_cast<float>(std::max(windowSize.y, 1));
    return {static_cast<float>(x) * sx,
            static_cast<float>(drawableSize.y) - static_cast<float>(y) * sy};
}

// Finger ids SDL never gives a real touch, for the mouse's two fingers.
constexpr SDL_FingerID kMouseFinger = -1;
// The finger a press with Ctrl puts down; it can stay down after the button is released, leaving
// the mouse free to be a second finger.
constexpr SDL_FingerID kPinnedFinger = -2;
// Where a cancelled finger is lifted: off every control.
constexpr glm::vec2 kOffScreen{-1.0e4f, -1.0e4f};

bool CtrlHeld() {
    return (SDL_GetModState() & KMOD_CTRL) != 0;
}

}  // namespace

// The controllers are closed before their subsystem is shut down, and the subsystem is quit only
// if StartControllers got it running, so SDL's count of starts and quits stays even.
DesktopInput::~DesktopInput() {
    for (SDL_GameController* pad : controllers) {
        SDL_GameControllerClose(pad);
    }
    if (controllersStarted) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

void DesktopInput::StartControllers() {
    if (!controllersStarted) {
        // A failed start leaves the flag false, so a later call tries again; after a success
        // further calls do nothing.
        controllersStarted = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    }
}

std::optional<PointerSample> DesktopInput::Handle(const SDL_Event& event, Input& input,
                                                  glm::ivec2 windowSize, glm::ivec2 drawableSize) {
    // Runs before the switch so that a mouse playing a finger goes through the slot table instead
    // of being reported as pointer 0. Other buttons and touch echoes fall through to the switch,
    // which drops them.
    if (mouseAsFinger) {
        const bool mouse =
            (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP)
                ? event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT
                : event.type == SDL_MOUSEMOTION && event.motion.which != SDL_TOUCH_MOUSEID;
        if (mouse) {
            const int x = event.type == SDL_MOUSEMOTION ? event.motion.x : event.button.x;
            const int y = event.type == SDL_MOUSEMOTION ? event.motion.y : event.button.y;
            return HandleMouseFinger(event, MousePixels(x, y, windowSize, drawableSize));
        }
        const bool ctrlLetGo = event.type == SDL_KEYUP && (event.key.keysym.sym == SDLK_LCTRL ||
                                                           event.key.keysym.sym == SDLK_RCTRL);
        // Letting go of Ctrl lifts the pinned finger where it last was. If the mouse button still
        // holds that finger, it stays down until the button's release. With nothing pinned Lift
        // returns nothing, and no key press is lost, as KeyFor has no entry for Ctrl.
        if (ctrlLetGo && !buttonOnPinned) {
            return Lift(kPinnedFinger, pinnedAt);
        }
    }
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches also arrive as fingers; their mouse echo would press twice.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
                return std::nullopt;
            }
            return PointerSample{
                0, event.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
                MousePixels(event.button.x, event.button.y, windowSize, drawableSize)};
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) {
                return std::nullopt;
            }
            return PointerSample{
                0, PointerPhase::Move,
                MousePixels(event.motion.x, event.motion.y, windowSize, drawableSize)};
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            return HandleFinger(event.tfinger, drawableSize);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            HandleKey(event.key, input);
            return std::nullopt;
        case SDL_TEXTINPUT:
            input.PushText(event.text.text);
            return std::nullopt;
        case SDL_CONTROLLERDEVICEADDED:
            // SDL puts a device index in this field when a controller is added, but an instance id
            // when one is removed, so the two handlers cannot share a lookup.
            OpenController(event.cdevice.which);
            return std::nullopt;
        case SDL_CONTROLLERDEVICEREMOVED:
            CloseController(event.cdevice.which);
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

void DesktopInput::HandleKey(const SDL_KeyboardEvent& key, Input& input) {
    // Held down, backspace erases again at the keyboard's repeat rate.
    if (key.type == SDL_KEYDOWN && key.keysym.scancode == SDL_SCANCODE_BACKSPACE) {
        input.PushErase();
        return;
    }
    // Checked after backspace, which wants the repeats. Other keys report one press however long
    // they are held.
    if (key.repeat != 0) {
        return;
    }
    const auto mapped = KeyFor(key.keysym.scancode);
    if (!mapped) {
        return;
    }
    // A phone has no Escape key; played as one, Escape is its back button.
    const Key pressed = mouseAsFinger && *mapped == Key::Escape ? Key::Back : *mapped;
    input.SetKey(pressed, key.type == SDL_KEYDOWN);
}

// Only a landing finger may claim a slot. Moves and lifts of a finger without one, because the
// table was full or CancelFingers freed it, are ignored.
std::optional<PointerSample> DesktopInput::HandleFinger(const SDL_TouchFingerEvent& finger,
                                                        glm::ivec2 drawableSize) {
    const bool down = finger.type == SDL_FINGERDOWN;
    const int slot = FingerSlot(finger.fingerId, down);
    if (slot < 0) {
        return std::nullopt;
    }
    // SDL gives touches as fractions of the window from the top-left: a y of 0.25 on a 720-pixel
    // screen becomes 540.
    const glm::vec2 position{finger.x * static_cast<float>(drawableSize.x),
                             (1.0f - finger.y) * static_cast<float>(drawableSize.y)};
    PointerPhase phase = PointerPhase::Move;
    if (down) {
        phase = PointerPhase::Down;
    } else if (finger.type == SDL_FINGERUP) {
        phase = PointerPhase::Up;
        // Frees the slot for the next finger; this last sample still carries its number.
        fingerDown[static_cast<std::size_t>(slot)] = false;
    }
    return PointerSample{slot, phase, position};
}

// Lets one mouse make a two-finger gesture. A press with Ctrl lands the pinned finger, say in slot
// 0, and releasing the button with Ctrl still held leaves it there. The next press lands the
// mouse's own finger in slot 1, and dragging moves that one alone. Letting go of Ctrl then lifts
// slot 0.
std::optional<PointerSample> DesktopInput::HandleMouseFinger(const SDL_Event& event,
                                                             glm::vec2 position) {
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        // With a finger already pinned, a further press with Ctrl lands the ordinary one.
        const bool pin = CtrlHeld() && FingerSlot(kPinnedFinger, false) < 0;
        buttonOnPinned = pin;
        const int slot = FingerSlot(pin ? kPinnedFinger : kMouseFinger, true);
        if (slot < 0) {
            return std::nullopt;
        }
        // Remembered because the release of Ctrl, which may lift this finger later, carries no
        // position.
        pinnedAt = pin ? position : pinnedAt;
        return PointerSample{slot, PointerPhase::Down, position};
    }
    // Moves and releases belong to the finger the button last put down. Once a pinned finger is
    // left behind this is the mouse's own, so moving the mouse does not drag the pinned one.
    const SDL_FingerID held = buttonOnPinned ? kPinnedFinger : kMouseFinger;
    const int slot = FingerSlot(held, false);
    if (slot < 0) {
        return std::nullopt;  // a finger off the glass does not hover
    }
    if (event.type == SDL_MOUSEMOTION) {
        pinnedAt = buttonOnPinned ? position : pinnedAt;
        return PointerSample{slot, PointerPhase::Move, position};
    }
    const bool staysDown = buttonOnPinned && CtrlHeld();
    // Cleared even when the finger stays down: from here the release of Ctrl is what lifts it.
    buttonOnPinned = false;
    return staysDown ? std::nullopt : Lift(held, position);
}

// Yields nothing for a finger that is not down, so callers need not check first.
std::optional<PointerSample> DesktopInput::Lift(SDL_FingerID id, glm::vec2 position) {
    const int slot = FingerSlot(id, false);
    if (slot < 0) {
        return std::nullopt;
    }
    fingerDown[static_cast<std::size_t>(slot)] = false;
    return PointerSample{slot, PointerPhase::Up, position};
}

// Frees all slots and returns an Up for each finger that was down, for the caller to deliver. A
// finger still on the glass is then ignored until it lands again, since its moves no longer find a
// slot.
std::vector<PointerSample> DesktopInput::CancelFingers() {
    std::vector<PointerSample> lifted;
    for (int i = 0; i < kMaxFingers; ++i) {
        if (fingerDown[static_cast<std::size_t>(i)]) {
            fingerDown[static_cast<std::size_t>(i)] = false;
            lifted.push_back({i, PointerPhase::Up, kOffScreen});
        }
    }
    buttonOnPinned = false;
    return lifted;
}

// The pointer id of a finger: the lowest free slot when it lands, so the first finger is 0.
int DesktopInput::FingerSlot(SDL_FingerID id, bool claim) {
    // A freed slot keeps its old id, so the down flag has to be checked along with it. Searching
    // before claiming also means a repeated landing gets the same slot back.
    for (int i = 0; i < kMaxFingers; ++i) {
        if (fingerDown[static_cast<std::size_t>(i)] && fingers[static_cast<std::size_t>(i)] == id) {
            return i;
        }
    }
    if (!claim) {
        return -1;
    }
    for (int i = 0; i < kMaxFingers; ++i) {
        if (!fingerDown[static_cast<std::size_t>(i)]) {
            fingerDown[static_cast<std::size_t>(i)] = true;
            fingers[static_cast<std::size_t>(i)] = id;
            return i;
        }
    }
    // Every slot is taken, so the extra finger is ignored.
    return -1;
}

// Merges all open controllers into one set of values and writes every one of them on each call.
// With no controller open they are all zero, so unplugging one in mid-turn does not leave the
// steering stuck.
void DesktopInput::UpdateGamepads(Input& input) const {
    float steer = 0.0f;
    float throttle = 0.0f;
    float brake = 0.0f;
    std::array<bool, std::size(kPadButtons)> pressed{};
    for (SDL_GameController* pad : controllers) {
        steer = Stronger(steer, StickValue(pad, SDL_CONTROLLER_AXIS_LEFTX));
        // SDL's stick y grows downwards; pushing forward drives forward, pulling back brakes.
        const float forward = -StickValue(pad, SDL_CONTROLLER_AXIS_LEFTY);
        // Both start at 0, so the negative half of the stick adds nothing: pulled back to -0.5, it
        // leaves the throttle to the trigger and gives a brake of at least 0.5.
        throttle = std::max({throttle, forward, StickValue(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT)});
        brake = std::max({brake, -forward, StickValue(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT)});
        for (std::size_t i = 0; i < pressed.size(); ++i) {
            // A button counts as pressed if it is down on any controller.
            pressed[i] = pressed[i] || SDL_GameControllerGetButton(pad, kPadButtons[i].button);
        }
    }
    InputMap& actions = input.Actions();
    actions.Set(InputDevice::Gamepad, Action::Steer, steer);
    actions.Set(InputDevice::Gamepad, Action::Throttle, throttle);
    actions.Set(InputDevice::Gamepad, Action::Brake, brake);
    for (std::size_t i = 0; i < pressed.size(); ++i) {
        actions.Set(InputDevice::Gamepad, kPadButtons[i].action, pressed[i] ? 1.0f : 0.0f);
    }
}

void DesktopInput::OpenController(int joystickIndex) {
    // Joysticks SDL has no controller mapping for are skipped, and one that fails to open is not
    // stored, so the list holds no nulls.
    if (!SDL_IsGameController(joystickIndex)) {
        return;
    }
    if (SDL_GameController* pad = SDL_GameControllerOpen(joystickIndex)) {
        controllers.push_back(pad);
    }
}

void DesktopInput::CloseController(SDL_JoystickID id) {
    // Closes the controller and drops its pointer in one pass, so neither UpdateGamepads nor the
    // destructor meets a closed one. An id that matches nothing changes nothing.
    std::erase_if(controllers, [id](SDL_GameController* pad) {
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) != id) {
            return false;
        }
        SDL_GameControllerClose(pad);
        return true;
    });
}

}  // namespace fw
