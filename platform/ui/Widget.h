#pragma once

#include <glm/vec4.hpp>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/ui/ColorBlock.h"

namespace fw {

class EventSystem;
struct TextEdit;

// A control that takes pointer events: buttons, sliders, dropdowns, scroll views. A widget is
// pressable over its own rectangle even without an image. A non-interactable widget still
// covers what is below it but reacts to nothing.
//
// Drags go to the nearest object, from the pressed one upwards, that takes drags: a button
// does not, so dragging across a button inside a scroll view scrolls the view (and the button
// is released without a click).
class Widget : public Behaviour {
  public:
    Widget() = default;
    Widget(const Widget& other);

    ColorBlock colors;

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    // Held down by a pointer right now.
    bool IsPressed() const { return pressed && interactable; }
    bool IsSelected() const;
    // The tint for the image on this widget's object: the colour of its current state.
    glm::vec4 CurrentTint() const;

    bool HandlesPointer() const override { return interactable; }
    virtual bool TakesDrag() const { return false; }
    // Selectable widgets take the selection focus when pressed.
    virtual bool IsSelectable() const { return false; }
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    // The frame's typing, while this widget has the selection focus.
    virtual void OnTextInput(const std::vector<TextEdit>& /*edits*/) {}

    void OnDisable() override { pressed = false; }

  protected:
    EventSystem* Events() const;
    void SetPressed(bool value) { pressed = value; }

  private:
    bool interactable = true;
    bool pressed = false;
};

}  // namespace fw
