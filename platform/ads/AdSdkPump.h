#pragma once

#include "platform/core/EngineSystem.h"

namespace fw {

class Engine;

// Drives whichever ad SDK the services hold: at the start of every frame it calls
// AdSdk::Update with the frame's real time, so ad events reach the game from the frame loop and
// keep coming while the time scale is 0.
class AdSdkPump : public EngineSystem {
  public:
    explicit AdSdkPump(Engine& engine) : engine(engine) {}
    void ProcessInput(Input& input) override;

  private:
    Engine& engine;
};

}  // namespace fw
