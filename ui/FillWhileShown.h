#pragma once

#include "platform/core/Behaviour.h"

namespace fw {

class Image;

// Fills a bar from empty to full over `seconds` of game time from each time its object shows,
// then holds it full: a wait that would otherwise be a still picture is seen to move.
class FillWhileShown : public Behaviour {
  public:
    Image* fill = nullptr;
    float seconds = 1.0f;

    void OnEnable() override;
    void Update() override;

  private:
    void Apply();
    float elapsed = 0.0f;
};

}  // namespace fw
