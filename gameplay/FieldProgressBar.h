#pragma once

#include "platform/core/Behaviour.h"

namespace fw {

class GameObject;

// Drops the field progress bar below the banner when a banner is on the screen.
class FieldProgressBar : public Behaviour {
  public:
    void Start() override;

    GameObject* bannerAd = nullptr;
    GameObject* progressbar = nullptr;
};

}  // namespace fw
