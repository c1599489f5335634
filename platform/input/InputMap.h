#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace fw {

class Input;

// What a player asks of the game while driving, whatever the device.
// Back is a phone's back button: it closes the panel in front, or pauses the play.
enum class Action {
    Steer,
    Throttle,
    Brake,
    Lever,
    Camera,
    Pause,
    Confirm,
    Reset,
    Cruise,
    Back,
    Count
};
// The devices that feed actions, all at once.
enum class InputDevice { Touch, Keyboard, Gamepad, Count };

// The driving actions of every device at once. Each device sets its own reading of an action
// (steer -1..1, positive right; the others 0..1) and the map answers with the strongest, so a
// thumb on the screen, a key and a pad stick are the same request. The keyboard's reading comes
// from the held keys at the start of every frame; the backend sets the gamepad's; the on-screen
// controls set the touch reading as they are held.
//
// A press is an action that went from released to held between two frames. It waits for the
// one control that takes it (TakePress) and is dropped at the end of the frame.
class InputMap {
  public:
    void Set(InputDevice device, Action action, float value);
    float Reading(InputDevice device, Action action) const;
    // Releases every action the device holds (its controls went away).
    void ReleaseAll(InputDevice device);

    float Value(Action action) const;
    bool Held(Action action) const;
    bool Pressed(Action action) const { return pressed[Index(action)]; }
    // True once per press: the first control to ask takes it.
    bool TakePress(Action action);

    // The key that does an action on a keyboard, as a label beside its on-screen control; for
    // steering, the key that turns right when right is true.
    static std::string_view KeyLabel(Action action, bool right = false);

    void BeginFrame(const Input& input);
    void EndFrame();

  private:
    static constexpr std::size_t kActions = static_cast<std::size_t>(Action::Count);
    static constexpr std::size_t kDevices = static_cast<std::size_t>(InputDevice::Count);
    static std::size_t Index(Action action) { return static_cast<std::size_t>(action); }
    static std::size_t Index(InputDevice device) { return static_cast<std::size_t>(device); }
    void ReadKeys(const Input& input);

    std::array<std::array<float, kActions>, kDevices> readings{};
    std::array<bool, kActions> heldBefore{};
    std::array<bool, kActions> pressed{};
};

}  // namespace fw
