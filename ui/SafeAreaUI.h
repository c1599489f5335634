#pragma once

#include <cstdint>

#include "platform/core/Behaviour.h"

namespace fw {

// Fits its panel to the area the interface may use: the device's safe area (notches, rounded
// corners, a bottom bar) less the banner's strip while a banner shows. It fits when created
// and again whenever a banner comes or goes, so what lies below the strip moves down while
// the banner is up and back when it hides.
class SafeAreaUI : public Behaviour {
  public:
    void Awake() override;
    void Update() override;

  private:
    void Fit();
    std::uint64_t fittedRevision = 0;
};

}  // namespace fw
