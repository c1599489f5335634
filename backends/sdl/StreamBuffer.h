#pragma once

#include <epoxy/gl.h>

#include <cstddef>

namespace fw {

// A vertex buffer refilled every frame. It grows to the largest frame seen and orphans its
// storage on each upload, so the driver never waits for the GPU to finish with last frame's
// data.
class StreamBuffer {
  public:
    StreamBuffer();
    ~StreamBuffer();
    StreamBuffer(const StreamBuffer&) = delete;
    StreamBuffer& operator=(const StreamBuffer&) = delete;

    // Binds the buffer to GL_ARRAY_BUFFER and replaces its contents.
    void Upload(const void* data, std::size_t bytes);
    void Bind() const { glBindBuffer(GL_ARRAY_BUFFER, buffer); }
    GLuint Handle() const { return buffer; }

  private:
    GLuint buffer = 0;
    std::size_t capacity = 0;
};

}  // namespace fw
