#pragma once

#include "platform/core/Behaviour.h"

namespace fw {

// Fits its panel to the device's safe area (notches, rounded corners) once, when created.
class SafeAreaUI : public Behaviour {
  public:
    void Awake() override;
};

}  // namespace fw
