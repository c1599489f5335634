#pragma once

#include "platform/core/Behaviour.h"

namespace fw {

// A small label naming the key of the control it sits beside. A device with no keyboard has
// no keys to name, so there it hides itself.
class KeyHint : public Cloneable<KeyHint, Behaviour> {
  public:
    void Awake() override;
};

}  // namespace fw
