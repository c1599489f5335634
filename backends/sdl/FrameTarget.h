#pragma once

#include <epoxy/gl.h>

#include <glm/vec2.hpp>
#include <vector>

namespace fw {

// Where the world is drawn before it reaches the window: a multisampled framebuffer when
// antialiasing is on, a smaller one when the render scale is under 1, or the window itself
// when neither is asked. The screen's layers go on top in the window, at its size.
// The sample count is the one asked for or, when the driver would round it up, the next lower
// one it gives exactly, or none: a rounded-up count costs more than was budgeted for.
class FrameTarget {
  public:
    FrameTarget() = default;
    ~FrameTarget();
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;

    // The framebuffer to draw the world into, at WorldSize(); rebuilt when the screen's size,
    // the scale or the sample count changes.
    GLuint Prepare(glm::ivec2 screen, float scale, int samples);
    glm::ivec2 WorldSize() const { return worldSize; }
    // Brings the world into the window (resolving its samples, scaling it up) and binds the
    // window for what follows. Does nothing when the world was drawn straight into it.
    void CopyToWindow();
    // Samples per pixel actually in use (0 when not multisampling).
    int Samples() const { return samples; }
    bool Scaled() const { return worldSize != screen; }
    bool ResolvesThroughCopy() const;

  private:
    struct Buffers {
        GLuint framebuffer = 0;
        GLuint color = 0;
        GLuint depth = 0;
    };

    bool Build(Buffers& buffers, int sampleCount, bool withDepth);
    GLenum UpscaleFilter() const;
    static int ExactColorBuffer(GLuint buffer, int wanted, glm::ivec2 size);
    // The sample counts the driver says it gives colour buffers; none when it cannot say.
    static std::vector<GLint> ListedSampleCounts();
    static void Blit(GLuint from, glm::ivec2 fromSize, GLuint to, glm::ivec2 toSize, GLenum filter);
    void Release();

    Buffers world;
    Buffers resolved;  // the scaled world after its samples are resolved, before scaling up
    glm::ivec2 screen{0};
    glm::ivec2 worldSize{0};
    float requestedScale = 0.0f;
    int requested = -1;
    int samples = 0;
};

}  // namespace fw
