#pragma once

namespace fw {

class Engine;

// Draws a frame from the rendering data of the engine's scenes. Backends implement it.
class FrameRenderer {
  public:
    virtual ~FrameRenderer() = default;
    virtual void Render(Engine& engine) = 0;
};

}  // namespace fw
