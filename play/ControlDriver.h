#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/input/Input.h"
#include "play/HeadlessGame.h"

namespace fw {

class Engine;
class GameObject;

// Plays the UI as a person would: presses, holds and drags controls by their path in the scene
// ("Canvas/PausePanel/Continue") with pointer samples at the control's place on screen, so the
// event system decides who gets them; a control covered by another panel gives the press to the
// panel. Actions return false and send nothing when the control is absent or hidden.
//
// Actions are queued, not run: a pointer down goes into the next frame's input and what follows
// arrives one frame later each, so Press(path) then two steps is a full press and release. The
// ...AndStep forms step the game themselves.
class ControlDriver {
  public:
    explicit ControlDriver(Engine& engine);

    // Down at the control's centre in the next frame, up at the same place in the frame after.
    bool Press(std::string_view path, int pointerId = 0);
    // Down at the control's centre, staying down until Release.
    bool Hold(std::string_view path, int pointerId = 0);
    // Up at the control's centre.
    bool Release(std::string_view path, int pointerId = 0);
    // Down at the control's centre, then one move per frame in steps equal parts of delta
    // (pixels), then up where the moves ended.
    bool Drag(std::string_view path, glm::vec2 delta, int steps, int pointerId = 0);
    // One pointer sample at a screen point in the next frame, for a finger that stays down and
    // moves (a thumb on the wheel).
    void Touch(int pointerId, PointerPhase phase, glm::vec2 position);
    // Where the pointer samples go when they are due: by default straight into the engine's
    // input; given a screen, to it instead, which delivers them as a device does (a test's
    // touch screen turns them into the window's finger events).
    using Screen = std::function<void(const PointerSample&)>;
    void SendTo(Screen to) { screen = std::move(to); }

    // Presses the slider where the value lies, as a player would tap the track.
    bool SetSlider(std::string_view path, float value);

    // Presses the text entry, which takes the focus, and types keys into it in the frame after
    // the release; a '\b' among the keys is a backspace.
    bool Type(std::string_view path, std::string_view keys);

    bool PressAndStep(std::string_view path, HeadlessGame& game);
    bool DragAndStep(std::string_view path, glm::vec2 delta, int steps, HeadlessGame& game);
    bool SetSliderAndStep(std::string_view path, float value, HeadlessGame& game);
    bool TypeAndStep(std::string_view path, std::string_view keys, HeadlessGame& game);

    // Readers; each logs and answers empty, 0 or false when the object or component is absent.
    // Text reads the object's Text, else the first one below it (a button's label).
    std::string Text(std::string_view path) const;
    float Fill(std::string_view path) const;
    bool IsActive(std::string_view path) const;
    bool Interactable(std::string_view path) const;
    float SliderValue(std::string_view path) const;
    int DropdownValue(std::string_view path) const;
    // Where a press on the control lands: the centre of its visible part.
    std::optional<glm::vec2> PressPoint(std::string_view path) const;

    class Relay;

  private:
    GameObject* Control(std::string_view path) const;
    GameObject* Lookup(std::string_view path, const char* what) const;
    void Send(int pointerId, PointerPhase phase, glm::vec2 position, int framesLater);

    Engine& engine;
    Relay* relay;
    Screen screen;
};

}  // namespace fw
