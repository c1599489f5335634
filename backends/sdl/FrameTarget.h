#pragma once

#include <epoxy/gl.h>

#include <glm/vec2.hpp>

namespace fw {

// Where a frame is drawn before it reaches the window: a multisampled framebuffer when
// antialiasing is on (resolved into the window at the end), the window itself when it is off.
class FrameTarget {
  public:
    FrameTarget() = default;
    ~FrameTarget();
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;

    // The framebuffer to draw this frame into; rebuilt when the size or sample count changes.
    GLuint Prepare(glm::ivec2 size, int samples);
    // Copies the multisampled picture into the window's back buffer.
    void Resolve();
    // Samples per pixel actually in use (0 when drawing straight into the window).
    int Samples() const { return samples; }

  private:
    void Release();

    GLuint framebuffer = 0;
    GLuint colorBuffer = 0;
    GLuint depthBuffer = 0;
    glm::ivec2 size{0};
    int requested = -1;
    int samples = 0;
};

}  // namespace fw
