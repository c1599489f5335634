#pragma once

#include "platform/core/Component.h"
#include "platform/ui/UiEvent.h"
#include "platform/ui/Widget.h"

namespace fw {

// A control that runs its onClick listeners, in the order they were added, when a pointer is
// pressed and released over it. Pressing selects it. A copy keeps the listeners.
class Button : public Cloneable<Button, Widget> {
  public:
    UiEvent<> onClick;
    UiEvent<> onPointerDown;
    UiEvent<> onPointerUp;

    bool IsSelectable() const override { return true; }
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;
};

}  // namespace fw
