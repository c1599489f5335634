#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"

namespace fw {

class Image;

// A scroll hint: its image blinks out every few seconds, in scaled time, for as long as it lives.
class ScrollColorFading : public Behaviour {
  public:
    Image* image = nullptr;

    void Start() override;

  private:
    Routine Fade();
};

}  // namespace fw
