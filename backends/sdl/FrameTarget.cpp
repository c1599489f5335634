#include "backends/sdl/FrameTarget.h"

#include "backends/sdl/GlFeatures.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <vector>

namespace fw {

FrameTarget::~FrameTarget() {
    Release();
}

GLuint FrameTarget::Prepare(glm::ivec2 newScreen, float scale, int newSamples) {
    if (newScreen == screen && scale == requestedScale && newSamples == requested) {
        return world.framebuffer;
    }
    Release();
    screen = newScreen;
    requestedScale = scale;
    requested = newSamples;
    const float s = std::clamp(scale, 0.1f, 1.0f);
    worldSize = glm::max(glm::ivec2(glm::round(glm::vec2(screen) * s)), glm::ivec2(1));
    GLint maximum = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maximum);
    const int wanted = std::min(newSamples, static_cast<int>(maximum));
    if (wanted <= 1 && !Scaled()) {
        return 0;
    }
    // The world's buffer is worth having only with samples or at a scale; the copy samples
    // resolve through has none by design.
    const bool built = Build(world, wanted, true) && (samples > 0 || Scaled()) &&
                       (samples == 0 || !ResolvesThroughCopy() || Build(resolved, 0, false));
    if (!built) {
        // Without the extra storage the frame still draws, at full size with hard edges.
        Release();
        worldSize = screen;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return world.framebuffer;
}

bool FrameTarget::Build(Buffers& buffers, int sampleCount, bool withDepth) {
    glGenRenderbuffers(1, &buffers.color);
    const int got = ExactColorBuffer(buffers.color, sampleCount, worldSize);
    if (withDepth) {
        samples = got;
    }
    glGenFramebuffers(1, &buffers.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, buffers.framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, buffers.color);
    if (withDepth) {
        glGenRenderbuffers(1, &buffers.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, buffers.depth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, got, GL_DEPTH_COMPONENT24, worldSize.x,
                                         worldSize.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                  buffers.depth);
    }
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

// Gives the buffer colour storage with the wanted sample count or, when the driver rounds
// that up, the next lower count it gives exactly; none at all below 2. Returns the count.
int FrameTarget::ExactColorBuffer(GLuint buffer, int wanted, glm::ivec2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    const std::vector<GLint> listed = ListedSampleCounts();
    for (int count = wanted; count >= 2; --count) {
        // A count the driver does not list would only be rounded up: not worth a whole buffer
        // of samples, cleared and thrown away, to find that out.
        if (!listed.empty() && std::find(listed.begin(), listed.end(), count) == listed.end()) {
            continue;
        }
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, count, GL_RGBA8, size.x, size.y);
        GLint given = 0;
        glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_SAMPLES, &given);
        if (given == count) {
            return count;
        }
    }
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    return 0;
}

std::vector<GLint> FrameTarget::ListedSampleCounts() {
    if (!GlFeatures::Embedded() && epoxy_gl_version() < 42 &&
        !epoxy_has_gl_extension("GL_ARB_internalformat_query")) {
        return {};
    }
    GLint count = 0;
    glGetInternalformativ(GL_RENDERBUFFER, GL_RGBA8, GL_NUM_SAMPLE_COUNTS, 1, &count);
    std::vector<GLint> counts(static_cast<std::size_t>(std::max(count, 0)));
    if (!counts.empty()) {
        glGetInternalformativ(GL_RENDERBUFFER, GL_RGBA8, GL_SAMPLES, count, counts.data());
    }
    return counts;
}

void FrameTarget::CopyToWindow() {
    if (world.framebuffer == 0) {
        return;
    }
    if (samples > 0 && ResolvesThroughCopy()) {
        // Samples resolve only between pictures of one size (and on OpenGL ES of one format).
        Blit(world.framebuffer, worldSize, resolved.framebuffer, worldSize, GL_NEAREST);
        Blit(resolved.framebuffer, worldSize, 0, screen, UpscaleFilter());
    } else {
        Blit(world.framebuffer, worldSize, 0, screen, UpscaleFilter());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// A picture a whole number of times smaller than the screen is copied pixel for pixel into
// squares: as sharp as it was drawn, and on a software renderer a far cheaper pass than
// filtering every screen pixel from four.
GLenum FrameTarget::UpscaleFilter() const {
    const bool whole = screen.x % worldSize.x == 0 && screen.y % worldSize.y == 0 &&
                       screen.x / worldSize.x == screen.y / worldSize.y;
    return whole ? GL_NEAREST : GL_LINEAR;
}

// OpenGL ES resolves samples only into a buffer of the same format, and the window's picture
// has no alpha, so there the samples go through a plain copy at the world's size first.
bool FrameTarget::ResolvesThroughCopy() const {
    if (Scaled()) {
        return true;
    }
    if (!GlFeatures::Embedded()) {
        return false;
    }
    GlFeatures::NoteFallback("antialiased frames resolve through a copy before the window");
    return true;
}

void FrameTarget::Blit(GLuint from, glm::ivec2 fromSize, GLuint to, glm::ivec2 toSize,
                       GLenum filter) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, fromSize.x, fromSize.y, 0, 0, toSize.x, toSize.y, GL_COLOR_BUFFER_BIT,
                      filter);
}

void FrameTarget::Release() {
    for (Buffers* buffers : {&world, &resolved}) {
        glDeleteFramebuffers(1, &buffers->framebuffer);
        glDeleteRenderbuffers(1, &buffers->color);
        glDeleteRenderbuffers(1, &buffers->depth);
        *buffers = {};
    }
    samples = 0;
}

}  // namespace fw
