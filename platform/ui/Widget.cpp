/*
 * Keeps a control's interactable and pressed state and picks its tint from them, asking the event
 * system whether it is selected.
 */
#include "platform/ui/Widget.h"

#include "platform/core/Engine.h"
#include "platform/ui/EventSystem.h"

namespace fw {

// The pressed flag keeps its default of false, so a copy of a held widget starts released.
Widget::Widget(const Widget& other)
    : Behaviour(other), colors(other.colors), interactable(other.interactable) {}

void Widget::SetInteractable(bool value) {
    interactable = value;
    if (!value) {
        pressed = false;
    }
}

bool Widget::IsSelected() const {
    const EventSystem* events = Events();
    return events && events->Selected() == &Owner();
}

glm::vec4 Widget::CurrentTint() const {
    // Disabled outranks pressed, and pressed outranks selected.
    if (!interactable) {
        return colors.disabled;
    }
    if (pressed) {
        return colors.pressed;
    }
    return IsSelected() ? colors.selected : colors.normal;
}

EventSystem* Widget::Events() const {
    return GetEngine().System<EventSystem>();
}

}  // namespace fw
