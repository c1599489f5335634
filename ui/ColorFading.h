#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"

namespace fw {

class Image;

// Fades its image out once, in scaled time, a few seconds after it first appears.
class ColorFading : public Behaviour {
  public:
    Image* image = nullptr;

    void Start() override;

  private:
    Routine Fade();
};

}  // namespace fw
