#pragma once

#include "platform/core/Behaviour.h"

namespace fw {

class ScrollRect;

// A press-and-hold arrow that scrolls a horizontal list a fixed step every frame it is held;
// the hold ends on the frame the primary pointer is released, wherever that happens.
class ScrollRectButton : public Behaviour {
  public:
    ScrollRect* scrollRect = nullptr;
    bool isLeftButton = false;
    bool isMouseDown = false;
    bool isLeft = false;
    bool isRight = false;

    bool HandlesPointer() const override { return true; }
    void OnPointerDown(PointerEvent& event) override;
    void Update() override;

    static constexpr float kStep = 0.02f;  // normalised position per frame
};

}  // namespace fw
