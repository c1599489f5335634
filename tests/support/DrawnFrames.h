#pragma once

#include "platform/core/Engine.h"
#include "platform/core/FrameRenderer.h"

namespace fw {

// Frames drawn, though to no screen: what only shows on screen (the wind in the trees, the
// animals' idling) runs as it does in a window.
class DrawnFrames : public FrameRenderer {
  public:
    void Render(Engine&) override {}
};

}  // namespace fw
