#pragma once

#include "platform/core/Behaviour.h"

namespace fw {

class GameObject;

// Shows the panel drawn behind the banner when the device can reach the internet, since only
// then can a banner arrive to cover it. It leaves the banner itself alone.
class BannerAd : public Behaviour {
  public:
    void Start() override;

    // Set by the scene.
    GameObject* bannerAdBackground = nullptr;
};

}  // namespace fw
