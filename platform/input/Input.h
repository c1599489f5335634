#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "platform/input/InputMap.h"

namespace fw {

enum class Key {
    Up,
    Down,
    Left,
    Right,
    W,
    A,
    S,
    D,
    E,
    C,
    R,
    Q,
    Escape,
    Enter,
    Space,
    F3,
    Back,
    Count
};
enum class PointerPhase { Down, Move, Up };

// A raw pointer sample from a backend. Positions are screen pixels, origin bottom-left.
struct PointerSample {
    int pointerId = 0;
    PointerPhase phase = PointerPhase::Move;
    glm::vec2 position{0.0f};
};

// Typing for the text entry that has the focus: text from the keyboard or the on-screen
// keyboard (UTF-8), or one character erased before the caret.
struct TextEdit {
    std::string text;
    bool erase = false;
};

// What the player does this frame. Backends (and test harnesses) feed it between frames; the
// engine latches it at the start of a frame and clears the one-frame edges at its end.
// The held keys feed the action map's keyboard reading.
class Input {
  public:
    void PushPointer(PointerSample sample);
    void SetKey(Key key, bool down);
    void PushText(std::string utf8);
    void PushErase();
    // Spends this frame's press of key so nothing after the taker sees it.
    void TakeKeyPress(Key key) { keys[Index(key)].pressed = false; }

    void BeginFrame();
    void EndFrame();

    const std::vector<PointerSample>& PointerSamples() const { return frameSamples; }
    // This frame's typing, in the order it came.
    const std::vector<TextEdit>& TextEdits() const { return frameEdits; }
    bool KeyHeld(Key key) const { return keys[Index(key)].held; }
    bool KeyPressed(Key key) const { return keys[Index(key)].pressed; }
    bool KeyReleased(Key key) const { return keys[Index(key)].released; }
    // The driving actions that the keys, the pad and the on-screen controls ask for.
    InputMap& Actions() { return actions; }
    const InputMap& Actions() const { return actions; }

    bool PrimaryPointerHeld() const { return primaryHeld; }
    bool PrimaryPointerReleasedThisFrame() const { return primaryReleased; }
    glm::vec2 PrimaryPointerPosition() const { return primaryPosition; }

  private:
    struct KeyState {
        bool held = false;
        bool pressed = false;
        bool released = false;
    };
    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }

    std::vector<PointerSample> queuedSamples;
    std::vector<PointerSample> frameSamples;
    std::vector<TextEdit> queuedEdits;
    std::vector<TextEdit> frameEdits;
    std::array<KeyState, static_cast<std::size_t>(Key::Count)> keys{};
    InputMap actions;
    bool primaryHeld = false;
    bool primaryReleased = false;
    glm::vec2 primaryPosition{0.0f};
};

}  // namespace fw
