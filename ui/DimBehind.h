#pragma once

#include "platform/core/Behaviour.h"

namespace fw {

class GameObject;

// Shows a dimming backdrop behind its dialog while the dialog shows: what the dialog covers is
// darkened and takes no presses, so only the dialog's own controls answer.
class DimBehind : public Behaviour {
  public:
    GameObject* dim = nullptr;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace fw
