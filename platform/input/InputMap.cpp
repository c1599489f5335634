/*
 * Merges the readings of all devices into one value per action and finds the presses. BeginFrame
 * rereads the keyboard first, then compares each action's held state with the previous frame's;
 * EndFrame drops presses nobody took. Readings set for touch and gamepad persist until they are
 * set again or released.
 */
#include "platform/input/InputMap.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/input/Input.h"

namespace fw {

namespace {

// One key's contribution to an action: value is added up for steering, where the sign gives the
// side, and the largest one counts for the rest.
struct KeyBinding {
    Key key;
    Action action;
    float value;
    std::string_view label;
};

// Arrows and WASD drive; the first key of an action names it on screen.
constexpr KeyBinding kKeyBindings[] = {
    {Key::W, Action::Throttle, 1.0f, "W"},        {Key::Up, Action::Throttle, 1.0f, "Up"},
    {Key::S, Action::Brake, 1.0f, "S"},           {Key::Down, Action::Brake, 1.0f, "Down"},
    {Key::Space, Action::Brake, 1.0f, "Space"},   {Key::A, Action::Steer, -1.0f, "A"},
    {Key::Left, Action::Steer, -1.0f, "Left"},    {Key::D, Action::Steer, 1.0f, "D"},
    {Key::Right, Action::Steer, 1.0f, "Right"},   {Key::E, Action::Lever, 1.0f, "E"},
    {Key::C, Action::Camera, 1.0f, "C"},          {Key::Escape, Action::Pause, 1.0f, "Esc"},
    {Key::Enter, Action::Confirm, 1.0f, "Enter"}, {Key::R, Action::Reset, 1.0f, "R"},
    {Key::Q, Action::Cruise, 1.0f, "Q"},          {Key::Back, Action::Back, 1.0f, ""},
};

// Readings this close to released count as released: a worn stick, a resting trigger.
constexpr float kHeldAt = 0.5f;

}  // namespace

// Only steering has a negative side; a throttle of -0.3 is stored as 0.
void InputMap::Set(InputDevice device, Action action, float value) {
    const float low = action == Action::Steer ? -1.0f : 0.0f;
    readings[Index(device)][Index(action)] = std::clamp(value, low, 1.0f);
}

float InputMap::Reading(InputDevice device, Action action) const {
    return readings[Index(device)][Index(action)];
}

void InputMap::ReleaseAll(InputDevice device) {
    readings[Index(device)].fill(0.0f);
}

float InputMap::Value(Action action) const {
    float strongest = 0.0f;
    for (const auto& device : readings) {
        const float value = device[Index(action)];
        // Compares sizes but keeps the sign. On a tie the earlier device in InputDevice wins:
        // touch at -1 against a key at 1 gives -1.
        strongest = std::abs(value) > std::abs(strongest) ? value : strongest;
    }
    return strongest;
}

bool InputMap::Held(Action action) const {
    return std::abs(Value(action)) >= kHeldAt;
}

bool InputMap::TakePress(Action action) {
    return std::exchange(pressed[Index(action)], false);
}

// Takes the first matching row, so the table's order decides: Brake gives "S". Steering also
// matches on the sign, giving "A" for left and "D" for right.
std::string_view InputMap::KeyLabel(Action action, bool right) {
    for (const KeyBinding& binding : kKeyBindings) {
        if (binding.action == action && (action != Action::Steer || (binding.value > 0) == right)) {
            return binding.label;
        }
    }
    return {};
}

void InputMap::BeginFrame(const Input& input) {
    ReadKeys(input);
    for (std::size_t a = 0; a < kActions; ++a) {
        const bool held = Held(static_cast<Action>(a));
        // The test is on the merged value, so pressing a pad trigger while W already holds the
        // throttle is no new press.
        pressed[a] = held && !heldBefore[a];
        heldBefore[a] = held;
    }
}

void InputMap::EndFrame() {
    pressed.fill(false);
}

void InputMap::ReadKeys(const Input& input) {
    auto& keys = readings[Index(InputDevice::Keyboard)];
    // The row is rebuilt from nothing each frame, so a key that is let go needs no handling of its
    // own.
    keys.fill(0.0f);
    for (const KeyBinding& binding : kKeyBindings) {
        // A tap that went down and up between two frames still counts for the frame.
        if (!input.KeyHeld(binding.key) && !input.KeyPressed(binding.key)) {
            continue;
        }
        float& reading = keys[Index(binding.action)];
        // Left and right held together cancel out.
        reading = binding.action == Action::Steer ? reading + binding.value
                                                  : std::max(reading, binding.value);
    }
    // Clamped after the whole sum, not at each step: A, Left and D together add up to -1 and still
    // steer left, where clamping along the way would end at 0.
    keys[Index(Action::Steer)] = std::clamp(keys[Index(Action::Steer)], -1.0f, 1.0f);
}

}  // namespace fw
