/*
 * Selects the button's owning object through the event system once, at start; without either,
 * nothing happens.
 */
#include "ui/HighlightButton.h"

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"

namespace fw {

void HighlightButton::Start() {
    EventSystem* events = GetEngine().System<EventSystem>();
    if (button && events) {
        events->SetSelected(&button->Owner());
    }
}

}  // namespace fw
