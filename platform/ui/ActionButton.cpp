/*
 * Polls an input action once per update and turns a press of it into a click on the linked button.
 */
#include "platform/ui/ActionButton.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace fw {

void ActionButton::Update() {
    InputMap& actions = GetEngine().GetInput().Actions();
    // TakePress comes last because it uses the press up: an unreachable button must leave it for
    // another control.
    if (!actions.Pressed(action) || !Reachable() || !actions.TakePress(action)) {
        return;
    }
    button->onClick.Invoke();
}

bool ActionButton::Reachable() const {
    const EventSystem* events = GetEngine().System<EventSystem>();
    if (!button || !events || !button->IsActiveAndEnabled() || !button->Interactable()) {
        return false;
    }
    const glm::vec2 centre = RectTransform::FrameOf(button->Owner()).rect.Center();
    // A child that handles pointers itself at the centre also makes this false.
    return events->HandlerAt(centre) == &button->Owner();
}

}  // namespace fw
