#pragma once

#include "platform/core/Behaviour.h"

namespace fw {

class GameObject;

// A drag surface that turns the garage's display model about its up axis: a drag to the right
// turns it by the horizontal pixels times the camera sensitivity (or the default factor) times
// the frame's game time, in degrees.
class RotatePlayer : public Behaviour {
  public:
    GameObject* player = nullptr;
    float defaultRotation = 10.0f;
    float cameraSens = 0.0f;

    bool HandlesPointer() const override { return true; }
    bool IsDragSurface() const override { return true; }
    void OnDrag(PointerEvent& event) override;
};

}  // namespace fw
