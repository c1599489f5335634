#pragma once

#include "platform/core/Behaviour.h"

namespace fw {

// Picks the graphics quality and frame rate from the device's memory, once per process, and
// lets the renderer adapt the quality from there. The first copy survives every scene load;
// later copies remove themselves.
class ApplyQuality : public Behaviour {
  public:
    static inline ApplyQuality* instance = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ApplyGraphicsQuality();
    void ApplyTargetFrameRate();

    static constexpr int kLowMemoryMegabytes = 2200;
    // A device of exactly 4200 MB is counted with the middle band.
    static constexpr int kMiddleMemoryMegabytes = 4200;
    static constexpr int kLowFrameRate = 30;
    static constexpr int kHighFrameRate = 45;
};

}  // namespace fw
