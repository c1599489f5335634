#pragma once

#include "platform/core/Behaviour.h"

namespace fw {

// A strip of field ground: the plough passing over it shows the ploughed look (its own
// renderer), the water cannon's spray shows the watered look (its first child).
class PloughedField : public Behaviour {
  public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace fw
