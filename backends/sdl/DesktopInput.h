#pragma once

#include <SDL.h>

#include <array>
#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "platform/input/Input.h"

namespace fw {

// Turns SDL's mouse, touch, keyboard and game controller events into the engine's input:
// pointers in drawable pixels with the origin at the bottom-left, the game's keys (which the
// action map reads), the gamepad's driving actions (left stick, triggers, face buttons and
// Start of every connected controller), and typing (SDL's text input and backspace) for the
// focused text entry.
class DesktopInput {
  public:
    DesktopInput() = default;
    // Closes the controllers, then SDL's controller support.
    ~DesktopInput();
    DesktopInput(const DesktopInput&) = delete;
    DesktopInput& operator=(const DesktopInput&) = delete;

    // Keys go straight into input; a pointer event comes back as a sample for the caller to
    // route (an ad on top may take it). windowSize is in SDL's window coordinates,
    // drawableSize in pixels (they differ on HiDPI screens).
    std::optional<PointerSample> Handle(const SDL_Event& event, Input& input, glm::ivec2 windowSize,
                                        glm::ivec2 drawableSize);
    // As on a phone: Escape is the back button, the mouse is a finger that touches only while its
    // button is down, and a press made with Ctrl held is a second finger that stays down where it
    // is let go until Ctrl is, so that the wheel and a pedal can be held at once.
    void SetMouseAsFinger(bool on) { mouseAsFinger = on; }
    // Lifts every finger still down, off the screen so that nothing under it counts as a tap:
    // what a phone does with the touches when a call or the home button takes the screen.
    std::vector<PointerSample> CancelFingers();
    // Starts SDL's controller support; controllers then announce themselves as events.
    // Without it there are simply no gamepads.
    void StartControllers();
    // Sets the gamepad's reading of every action from the connected controllers; call once per
    // frame.
    void UpdateGamepads(Input& input) const;

    static constexpr float kStickDeadZone = 0.15f;
    static constexpr int kMaxFingers = 10;

  private:
    void HandleKey(const SDL_KeyboardEvent& key, Input& input);
    std::optional<PointerSample> HandleFinger(const SDL_TouchFingerEvent& finger,
                                              glm::ivec2 drawableSize);
    int FingerSlot(SDL_FingerID id, bool claim);
    std::optional<PointerSample> HandleMouseFinger(const SDL_Event& event, glm::vec2 position);
    std::optional<PointerSample> Lift(SDL_FingerID id, glm::vec2 position);
    void OpenController(int joystickIndex);
    void CloseController(SDL_JoystickID id);

    std::array<SDL_FingerID, kMaxFingers> fingers{};
    std::array<bool, kMaxFingers> fingerDown{};
    std::vector<SDL_GameController*> controllers;
    bool controllersStarted = false;
    bool mouseAsFinger = false;
    bool buttonOnPinned = false;  // the mouse button holds the Ctrl finger rather than its own
    glm::vec2 pinnedAt{0.0f};
};

}  // namespace fw
