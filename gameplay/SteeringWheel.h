#pragma once

#include "platform/core/Behaviour.h"
#include "platform/ui/UiEvent.h"

namespace fw {

// The on-screen steering wheel: turned by dragging around its centre (it follows the thumb from
// its first move, one stretch of the way at a time), it springs back to the middle when let go.
// Steering() is -1 (full left) .. 1 (full right).
class SteeringWheel : public Behaviour {
  public:
    bool HandlesPointer() const override { return true; }
    bool DragsAtOnce() const override { return true; }
    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnDisable() override;
    void Update() override;

    float Steering() const { return angle / maxAngle; }
    // A thumb is on it.
    bool Held() const { return held; }

    UiEvent<> onLetGo;  // a thumb that held it let go

    float maxAngle = 180.0f;     // degrees of wheel turn at full lock
    float returnSpeed = 540.0f;  // degrees per second back to the middle

  private:
    float PointerAngle(const PointerEvent& event) const;

    bool held = false;
    float angle = 0.0f;
    float thumbAngle = 0.0f;  // where the thumb was, clockwise from the top
};

}  // namespace fw
